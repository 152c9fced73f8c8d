/*
 * Checks that sound plays on a real device thread without game frames, and that a World goes
 * silent when it cannot have the device. Each test picks the SDL driver first and builds its
 * TestWorld afterwards, because the output preference is process-wide and meant for Worlds made
 * later. With a device, progress is awaited by polling; without one, game steps move the clip
 * along.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Core.h"
#include "engine/log/Log.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// Asks new Worlds for the sound device through the given SDL driver, and puts everything back after.
struct DeviceOutputTest : testing::Test {
    void UseDriver(const char* driver) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        AudioSystem::SetPreferredOutput(AudioOutput::Device);
    }
    // Runs after the test body's locals, its TestWorld among them, are gone, and also when an
    // ASSERT leaves the body early, so the next test starts from silent output.
    ~DeviceOutputTest() override {
        AudioSystem::SetPreferredOutput(AudioOutput::Silent);
        unsetenv("SDL_AUDIODRIVER");
    }

    // Tests the condition before the clock, so one that already holds returns true without
    // sleeping. Otherwise it polls every 5 ms and gives up after about 5 seconds.
    template <class Condition>
    static bool WaitFor(Condition condition) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > giveUp) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }
};

TEST_F(DeviceOutputTest, DummyDeviceOpensAndPlaysInRealTime) {
    UseDriver("dummy");
    TestWorld test;
    AudioSystem& audio = test.world().GetSystem<AudioSystem>();
    ASSERT_EQ(audio.output(), AudioOutput::Device);
    EXPECT_TRUE(WaitFor([&] { return audio.DeviceBuffersMixed() > 2; }));

    {
        LogCapture log;
        TestWorld other;  // one device per process: a second World plays silently
        EXPECT_EQ(other.world().GetSystem<AudioSystem>().output(), AudioOutput::Silent);
        EXPECT_TRUE(log.Contains("already open"));
    }

    AudioSource& source = test.world().CreateObject("Speaker").AddComponent<AudioSource>();
    // kSampleRate / 20 values make a twentieth of a second of samples, far below WaitFor's limit.
    source.SetClip(std::make_shared<const AudioClip>("tick", std::vector<float>(AudioClip::kSampleRate / 20, 0.1f)));
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    // No game frames run: the device alone plays the clip out.
    EXPECT_TRUE(WaitFor([&] { return !source.isPlaying(); }));
    test.Step();
    // A count of exactly one also rules out the end being recorded twice.
    EXPECT_EQ(audio.Record().Of(source)->Count(AudioEventKind::Ended), 1u);
}

TEST_F(DeviceOutputTest, FallsBackToSilentWhenNoDeviceOpens) {
    UseDriver("no-such-driver");
    LogCapture log;
    TestWorld test;
    AudioSystem& audio = test.world().GetSystem<AudioSystem>();
    EXPECT_EQ(audio.output(), AudioOutput::Silent);
    EXPECT_TRUE(log.Contains("silent"));

    AudioSource& source = test.world().CreateObject("Speaker").AddComponent<AudioSource>();
    source.SetClip(std::make_shared<const AudioClip>("tick", std::vector<float>(AudioClip::kSampleRate / 20, 0.1f)));
    source.Play();
    // 0.1 s of game time is twice the clip's length.
    test.StepSeconds(0.1);
    EXPECT_FALSE(source.isPlaying());
}

}  // namespace
