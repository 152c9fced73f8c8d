/*
 * Drives the mixer by hand, one buffer at a time, and checks the samples it produces along with
 * each voice's position and lifetime. Clips with known contents make the output predictable: a
 * constant clip exposes the gain, and a ramp exposes the place in the clip. Mix renders samples
 * while Advance moves time without output, and both must leave the voices in the same state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/AudioMixer.h"

using namespace engine;

namespace {

ClipHandle Constant(size_t frames, float value = 1.0f) {
    return std::make_shared<const AudioClip>("constant", std::vector<float>(frames, value));
}

// Each sample holds its own index as a fraction of the length, so a mixed value tells which frame
// was read. Ramp(4) is 0, 0.25, 0.5, 0.75 and never reaches 1.
ClipHandle Ramp(size_t frames) {
    std::vector<float> samples(frames);
    for (size_t i = 0; i < frames; ++i) samples[i] = static_cast<float>(i) / static_cast<float>(frames);
    return std::make_shared<const AudioClip>("ramp", std::move(samples));
}

std::vector<float> MixBuffer(AudioMixer& mixer, size_t frames) {
    std::vector<float> out(frames, 0.0f);
    mixer.Mix(out);
    return out;
}

// Returns the biggest jump between neighbouring samples. The last level of the previous buffer is
// passed as `before`, so a click at the seam counts too. The samples must not be empty.
float LargestStep(const std::vector<float>& samples, float before) {
    float largest = std::fabs(samples.front() - before);
    for (size_t i = 1; i < samples.size(); ++i) largest = std::fmax(largest, std::fabs(samples[i] - samples[i - 1]));
    return largest;
}

TEST(AudioMixerTest, GainChangesRampAcrossOneBufferInsteadOfJumping) {
    // Voice gain, master gain, pause and stop all move the level the same way: linearly over the next buffer.
    struct Case {
        const char* what;
        void (*change)(AudioMixer&, AudioMixer::VoiceId);
        float endLevel;
    };
    const Case cases[] = {
        {"voice gain", [](AudioMixer& m, AudioMixer::VoiceId id) { m.SetGain(id, 0.2f); }, 0.2f},
        {"master gain", [](AudioMixer& m, AudioMixer::VoiceId) { m.SetMasterGain(0.0f); }, 0.0f},
        {"pause", [](AudioMixer& m, AudioMixer::VoiceId id) { m.SetPaused(id, true); }, 0.0f},
        {"stop", [](AudioMixer& m, AudioMixer::VoiceId id) { m.Stop(id); }, 0.0f},
    };
    for (const Case& c : cases) {
        AudioMixer mixer;
        const AudioMixer::VoiceId id = mixer.Start(Constant(10000), 1.0f, false);
        // Lets the voice reach its steady level of 1 first, so the change below starts from a
        // known value.
        MixBuffer(mixer, 64);
        c.change(mixer, id);
        const std::vector<float> out = MixBuffer(mixer, 100);
        // A fade from 1 to 0 over 100 frames moves 0.01 per frame, and the bound leaves a little
        // room for rounding. A sudden change would show up as a step of 0.8 or 1.
        EXPECT_LE(LargestStep(out, 1.0f), 0.0101f) << c.what;
        EXPECT_NEAR(out.back(), c.endLevel, 1e-5f) << c.what;
        // Index 49 is the middle of the buffer, so half the change is done: for a voice gain of
        // 0.2 that is 1 - 0.5 * 0.8 = 0.6. This rules out a ramp that finishes early or late.
        EXPECT_NEAR(out[49], 1.0f - 0.5f * (1.0f - c.endLevel), 0.011f) << c.what;
    }
}

// A stopped voice leaves the count at once although its tail still sounds for one buffer. Callers
// therefore can't use VoiceCount to tell whether the output is silent yet.
TEST(AudioMixerTest, StopEndsAVoiceAtOnceAndFreesItAfterItsFade) {
    AudioMixer mixer;
    const AudioMixer::VoiceId id = mixer.Start(Constant(10000), 1.0f, true);
    mixer.Stop(id);
    EXPECT_FALSE(mixer.IsActive(id));
    EXPECT_EQ(mixer.VoiceCount(), 0u);
    MixBuffer(mixer, 32);  // the fade-out buffer
    EXPECT_EQ(MixBuffer(mixer, 32), std::vector<float>(32, 0.0f));
}

TEST(AudioMixerTest, LoopingWrapsAndOnceEndsTheSameWhetherMixedOrAdvanced) {
    for (bool mixed : {true, false}) {
        AudioMixer mixer;
        const AudioMixer::VoiceId once = mixer.Start(Ramp(100), 1.0f, false);
        const AudioMixer::VoiceId looping = mixer.Start(Ramp(100), 1.0f, true);
        // The cast gives both arms of the conditional the type void, as the mixed samples are not
        // needed here.
        auto move = [&](size_t frames) { mixed ? (void)MixBuffer(mixer, frames) : mixer.Advance(frames); };
        move(99);
        EXPECT_TRUE(mixer.IsActive(once));
        move(1);
        EXPECT_FALSE(mixer.IsActive(once)) << (mixed ? "mixed" : "advanced");
        move(150);
        EXPECT_TRUE(mixer.IsActive(looping));
        // The looping voice has moved 99 + 1 + 150 = 250 frames through a clip of 100, which
        // leaves it 50 frames into its third pass.
        EXPECT_NEAR(mixer.Position(looping), 50.0 / AudioClip::kSampleRate, 1e-9);
    }
    // Mixed output wraps straight back to the clip's first sample.
    AudioMixer mixer;
    mixer.Start(Ramp(4), 1.0f, true);
    EXPECT_EQ(MixBuffer(mixer, 6), (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f, 0.0f, 0.25f}));
}

TEST(AudioMixerTest, PausedVoiceHoldsItsPlace) {
    AudioMixer mixer;
    const AudioMixer::VoiceId id = mixer.Start(Ramp(1000), 1.0f, false);
    mixer.Advance(100);
    mixer.SetPaused(id, true);
    // Five times the clip's length: a voice that kept moving while paused would have ended here.
    mixer.Advance(5000);
    EXPECT_TRUE(mixer.IsActive(id));
    EXPECT_NEAR(mixer.Position(id), 100.0 / AudioClip::kSampleRate, 1e-9);
    mixer.SetPaused(id, false);
    // 100 frames before the pause and 900 after it make exactly the clip's 1000.
    mixer.Advance(900);
    EXPECT_FALSE(mixer.IsActive(id));
}

TEST(AudioMixerTest, OverlappingVoicesAddUp) {
    AudioMixer mixer;
    mixer.Start(Constant(10, 0.25f), 1.0f, false);
    mixer.Start(Constant(5, 0.25f), 0.5f, false);
    const std::vector<float> out = MixBuffer(mixer, 10);
    // Both voices sound at first: 0.25 * 1 + 0.25 * 0.5 = 0.375. By frame 9 the five-frame clip is
    // over and only 0.25 remains.
    EXPECT_FLOAT_EQ(out[0], 0.375f);
    EXPECT_FLOAT_EQ(out[9], 0.25f);
    EXPECT_EQ(mixer.VoiceCount(), 0u);
}

}  // namespace
