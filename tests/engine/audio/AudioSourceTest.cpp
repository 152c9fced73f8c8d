/*
 * Plays clips through AudioSource components in a stepped world and checks what is heard and what
 * is recorded. Calls on a source start, hold or end voices in the world's AudioSystem, and
 * stepping the world moves those voices through their clips. The system also keeps a record of
 * events for each source, which can be found by the component or by its object's name. Most checks
 * compare that record with isPlaying and the voice count.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Core.h"
#include "engine/log/Log.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using testing::ElementsAre;
using testing_support::TestWorld;

namespace {

// Headless sources: the silent output, stepped at 60 frames per second.
struct AudioSourceTest : testing::Test {
    // The members below are initialised in this order: the world must exist before the references
    // taken from it.
    TestWorld test;
    World& world = test.world();
    AudioSystem& audio = world.GetSystem<AudioSystem>();
    ClipHandle second = Clip("second", 1.0);
    ClipHandle blip = Clip("blip", 0.25);

    static ClipHandle Clip(const char* name, double seconds) {
        // The length follows from the number of samples, so 0.25 seconds is a quarter of
        // kSampleRate.
        return std::make_shared<const AudioClip>(name, std::vector<float>(static_cast<size_t>(seconds * AudioClip::kSampleRate), 0.1f));
    }

    // Setting a real clip is itself recorded, which is why a source's event list starts with Clip
    // before the first Play.
    AudioSource& MakeSource(const std::string& name, ClipHandle clip) {
        AudioSource& source = world.CreateObject(name).AddComponent<AudioSource>();
        source.SetClip(std::move(clip));
        return source;
    }

    std::vector<AudioEventKind> Kinds(const AudioSource& source) const {
        std::vector<AudioEventKind> kinds;
        // Of is dereferenced directly, so the source must already have a record.
        for (const AudioEvent& event : audio.Record().Of(source)->events()) kinds.push_back(event.kind);
        return kinds;
    }
};

TEST_F(AudioSourceTest, NonLoopingClipPlaysForItsLengthInGameTime) {
    AudioSource& source = MakeSource("Music", second);
    test.Step();
    source.Play();
    const double started = Time::GameTime();
    EXPECT_TRUE(source.isPlaying());
    // Stops one and a half frames short of the end, so the check does not hinge on rounding at the
    // boundary. The two frames that follow carry it past one second.
    test.StepSeconds(1.0 - 1.5 / 60.0);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), Time::GameTime() - started, 1e-4);
    test.Step(2);
    EXPECT_FALSE(source.isPlaying());
    const AudioEvent* ended = audio.Record().Of(source)->Last(AudioEventKind::Ended);
    ASSERT_NE(ended, nullptr);
    EXPECT_EQ(ended->clip, "second");
    // The end may be noticed up to a frame late, but it must not be recorded before the clip's
    // full second of game time has passed.
    EXPECT_GE(ended->gameTime, started + 1.0 - 1e-6);
    EXPECT_THAT(Kinds(source), ElementsAre(AudioEventKind::Clip, AudioEventKind::Play, AudioEventKind::Ended));
}

TEST_F(AudioSourceTest, LoopPlaysUntilStoppedAndTimeScaleZeroFreezesIt) {
    AudioSource& source = MakeSource("Loop", blip);
    source.SetLoop(true);
    source.Play();
    // In 1.1 seconds the quarter-second clip makes four whole passes and is 0.1 into the fifth.
    // About 0.15 seconds are then left to play, which the 0.3 below covers.
    test.StepSeconds(1.1);
    EXPECT_TRUE(source.isPlaying());
    source.SetLoop(false);  // the running clip finishes its current pass, then ends
    test.StepSeconds(0.3);
    EXPECT_FALSE(source.isPlaying());

    source.Play();
    Time::SetTimeScale(0.0f);
    // Sixty frames would outlast the blip four times over if time were not frozen.
    test.Step(60);
    EXPECT_TRUE(source.isPlaying());
    Time::SetTimeScale(1.0f);
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    const SourceRecord& record = *audio.Record().Of("Loop");
    // The two Play calls end in different ways: the first runs out and gives Ended, the second is
    // cut short and gives Stop.
    EXPECT_EQ(record.Count(AudioEventKind::Play), 2u);
    EXPECT_EQ(record.Count(AudioEventKind::Stop), 1u);
    EXPECT_EQ(record.Count(AudioEventKind::Ended), 1u);
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndPushesTheEndBack) {
    AudioSource& source = MakeSource("Paused", second);
    source.Play();
    test.StepSeconds(0.5);
    source.Pause();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(source.isPaused());
    test.StepSeconds(2.0);
    source.UnPause();
    EXPECT_TRUE(source.isPlaying());
    // The two seconds spent paused don't count: 0.5 + 0.45 leaves the clip just short of its one
    // second, and the next 0.1 takes it over.
    test.StepSeconds(0.45);
    EXPECT_TRUE(source.isPlaying());
    test.StepSeconds(0.1);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapWithoutTouchingTheSourcesOwnClip) {
    AudioSource& source = MakeSource("Ui", nullptr);
    source.SetVolume(0.5f);
    source.PlayOneShot(blip, 0.8f);
    test.Step(3);
    source.PlayOneShot(blip);
    source.PlayOneShot(second, 7.0f);  // scales are clamped to [0, 1]
    // Each one-shot gets a voice of its own, and none of them makes isPlaying true, because that
    // speaks for the source's own clip alone.
    EXPECT_EQ(audio.VoiceCount(), 3u);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.clip(), nullptr);

    const std::vector<AudioEvent> shots = audio.Record().Of(source)->OneShots();
    ASSERT_EQ(shots.size(), 3u);
    EXPECT_EQ(shots[0].clip, "blip");
    // The recorded value is the scale passed to the call. The source's volume of 0.5 is not
    // multiplied in, or this would read 0.4.
    EXPECT_FLOAT_EQ(shots[0].value, 0.8f);
    EXPECT_FLOAT_EQ(shots[2].value, 1.0f);
    EXPECT_EQ(audio.Record().Count(AudioEventKind::OneShot, "blip"), 2u);

    test.StepSeconds(0.25);
    EXPECT_EQ(audio.VoiceCount(), 1u);  // both blips have ended, the long one goes on
    // Stop silences running one-shots as well as the source's own clip.
    source.Stop();
    EXPECT_EQ(audio.VoiceCount(), 0u);
}

TEST_F(AudioSourceTest, VolumeFadesAreRecordedAndClamped) {
    AudioSource& source = MakeSource("Fader", second);
    source.SetLoop(true);
    source.Play();
    struct Fade {
        // Takes a Ref by value because the routine lives on across frames: the source may be
        // destroyed between two steps, so it is looked up again after each wait.
        static Routine Out(Ref<AudioSource> target) {
            for (int step = 1; step <= 4; ++step) {
                co_await NextFrame();
                if (AudioSource* s = target.Get()) s->SetVolume(1.0f - 0.25f * static_cast<float>(step));
            }
        }
    };
    source.StartRoutine(Fade::Out(source));
    // The routine waits a frame before each of its four steps, so five frames are enough to finish
    // the fade.
    test.Step(5);
    source.SetVolume(3.0f);
    source.SetVolume(3.0f);  // unchanged: not recorded again
    {
        LogCapture log;
        source.SetVolume(std::nanf(""));
        EXPECT_TRUE(log.Contains("NaN"));
    }
    EXPECT_FLOAT_EQ(source.volume(), 1.0f);
    // Four fade steps, then a single 1.0 for the two calls with 3.0, which is clamped before it is
    // recorded. The NaN is refused, so it leaves neither an event nor a changed volume.
    EXPECT_THAT(audio.Record().Of(source)->Volumes(), ElementsAre(0.75f, 0.5f, 0.25f, 0.0f, 1.0f));
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioSourceTest, DestroyingOrDeactivatingAPlayingSourceStopsIt) {
    for (bool destroy : {true, false}) {
        AudioSource& source = MakeSource(destroy ? "Destroyed" : "Deactivated", second);
        source.Play();
        source.PlayOneShot(blip);
        test.Step();
        destroy ? world.Destroy(source.gameObject()) : source.gameObject().SetActive(false);
        test.Step();
        EXPECT_EQ(audio.VoiceCount(), 0u);
        // Looked up by name because the destroyed source's reference can no longer be used, while
        // its record outlives it.
        const SourceRecord& record = *audio.Record().Of(destroy ? "Destroyed" : "Deactivated");
        // One Stop is recorded although two voices were playing: the one-shot's end adds no event
        // of its own.
        EXPECT_EQ(record.Count(AudioEventKind::Stop), 1u);
        EXPECT_EQ(record.Count(AudioEventKind::Ended), 0u);
    }
}

TEST_F(AudioSourceTest, RefusedAndStoppingCallsAreLoggedOrRecorded) {
    AudioSource& source = MakeSource("Odd", nullptr);
    {
        LogCapture log;
        source.Play();
        EXPECT_TRUE(log.Contains("no clip"));
    }
    source.SetClip(second);
    source.Play();
    source.SetClip(blip);  // a new clip stops the old one
    // The new clip is not started in place of the old one; it needs its own Play.
    EXPECT_FALSE(source.isPlaying());
    EXPECT_THAT(audio.Record().Of(source)->Clips(), ElementsAre("second", "blip"));

    source.gameObject().SetActive(false);
    LogCapture log;
    source.Play();
    source.PlayOneShot(blip);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(audio.VoiceCount(), 0u);
    // One line for each of the two calls refused on the inactive object.
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST_F(AudioSourceTest, PlayOnAwakeAndPlayDuringABuildStartAsTheSourceWakes) {
    GameObject& holder = world.CreateObject("Ambience");
    // Deactivated before the component is added, since on an active object the source would wake
    // at once, before its clip and play-on-awake flag were set.
    holder.SetActive(false);
    AudioSource& ambience = holder.AddComponent<AudioSource>();
    ambience.SetClip(blip);
    ambience.SetPlayOnAwake(true);
    EXPECT_FALSE(ambience.isPlaying());
    holder.SetActive(true);
    EXPECT_TRUE(ambience.isPlaying());

    AudioSource* music = nullptr;
    {
        World::BuildScope building(world);  // what a scene builder runs inside
        music = &MakeSource("Music", second);
        // Inside a build the source is not awake yet, so the call is held until the scope closes.
        // The single Play event at the end shows that it is carried out once and not recorded
        // twice.
        music->Play();
        EXPECT_FALSE(music->isPlaying());
    }
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(audio.Record().Of(*music)->Count(AudioEventKind::Play), 1u);
}

}  // namespace
