#pragma once
// The desktop program's command line.

#include <cstdint>
#include <optional>
#include <string>

struct Options {
    bool headless = false;
    double seconds = 0.0;  // headless: game seconds to run (0: until the game quits)
    std::string dataDirectory;
    std::optional<uint64_t> seed;
    std::string scriptPath;
    std::string sceneName;  // start in this registered scene instead of the first one (developers)
    std::string ads = "fill";  // how the desktop ad network behaves: fill, nofill, fail, offline, instant
    bool developer = false;  // --dev: the developer test tools (frame counter, cheat panel on F9)
    bool help = false;
};

// Parses argv; on a bad argument returns nullopt and sets `error`.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error);
std::string UsageText();
// $XDG_DATA_HOME/grove, else ~/.local/share/grove, else ./grove-data.
std::string DefaultDataDirectory();
