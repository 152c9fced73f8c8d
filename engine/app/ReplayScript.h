#pragma once
// A replay script: a plain text list of steps, one a line; '#' starts a comment.
//
//   tap PATH                  tap the object at a path of names from the scene root
//   tap-at X Y                tap a canvas point (reference units, origin bottom-left of the canvas)
//   drag PATH DX DY SECONDS   press on the object, move by (DX, DY) canvas units over SECONDS, release
//   back                      press and release the back key
//   wait SECONDS              run frames for SECONDS of game time
//   clock +SECONDS | -SECONDS move the wall clock
//   pause | resume            send the game to the background and back
//   screenshot FILE           save a PNG of what is drawn
//   quit                      end the run
//
// Parse reports the first malformed line with its number and a clear message. Limits, so that no
// step can run for ever or push a number past what the game can hold: wait and drag durations at
// most kMaxStepSeconds (one day), clock steps at most kMaxClockStepSeconds (100 years of 365.25
// days) either way, points and drag distances within kMaxCanvasUnits of the canvas origin. Load
// refuses anything but a regular file, and files larger than kMaxScriptBytes (1 MiB).

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class ReplayAction { Tap, TapAt, Drag, Back, Wait, Clock, Pause, Resume, Screenshot, Quit };

struct ReplayStep {
    int line = 0;
    ReplayAction action = ReplayAction::Wait;
    std::string text;  // the path or the file
    double x = 0, y = 0, seconds = 0;
};

struct ReplayParseError {
    int line = 0;
    std::string message;
};

class ReplayScript {
public:
    static constexpr double kMaxStepSeconds = 86'400;
    static constexpr double kMaxClockStepSeconds = 100 * 365.25 * 86'400;
    static constexpr double kMaxCanvasUnits = 100'000;
    static constexpr size_t kMaxScriptBytes = 1 << 20;

    // The steps, or the first error.
    static std::optional<std::vector<ReplayStep>> Parse(const std::string& source, ReplayParseError& error);
    static std::optional<std::vector<ReplayStep>> Load(const std::string& path, ReplayParseError& error);
};

}  // namespace engine
