#pragma once
// ShortCountdown: the rules shared by the short scene countdowns of the bird and the x2 offer. Both
// run for seconds on the UTC wall clock (Timer), and both are dropped at every game-scene start.
//
// A wall clock set back while such a countdown runs would push its end out by as much as the clock
// went back (an hour back: no bird and an offer stuck on screen for an hour). ClockWentBack tells
// when the end lies further ahead than the countdown's whole length (plus a second of slack); the
// owners then start the same countdown afresh from the new now. A clock moved forward only ends a
// countdown early, which those owners accept (the bird comes, the offer hides), and a time-zone or
// daylight-saving change moves no UTC clock at all.

#include "engine/time/Clock.h"
#include "framework/Timer.h"

namespace ShortCountdown {

inline bool ClockWentBack(const Timer& timer, int64_t utcNowTicks) {
    if (!timer.isActive || timer.setTimeSpan <= 0) return false;
    const int64_t ahead = timer.expiryTime - (utcNowTicks + timer.subtractTime);
    return ahead > timer.setTimeSpan + engine::kTicksPerSecond;
}

// The countdown's whole length in whole seconds (at least 1).
inline int SpanSeconds(const Timer& timer) {
    const int64_t seconds = timer.setTimeSpan / engine::kTicksPerSecond;
    return seconds < 1 ? 1 : static_cast<int>(seconds);
}

}  // namespace ShortCountdown
