/*
 * Works on finished sample buffers in place, so callers can chain the steps in the order they
 * need. The two Finish functions fix that order for one-shots and loops, taking the buffer by
 * value and handing it back.
 */
#include "content/sound/Shaping.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content::sound {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

}  // namespace

void Smooth(Samples& samples, float cutoffHz, Placement placement) {
    if (samples.empty()) return;
    const float a = 1.0f - static_cast<float>(std::exp(-kTwoPi * cutoffHz / kRate));
    float state = 0.0f;
    if (placement == Placement::Wrap) {
        // Without this first pass the filter would start from 0 and leave a step where the loop
        // joins.
        for (float sample : samples) state += a * (sample - state);  // settles the state as if looping
    }
    for (float& sample : samples) {
        state += a * (sample - state);
        sample = state;
    }
}

void Normalize(Samples& samples, float peak) {
    float largest = 0.0f;
    for (float sample : samples) largest = std::max(largest, std::fabs(sample));
    // A silent or empty buffer stays as it is, which avoids dividing by zero.
    if (largest <= 0.0f) return;
    const float scale = peak / largest;
    for (float& sample : samples) sample *= scale;
}

void FadeEnds(Samples& samples, double seconds) {
    // Capping at half the buffer keeps the two fades from overlapping in very short clips.
    const size_t frames = std::min(FramesFor(seconds), samples.size() / 2);
    for (size_t i = 0; i < frames; ++i) {
        const float level = static_cast<float>(i) / static_cast<float>(frames);
        samples[i] *= level;
        samples[samples.size() - 1 - i] *= level;
    }
}

void StartAtZeroCrossing(Samples& samples) {
    if (samples.size() < 2) return;
    const size_t searchEnd = std::min(samples.size(), FramesFor(0.05));
    size_t best = 0;
    // Candidate 0 is the present seam, last sample against first, so the loop turns only for a
    // quieter pair.
    float quietest = std::fabs(samples.back()) + std::fabs(samples.front());
    for (size_t i = 1; i < searchEnd; ++i) {
        const float around = std::fabs(samples[i - 1]) + std::fabs(samples[i]);
        if (around < quietest) {
            quietest = around;
            best = i;
        }
    }
    std::rotate(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(best), samples.end());
}

void Tremolo(Samples& loop, float hz, float depth) {
    const double loopSeconds = static_cast<double>(loop.size()) / kRate;
    // A whole number of cycles keeps the level continuous at the seam: 0.3 Hz over 8 seconds gives
    // 2.4, rounded to 2.
    const double cycles = std::max(1.0, std::round(hz * loopSeconds));
    for (size_t i = 0; i < loop.size(); ++i) {
        const double swell = 0.5 - 0.5 * std::cos(kTwoPi * cycles * static_cast<double>(i) / static_cast<double>(loop.size()));
        loop[i] *= 1.0f - depth * static_cast<float>(swell);
    }
}

Samples FinishOneShot(Samples samples, float peak) {
    // Fading first lets the peak hold even when the loudest sample lay inside a fade.
    FadeEnds(samples);
    Normalize(samples, peak);
    return samples;
}

Samples FinishLoop(Samples loop, float peak) {
    Normalize(loop, peak);
    StartAtZeroCrossing(loop);
    return loop;
}

}  // namespace content::sound
