#pragma once
// Clips: the process-wide registry of the game's sounds. The game ships no sound files: each clip is
// made by a recipe, a function that synthesises its samples (mono, AudioClip::kSampleRate).
//
// Rules:
// - Register(name, recipe) adds a recipe; registering a name again replaces the recipe and forgets
//   the clip made from the old one.
// - Find(name) synthesises the clip on first use and hands out the same clip afterwards. An unknown
//   name, or a recipe that makes no samples, gives nullptr and one log line per call.
// - Samples a recipe gets wrong are repaired with a log line: NaN or infinite samples become 0 and
//   samples outside [-1, 1] are clamped.
// - SynthesizeAll() makes every registered clip now (a loading screen may call it to keep the first
//   play of each sound free of synthesis work).
// - Main thread only. Clips outlive every World: they are not reset between Worlds.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class Clips {
public:
    using Recipe = std::function<std::vector<float>()>;

    static void Register(std::string name, Recipe recipe);
    static bool Has(std::string_view name);
    static ClipHandle Find(std::string_view name);
    static std::vector<std::string> Names();  // sorted
    static void SynthesizeAll();
    static void Unregister(std::string_view name);
};

}  // namespace engine
