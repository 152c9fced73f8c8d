#pragma once
// Easing curves: how a tween's progress (0 at its start, 1 at its end) maps to the share of the way
// from the start value to the end value. Every curve gives 0 at 0 and 1 at 1.
//
// A tween eases with OutQuad unless told otherwise (kDefaultEase); that is the only place the
// default is set.

#include <array>
#include <cstdint>

namespace engine {

class RandomSource;

enum class Ease : uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    OutQuint,
    OutBack,  // runs past the end (by up to 10 %) and settles back; overshoot 1.70158
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The curves RandomEase picks from, each with the same chance.
inline constexpr std::array<Ease, 8> kRandomEases = {Ease::InSine,    Ease::OutSine, Ease::InOutSine, Ease::InQuad,
                                                     Ease::OutQuad,   Ease::InOutQuad, Ease::InCubic, Ease::OutCubic};

// The eased share for progress t; t outside [0, 1] is clamped.
float EaseValue(Ease ease, float t);

// One of kRandomEases, drawn with one Range(0, 8) from `random`.
Ease RandomEase(RandomSource& random);
// The same with the current World's random source.
Ease RandomEase();

}  // namespace engine
