#pragma once
// The frame clock of one World. Game code reads it through Time (Time.h).

#include <cstdint>

namespace engine {

class TimeState {
public:
    // Longest game step: a frame after a long stall (or a pause) advances at most this much.
    static constexpr double kMaxDelta = 1.0 / 3.0;

    // Begins a frame that follows `realElapsed` seconds of real time since the previous one.
    void BeginFrame(double realElapsed);

    float DeltaTime() const { return static_cast<float>(delta_); }
    float UnscaledDeltaTime() const { return static_cast<float>(unscaledDelta_); }
    double GameTime() const { return gameTime_; }
    double UnscaledTime() const { return unscaledTime_; }
    double RealtimeSinceStartup() const { return realTime_; }
    uint64_t FrameCount() const { return frameCount_; }
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    double TargetFrameSeconds() const { return targetFrameRate_ > 0 ? 1.0 / targetFrameRate_ : 1.0 / 60.0; }

private:
    double delta_ = 0.0;
    double unscaledDelta_ = 0.0;
    double gameTime_ = 0.0;
    double unscaledTime_ = 0.0;
    double realTime_ = 0.0;
    uint64_t frameCount_ = 0;
    float timeScale_ = 1.0f;
    int targetFrameRate_ = 60;
};

}  // namespace engine
