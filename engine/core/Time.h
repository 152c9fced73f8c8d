#pragma once
// Read access to the current World's frame clock, for game code.
//   Time::DeltaTime()  game seconds since the previous frame (capped at 1/3 s, times the time scale)
//   Time::GameTime()   sum of game deltas; frozen while the time scale is 0 or the game is paused
//   Time::UnscaledDeltaTime(), Time::UnscaledTime()  the same without the time scale
//   Time::RealtimeSinceStartup()  real seconds since the World began (uncapped)
//   Time::FrameCount() frames begun so far (the first frame is 1)

#include <cstdint>

namespace engine {

class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static double GameTime();
    static double UnscaledTime();
    static double RealtimeSinceStartup();
    static uint64_t FrameCount();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
};

}  // namespace engine
