/*
 * Maps a tween's progress to its eased share and draws random curves from a fixed list. EaseValue
 * is a pure function; the overload of RandomEase without arguments takes its source from the
 * current World and falls back to the default curve when there is none.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/random/RandomSource.h"

namespace engine {
namespace {

constexpr float kHalfPi = std::numbers::pi_v<float> / 2.0f;
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;

float Cube(float x) { return x * x * x; }

}  // namespace

float EaseValue(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // u is the progress still to go; the Out curves are the In curves mirrored through it.
    const float u = 1.0f - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0f - std::cos(t * kHalfPi);
        case Ease::OutSine: return std::sin(t * kHalfPi);
        case Ease::InOutSine: return (1.0f - std::cos(kPi * t)) / 2.0f;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1.0f - u * u;
        // The halves meet at t = 0.5, where both formulas give 0.5.
        case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * u * u;
        case Ease::InCubic: return Cube(t);
        case Ease::OutCubic: return 1.0f - Cube(u);
        case Ease::InOutCubic: return t < 0.5f ? 4.0f * Cube(t) : 1.0f - 4.0f * Cube(u);
        case Ease::OutQuint: return 1.0f - Cube(u) * u * u;
        case Ease::OutBack: {
            const float s = t - 1.0f;
            // At t = 0, s is -1 and the sum is 1 - 2.70158 + 1.70158 = 0; at t = 1 both terms
            // vanish.
            return 1.0f + (kBackOvershoot + 1.0f) * Cube(s) + kBackOvershoot * s * s;
        }
    }
    // Reached only by a value outside the enum, which then eases linearly.
    return t;
}

Ease RandomEase(RandomSource& random) {
    // The bound passed is the array's size, so the index relies on Range excluding its upper end.
    return kRandomEases[static_cast<size_t>(random.Range(0, static_cast<int>(kRandomEases.size())))];
}

Ease RandomEase() {
    if (World::HasCurrent()) return RandomEase(World::Current().random());
    Log::Error("RandomEase: no World to draw from; using the default ease");
    return kDefaultEase;
}

}  // namespace engine
