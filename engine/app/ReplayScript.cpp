#include "engine/app/ReplayScript.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/text/NumberText.h"

namespace engine {
namespace {

// Cuts the line at the first '#', even inside a word, and splits the rest at white space. That
// also drops the '\r' of Windows line ends, which the binary read in Load keeps. A blank or
// comment line gives no words.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream stream(line.substr(0, line.find('#')));
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

std::optional<double> Number(const std::string& word) {
    const auto value = NumberText::ParseDoubleTolerant(word);
    // Without this check a NaN would pass the range test in Bounded, since every comparison with
    // NaN is false.
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

// A number in [-limit, limit], or in [0, limit] when it must not be negative.
std::optional<double> Bounded(const std::string& word, double limit, bool negativeAllowed) {
    const auto value = Number(word);
    if (!value || *value > limit || *value < (negativeAllowed ? -limit : 0.0)) return std::nullopt;
    return value;
}

std::optional<double> Coordinate(const std::string& word) {
    return Bounded(word, ReplayScript::kMaxCanvasUnits, true);
}

std::optional<double> Duration(const std::string& word) {
    return Bounded(word, ReplayScript::kMaxStepSeconds, false);
}

// Writes a limit as a whole number for messages: 86400, where to_string on the double would give
// 86400.000000. The clock limit, 3155760000, does not fit in 32 bits, hence long long.
std::string Limit(double value) { return std::to_string(static_cast<long long>(value)); }

// Fills `step` from the words of one line; returns an error message, empty when the line is good.
std::string ParseWords(const std::vector<std::string>& words, ReplayStep& step) {
    // Needs at least one word; Parse skips lines that have none.
    const std::string& verb = words[0];
    const size_t arguments = words.size() - 1;
    // Has to run before words[1] and later are read, as it is what proves they exist. A path or
    // file name with a space in it counts as several words and fails here.
    auto expect = [&](size_t count, const char* usage) -> std::string {
        return arguments == count ? "" : std::string("expected \"") + usage + "\"";
    };
    if (verb == "tap") {
        step.action = ReplayAction::Tap;
        if (auto problem = expect(1, "tap PATH"); !problem.empty()) return problem;
        step.text = words[1];
    } else if (verb == "tap-at") {
        step.action = ReplayAction::TapAt;
        if (auto problem = expect(2, "tap-at X Y"); !problem.empty()) return problem;
        const auto x = Coordinate(words[1]);
        const auto y = Coordinate(words[2]);
        if (!x || !y) return "tap-at needs two numbers from -" + Limit(ReplayScript::kMaxCanvasUnits) + " to " +
                             Limit(ReplayScript::kMaxCanvasUnits);
        step.x = *x;
        step.y = *y;
    } else if (verb == "drag") {
        step.action = ReplayAction::Drag;
        if (auto problem = expect(4, "drag PATH DX DY SECONDS"); !problem.empty()) return problem;
        step.text = words[1];
        const auto dx = Coordinate(words[2]);
        const auto dy = Coordinate(words[3]);
        const auto seconds = Duration(words[4]);
        if (!dx || !dy || !seconds) {
            return "drag needs DX DY from -" + Limit(ReplayScript::kMaxCanvasUnits) + " to " +
                   Limit(ReplayScript::kMaxCanvasUnits) + " and a duration from 0 to " +
                   Limit(ReplayScript::kMaxStepSeconds) + " seconds";
        }
        step.x = *dx;
        step.y = *dy;
        step.seconds = *seconds;
    } else if (verb == "wait") {
        step.action = ReplayAction::Wait;
        if (auto problem = expect(1, "wait SECONDS"); !problem.empty()) return problem;
        const auto seconds = Duration(words[1]);
        if (!seconds) return "wait needs a number of seconds from 0 to " + Limit(ReplayScript::kMaxStepSeconds);
        step.seconds = *seconds;
    } else if (verb == "clock") {
        step.action = ReplayAction::Clock;
        if (auto problem = expect(1, "clock +SECONDS or clock -SECONDS"); !problem.empty()) return problem;
        const char sign = words[1].empty() ? '\0' : words[1][0];
        // The sign is split off and the rest must not be negative, so "-30" gives 30 and then -30
        // below, while "+-5" is refused. A bare "30" fails on its first character: the direction
        // has to be written out.
        const auto seconds = Bounded(words[1].substr(1), ReplayScript::kMaxClockStepSeconds, false);
        if ((sign != '+' && sign != '-') || !seconds) {
            return "clock needs +SECONDS or -SECONDS, at most " + Limit(ReplayScript::kMaxClockStepSeconds) +
                   " seconds (100 years)";
        }
        step.seconds = sign == '-' ? -*seconds : *seconds;
    } else if (verb == "screenshot") {
        step.action = ReplayAction::Screenshot;
        if (auto problem = expect(1, "screenshot FILE"); !problem.empty()) return problem;
        step.text = words[1];
    } else if (verb == "back" || verb == "pause" || verb == "resume" || verb == "quit") {
        step.action = verb == "back" ? ReplayAction::Back
                      : verb == "pause" ? ReplayAction::Pause
                      : verb == "resume" ? ReplayAction::Resume
                                         : ReplayAction::Quit;
        if (arguments != 0) return "\"" + verb + "\" takes no arguments";
    } else {
        return "unknown step \"" + verb + "\"";
    }
    return "";
}

}  // namespace

std::optional<std::vector<ReplayStep>> ReplayScript::Parse(const std::string& source, ReplayParseError& error) {
    std::vector<ReplayStep> steps;
    std::istringstream lines(source);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Blank and comment lines count too, so the number matches what a text editor shows.
        ++number;
        const std::vector<std::string> words = Words(line);
        if (words.empty()) continue;
        ReplayStep step;
        step.line = number;
        if (std::string problem = ParseWords(words, step); !problem.empty()) {
            error = {number, problem};
            return std::nullopt;
        }
        steps.push_back(std::move(step));
    }
    return steps;
}

std::optional<std::vector<ReplayStep>> ReplayScript::Load(const std::string& path, ReplayParseError& error) {
    std::error_code problem;
    const std::filesystem::file_status status = std::filesystem::status(path, problem);
    // Tested before opening because a pipe or device could block the read or never end. Links are
    // followed, so a link to a regular file is accepted.
    if (!std::filesystem::is_regular_file(status)) {
        error = {0, std::filesystem::exists(status) ? "the script " + path + " is not a file"
                                                    : "there is no script at " + path};
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = {0, "cannot read the script " + path};
        return std::nullopt;
    }
    // One byte more than allowed tells a file at the limit from a longer one.
    std::string text(kMaxScriptBytes + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer sets the end and fail bits on a normal read, so only bad()
    // means an error here; gcount() then tells how many bytes arrived.
    if (file.bad()) {
        error = {0, "cannot read the script " + path};
        return std::nullopt;
    }
    text.resize(static_cast<size_t>(file.gcount()));
    // A file of 1048576 bytes passes; a longer one fills the buffer with 1048577 and is refused,
    // however long it is.
    if (text.size() > kMaxScriptBytes) {
        error = {0, "the script " + path + " is larger than " + std::to_string(kMaxScriptBytes) + " bytes"};
        return std::nullopt;
    }
    return Parse(text, error);
}

}  // namespace engine
