#pragma once
// Durations are written as floats (0.1f, 0.2f) but time is summed in doubles from 1/60 s steps. The
// float nearest 0.1 is 0.100000001…, which would make a 0.1 s wait take one frame more than six
// frames of 1/60 s. This reads the float as the shortest decimal that names it: the value the
// caller wrote.

namespace engine {

double DecimalSeconds(float seconds);

// Sums of frame steps carry rounding error: a moment within a nanosecond of a mark counts as having
// reached it, so a 0.5 s wait at 60 fps takes 30 frames, not 31. Every timed wait uses this.
inline constexpr double kTimeTolerance = 1e-9;

}  // namespace engine
