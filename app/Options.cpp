/*
 * Turns the command line into an Options value, or into an error text and no value at the first
 * bad argument. Arguments are read left to right, so a repeated option keeps its last value. File
 * and directory names are stored as given without touching the disk. The default data directory
 * comes from the environment and also appears in the usage text.
 */
#include "app/Options.h"

#include <cstdlib>

#include "engine/device/DesktopAdNetwork.h"
#include "engine/text/NumberText.h"

namespace {

// A headless run stops after at most one day of game time (5,184,000 frames).
constexpr double kMaxSeconds = 86'400;

// Checks only that another argument follows, not what it looks like: "--seed --headless" passes
// here and then fails as a number.
bool NeedsValue(int i, int argc, const std::string& flag, std::string& error) {
    if (i + 1 < argc) return true;
    error = flag + " needs a value";
    return false;
}

}  // namespace

std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
    Options options;
    // Starts at 1 because argv[0] is conventionally the program name. "--help" does not end the
    // loop, so a bad argument after it still fails the parse.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--seconds") {
            if (!NeedsValue(i, argc, arg, error)) return std::nullopt;
            // The ++i consumes the value, so the loop does not read it again as an option.
            const auto value = engine::NumberText::ParseDoubleTolerant(argv[++i]);
            // Written as a negated range so that NaN, for which both comparisons are false, is
            // refused too. Exactly 86400 passes and 0 does not.
            if (!value || !(*value > 0 && *value <= kMaxSeconds)) {
                error = "--seconds needs a number of seconds above 0 and at most 86400, not " + std::string(argv[i]);
                return std::nullopt;
            }
            options.seconds = *value;
        } else if (arg == "--data-dir") {
            if (!NeedsValue(i, argc, arg, error)) return std::nullopt;
            options.dataDirectory = argv[++i];
        } else if (arg == "--seed") {
            if (!NeedsValue(i, argc, arg, error)) return std::nullopt;
            const auto value = engine::NumberText::ParseInt64(argv[++i]);
            // Refused before the cast to unsigned, which would turn -1 into 18446744073709551615.
            if (!value || *value < 0) {
                error = "--seed needs a whole number, not " + std::string(argv[i]);
                return std::nullopt;
            }
            options.seed = static_cast<uint64_t>(*value);
        } else if (arg == "--scene") {
            if (!NeedsValue(i, argc, arg, error)) return std::nullopt;
            options.sceneName = argv[++i];
        } else if (arg == "--ads") {
            if (!NeedsValue(i, argc, arg, error)) return std::nullopt;
            options.ads = argv[++i];
            // The parse only validates here; options.ads keeps the text.
            if (!engine::ParseAdFill(options.ads)) {
                error = "--ads needs fill, nofill, fail, offline or instant, not " + options.ads;
                return std::nullopt;
            }
        } else if (arg == "--dev") {
            options.developer = true;
        } else if (arg == "--script") {
            if (!NeedsValue(i, argc, arg, error)) return std::nullopt;
            options.scriptPath = argv[++i];
        } else {
            error = "unknown argument: " + arg;
            return std::nullopt;
        }
    }
    // Done after the loop, so an empty "--data-dir" value also falls back to the default.
    if (options.dataDirectory.empty()) options.dataDirectory = DefaultDataDirectory();
    return options;
}

std::string UsageText() {
    return "Usage: grove [options]\n"
           "  --headless         run without a window, as fast as possible\n"
           "  --seconds N        headless: stop after N game seconds (above 0, at most 86400)\n"
           "  --data-dir DIR     where the save and the log live (default: " + DefaultDataDirectory() + ")\n"
           "  --seed N           seed the random source, for reproducible runs\n"
           "  --script FILE      play the steps of a replay script (at most 1 MiB; see the README)\n"
           "  --scene NAME       start in another scene (developers: UiTest)\n"
           "  --ads MODE         the desktop ads: fill (default), nofill, fail, offline, instant\n"
           "  --dev              developer tools: frame counter, test panel (F9 or its TEST button)\n"
           "  --help             this text\n";
}

std::string DefaultDataDirectory() {
    // An empty variable counts as unset; otherwise the path would become "/grove" at the file
    // system root.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') return std::string(xdg) + "/grove";
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return std::string(home) + "/.local/share/grove";
    // A relative path, so with neither variable set the location depends on the working directory.
    return "grove-data";
}
