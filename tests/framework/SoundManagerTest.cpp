// The sound player: its one instance, the two switches, the badge sound, loop switching with the
// cross-fade, the bird loop and its song, and the booster listener's choice of loop.

#include "framework/SoundManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Core.h"
#include "framework/BoosterSoundListener.h"
#include "framework/EventDispacher.h"
#include "framework/EventName.h"
#include "framework/GameSetting.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::AudioEventKind;
using engine::AudioSource;
using engine::ClipHandle;

// The frame count is the length times the sample rate, cut to a whole number. Lengths matter to
// the tests: the default of 0.5 s is what the PlayClipAt test outlasts by waiting 0.55 s.
ClipHandle MakeClip(const std::string& name, double seconds = 0.5) {
    const auto frames = static_cast<size_t>(seconds * engine::AudioClip::kSampleRate);
    return std::make_shared<engine::AudioClip>(name, std::vector<float>(frames, 0.1f));
}

// A sound player wired as the first scene wires it, with a distinct clip in every field it plays here.
SoundManager& MakeSoundManager(testing_support::TestWorld& test, const char* name = "SoundManager") {
    // The instance check runs inside AddComponent, so in a world that already has a player the new
    // object would be dead before its fields are filled. Call this once per world.
    engine::World& world = test.world();
    engine::GameObject& object = world.CreateObject(name);
    // Every source gets a child object of its own, because clip, volume and loop flag belong to
    // the source and the tests follow them separately.
    auto source = [&](const char* child, bool loop) {
        AudioSource& made = world.CreateObject(child, &object).AddComponent<AudioSource>();
        made.SetLoop(loop);
        return engine::Ref<AudioSource>(made);
    };
    SoundManager& sound = object.AddComponent<SoundManager>();
    sound.audioSource = source("Effects", false);
    sound.backGroundSound = source("Music", true);
    sound.boosterAudioSource = source("Booster", true);
    sound.birdLoopAudioSource = source("BirdLoop", true);
    sound.button = MakeClip("button");
    sound.noti_For_Tab = MakeClip("badge");
    sound.tap_To_Tree = MakeClip("tap");
    // Deliberately not 3 s, so that SpinClicpLength's answer for this clip differs from its answer
    // without one.
    sound.spin = MakeClip("spin", 3.5);
    sound.bird_sing = MakeClip("bird_song");
    sound.bird_bg = MakeClip("bird_loop", 2.0);
    sound.music_Background_Day = MakeClip("day", 4.0);
    sound.music_Background_Night = MakeClip("night", 4.0);
    sound.booster_Anti_Active = MakeClip("anti", 2.0);
    sound.booster_Rain_Active = MakeClip("rain", 2.0);
    sound.booster_Be_Like_Bee_Active = MakeClip("bee", 2.0);
    sound.all_Booster_Active = MakeClip("mix", 2.0);
    return sound;
}

// An empty name means that the source holds no clip, which the tests use to tell a stopped and
// cleared source from one that is merely silent. The source itself must exist, as it is
// dereferenced first.
std::string ClipOf(const engine::Ref<AudioSource>& source) { return source->clip() ? source->clip()->name() : ""; }

// Reads the audio system's record of one-shots on the effects source, in the order they were
// played. Shots stay listed after they have ended, so a count covers everything since the player
// was made. A source without a record gives an empty list.
std::vector<std::string> EffectsPlayed(testing_support::TestWorld& test, const SoundManager& sound) {
    std::vector<std::string> names;
    const engine::SourceRecord* record = test.world().GetSystem<engine::AudioSystem>().Record().Of(*sound.audioSource);
    if (record == nullptr) return names;
    for (const engine::AudioEvent& shot : record->OneShots()) names.push_back(shot.clip);
    return names;
}

class SoundManagerTest : public ::testing::Test {
protected:
    SoundManager& Make(const char* name = "SoundManager") { return MakeSoundManager(test, name); }
    // The leading :: is needed: inside the class the member's name hides the free function of the
    // same name.
    std::vector<std::string> EffectsPlayed(const SoundManager& sound) { return ::EffectsPlayed(test, sound); }

    testing_support::TestWorld test;
};

TEST_F(SoundManagerTest, FirstInstanceStaysAndALaterCopyRemovesItself) {
    SoundManager& first = Make("First");
    test.Step();
    engine::GameObject& copyObject = test.world().CreateObject("Second");
    copyObject.AddComponent<SoundManager>();
    EXPECT_FALSE(copyObject.IsAlive());
    test.Step();
    EXPECT_TRUE(SoundManager::instance.Is(&first));
    EXPECT_EQ(first.gameObject().scene(), &test.world().persistentScene());
    // Played through the first player after the copy's destruction has been flushed, to show that
    // its sources still work.
    first.PlaySoundButton();
    EXPECT_EQ(EffectsPlayed(first), std::vector<std::string>{"button"});
}

TEST_F(SoundManagerTest, SwitchesAreCopiedFromTheSettingsWhenThePlayerStarts) {
    // Both settings are written before the player exists, and to opposite values, so a mix-up of
    // the two switches would show.
    GameSetting::SetSoundEnable(false);
    GameSetting::SetMusicEnable(true);
    SoundManager& sound = Make();
    test.Step();
    EXPECT_FALSE(sound.SoundEnable());
    EXPECT_TRUE(sound.MusicEnable());
    EXPECT_FLOAT_EQ(sound.boosterAudioSource->volume(), 1.0f);
}

// Sound gates effects, the bird loop and its song; music gates the music and booster loops.
TEST_F(SoundManagerTest, EachSwitchGatesItsOwnSounds) {
    struct Row {
        bool sound, music;
    };
    for (const Row row : {Row{false, true}, Row{true, false}, Row{true, true}}) {
        SCOPED_TRACE(testing::Message() << "sound " << row.sound << " music " << row.music);
        testing_support::TestWorld world;  // a clean world per row
        // This test never calls Make, so no other player competes with the one built for the row.
        SoundManager& sound = MakeSoundManager(world);
        world.Step();
        sound.SetSoundEnable(row.sound);
        sound.SetMusicEnable(row.music);

        sound.PlaySoundButton();
        sound.PlayBirdFlyBackgroundSound();
        sound.PlayBackgroundSoundDay();
        sound.PlayAntiBugSound();
        // The bird loop swaps its clip in only after a one-second fade-out, so the wait has to
        // pass 1 s. It stays below 3 s, when a second bird song would spoil the count of two.
        world.StepSeconds(1.1);

        EXPECT_EQ(::EffectsPlayed(world, sound).size(), row.sound ? 2u : 0u);  // the button and the first bird song
        EXPECT_EQ(sound.birdLoopAudioSource->isPlaying(), row.sound);
        EXPECT_EQ(sound.backGroundSound->isPlaying(), row.music);
        EXPECT_EQ(sound.boosterAudioSource->isPlaying(), row.music);
    }
}

TEST_F(SoundManagerTest, BadgeSoundPlaysOnceForBadgesInARowAndAgainAfterAnotherEffect) {
    SoundManager& sound = Make();
    test.Step();
    sound.PlayNotiForTap();
    // Dropped, because no other effect came after the previous badge. No time passes between these
    // four calls, so the order of effects decides and not the clock.
    sound.PlayNotiForTap();
    sound.PlayTapToTree();
    sound.PlayNotiForTap();
    EXPECT_EQ(EffectsPlayed(sound), (std::vector<std::string>{"badge", "tap", "badge"}));
    EXPECT_EQ(sound.currentAudioClick, sound.noti_For_Tab);
}

TEST_F(SoundManagerTest, FirstLoopStartsAtOnceAndLaterChangesCrossFadeOverTwoSeconds) {
    SoundManager& sound = Make();
    test.Step();
    sound.PlayBackgroundSoundDay();
    EXPECT_EQ(ClipOf(sound.backGroundSound), "day");
    EXPECT_TRUE(sound.backGroundSound->isPlaying());
    EXPECT_FLOAT_EQ(sound.backGroundSound->volume(), 1.0f);

    // The change takes one second down, swaps the clip at silence, then takes one second up. The
    // checks fall at 0.5 s (old clip, half volume), 1.05 s (new clip, about 0.05), 1.5 s (half
    // volume again) and 2.05 s (finished). The tolerance of 0.03 allows for fades that advance in
    // whole frames.
    sound.PlayBackgroundSoundNight();
    test.StepSeconds(0.5);
    EXPECT_EQ(ClipOf(sound.backGroundSound), "day");
    EXPECT_NEAR(sound.backGroundSound->volume(), 0.5f, 0.03f);
    test.StepSeconds(0.55);
    EXPECT_EQ(ClipOf(sound.backGroundSound), "night");
    EXPECT_TRUE(sound.backGroundSound->isPlaying());
    EXPECT_LT(sound.backGroundSound->volume(), 0.1f);
    test.StepSeconds(0.45);
    EXPECT_NEAR(sound.backGroundSound->volume(), 0.5f, 0.03f);
    test.StepSeconds(0.55);
    EXPECT_FLOAT_EQ(sound.backGroundSound->volume(), 1.0f);
    EXPECT_FALSE(sound.coFadeBackgroundSound.IsRunning());
}

TEST_F(SoundManagerTest, ANewChangeDuringAFadeRestartsItAndTheLastClipWins) {
    SoundManager& sound = Make();
    test.Step();
    sound.PlayBackgroundSoundDay();
    sound.PlayBackgroundSoundNight();
    test.StepSeconds(0.5);
    sound.PlayBackgroundSoundDay();  // back to day before the swap
    // One second after the change to night, when the abandoned fade would have been swapping
    // clips. Had the new fade carried on from half volume, the volume would now be near zero
    // instead of 0.5.
    test.StepSeconds(0.5);
    EXPECT_EQ(ClipOf(sound.backGroundSound), "day");
    EXPECT_NEAR(sound.backGroundSound->volume(), 0.5f, 0.03f);  // the new fade began again at full volume
    // This makes 2.1 s since the last change, enough for a full cross-fade and for any leftover
    // swap to night to show itself.
    test.StepSeconds(1.6);
    EXPECT_EQ(ClipOf(sound.backGroundSound), "day");
    EXPECT_FLOAT_EQ(sound.backGroundSound->volume(), 1.0f);
}

TEST_F(SoundManagerTest, StopMusicFadesTheMusicAwayAndStopsTheBoosterAtOnce) {
    SoundManager& sound = Make();
    test.Step();
    sound.PlayBackgroundSoundDay();
    sound.PlayAntiBugSound();
    sound.StopMusicSound();
    EXPECT_FALSE(sound.boosterAudioSource->isPlaying());
    EXPECT_EQ(ClipOf(sound.boosterAudioSource), "");
    EXPECT_TRUE(sound.backGroundSound->isPlaying());
    // Just past the one-second fade-out, at whose end the source is stopped and its clip cleared.
    test.StepSeconds(1.05);
    EXPECT_FALSE(sound.backGroundSound->isPlaying());
    EXPECT_EQ(ClipOf(sound.backGroundSound), "");
    // With no clip left, the next music starts at once.
    test.StepSeconds(1.0);
    // By now 2.05 s have passed since the stop, longer than a whole cross-fade, so nothing of the
    // fade-out can still be lowering the volume.
    sound.PlayBackgroundSoundNight();
    EXPECT_EQ(ClipOf(sound.backGroundSound), "night");
    EXPECT_FLOAT_EQ(sound.backGroundSound->volume(), 1.0f);
}

TEST_F(SoundManagerTest, BoosterStoppedMidFadeStartsAtFullVolumeNextTime) {
    SoundManager& sound = Make();
    test.Step();
    sound.PlayAntiBugSound();
    sound.PlayMixBoosterSound();
    test.StepSeconds(0.9);  // nearly silent
    // Stopping must both end the running fade and restore the volume. Otherwise the next loop
    // would start at about 0.1, where the fade stood after 0.9 s.
    sound.StopBoosterSound();
    sound.PlayBeLikeBeeSound();
    EXPECT_EQ(ClipOf(sound.boosterAudioSource), "bee");
    EXPECT_FLOAT_EQ(sound.boosterAudioSource->volume(), 1.0f);
    // Runs to 2.4 s after the mix was requested, past both the swap at 1 s and the end at 2 s of
    // the cancelled fade, so a fade that survived the stop would have disturbed the volume.
    test.StepSeconds(1.5);
    EXPECT_FLOAT_EQ(sound.boosterAudioSource->volume(), 1.0f);
}

TEST_F(SoundManagerTest, BirdLoopFadesInAndItsSongRepeatsEveryThreeSecondsUntilStopped) {
    SoundManager& sound = Make();
    test.Step();
    sound.PlayBirdFlyBackgroundSound();
    EXPECT_EQ(EffectsPlayed(sound), std::vector<std::string>{"bird_song"});
    EXPECT_EQ(ClipOf(sound.birdLoopAudioSource), "");  // the loop cross-fades even from no clip
    test.StepSeconds(1.05);
    EXPECT_EQ(ClipOf(sound.birdLoopAudioSource), "bird_loop");
    // The clock now stands at 3.05 s. Songs fall at 0, 3 and 6 s from the start of the loop,
    // independent of the one-second fade that delays the loop itself.
    test.StepSeconds(2.0);
    EXPECT_EQ(EffectsPlayed(sound).size(), 2u);  // at 3 s
    test.StepSeconds(3.0);
    EXPECT_EQ(EffectsPlayed(sound).size(), 3u);  // at 6 s

    sound.StopBirdFlyBackgroundSound();
    test.StepSeconds(1.05);
    EXPECT_FALSE(sound.birdLoopAudioSource->isPlaying());
    // The stop came at about 6.05 s, so this wait covers the moments at 9 and 12 s when further
    // songs would have been due. The final volume check matters for the next start, which must not
    // inherit the silence of the fade-out.
    test.StepSeconds(6.0);
    EXPECT_EQ(EffectsPlayed(sound).size(), 3u);
    EXPECT_FLOAT_EQ(sound.birdLoopAudioSource->volume(), 1.0f);
}

TEST_F(SoundManagerTest, RestartingTheBirdLoopRestartsItsSong) {
    SoundManager& sound = Make();
    test.Step();
    sound.PlayBirdFlyBackgroundSound();
    test.StepSeconds(2.0);
    sound.PlayBirdFlyBackgroundSound();  // sings at once, then 3 s from now
    // Four seconds after the first start. The first timer would have sung at 3 s and made the
    // count three, so two shows that the restart replaced it.
    test.StepSeconds(2.0);
    EXPECT_EQ(EffectsPlayed(sound).size(), 2u);
    // The second timer is due 3 s after the restart, at 5 s overall; this reaches 5.05 s.
    test.StepSeconds(1.05);
    EXPECT_EQ(EffectsPlayed(sound).size(), 3u);
}

TEST_F(SoundManagerTest, SwitchingSoundOffStopsTheBirdLoopAndItsSong) {
    SoundManager& sound = Make();
    test.Step();
    sound.PlayBirdFlyBackgroundSound();
    test.StepSeconds(2.5);
    ASSERT_TRUE(sound.birdLoopAudioSource->isPlaying());
    // Switched off half a second before the second song is due. The loop fades out over one second
    // rather than stopping dead, hence the wait before the checks.
    sound.SetSoundEnable(false);
    test.StepSeconds(1.05);
    EXPECT_FALSE(sound.birdLoopAudioSource->isPlaying());
    EXPECT_FALSE(sound.coBirdFlyMixSound.IsRunning());
}

TEST_F(SoundManagerTest, SpinLengthIsTheClipsOrThreeSecondsWithout) {
    SoundManager& sound = Make();
    EXPECT_FLOAT_EQ(sound.SpinClicpLength(), 3.5f);
    sound.spin = nullptr;
    EXPECT_FLOAT_EQ(sound.SpinClicpLength(), 3.0f);
}

TEST_F(SoundManagerTest, PlayClipAtPlaysFromATemporaryObjectThatGoesWithTheClip) {
    SoundManager& sound = Make();
    test.Step();
    AudioSource* temp = sound.PlayClipAt(sound.button, {1.0f, 2.0f, 0.0f}, 0.5f);
    ASSERT_NE(temp, nullptr);
    // The reference turns false once the object is destroyed, which makes it fit for the last
    // check. temp is a plain pointer and must not be used after the wait below.
    const engine::Ref<engine::GameObject> holder(temp->gameObject());
    EXPECT_EQ(holder->name(), "TempAudio");
    EXPECT_TRUE(temp->isPlaying());
    test.StepSeconds(0.55);
    EXPECT_FALSE(holder);
}

// --- the booster listener ------------------------------------------------------------------------

class BoosterSoundListenerTest : public SoundManagerTest {
protected:
    // The player is built first and the listener after it; the step then lets both start before a
    // test raises an event.
    void SetUp() override {
        sound = &Make();
        test.world().CreateObject("BoosterSound").AddComponent<BoosterSoundListener>();
        test.Step();
    }
    // The flags are set before the dispatch because the listener chooses its loop from them, not
    // from the event. The wait of 2.1 s outlasts the two-second cross-fade, so Booster() reads the
    // final clip and not the outgoing one.
    void Raise(std::string_view event, bool anti, bool rain, bool bee) {
        GameSetting::antiBugActive = anti;
        GameSetting::miracleRainActive = rain;
        GameSetting::beLikeBeeActive = bee;
        EventDispacher<>::Dispatch(event);
        test.StepSeconds(2.1);  // let any cross-fade finish
    }
    std::string Booster() const { return ClipOf(sound->boosterAudioSource); }

    SoundManager* sound = nullptr;
};

TEST_F(BoosterSoundListenerTest, LoopFollowsTheRunningPowerUps) {
    Raise(EventName::Booster_Activate, false, true, false);
    EXPECT_EQ(Booster(), "rain");
    // From two running power-ups upwards the shared loop plays, whichever two they are.
    Raise(EventName::Booster_Activate, true, true, false);
    EXPECT_EQ(Booster(), "mix");
    Raise(EventName::Booster_Activate, true, true, true);
    EXPECT_EQ(Booster(), "mix");
    Raise(EventName::Booster_Deactivate, false, true, true);
    EXPECT_EQ(Booster(), "mix");  // two still run
    Raise(EventName::Booster_Deactivate, false, false, true);
    EXPECT_EQ(Booster(), "bee");
    EXPECT_TRUE(sound->boosterAudioSource->isPlaying());

    // Dispatches directly instead of through Raise, whose wait would hide whether the loop stops
    // at once or fades away.
    GameSetting::beLikeBeeActive = false;
    EventDispacher<>::Dispatch(EventName::Booster_Deactivate);
    EXPECT_EQ(Booster(), "");  // the last one ends: stopped at once
    EXPECT_FALSE(sound->boosterAudioSource->isPlaying());
}

TEST_F(BoosterSoundListenerTest, SingleLoopIsPickedAntiBugFirstThenRainThenBee) {
    struct Row {
        bool anti, rain, bee;
        const char* expected;
    };
    for (const Row row : {Row{true, false, false, "anti"}, Row{false, true, false, "rain"},
                          Row{false, false, true, "bee"}, Row{false, false, false, ""}}) {
        SCOPED_TRACE(row.expected);
        // Clears the clip left by the previous row, so the new loop starts without a cross-fade
        // and an old one cannot pass for the expected result.
        sound->StopBoosterSound();
        Raise(EventName::Booster_Activate, row.anti, row.rain, row.bee);
        EXPECT_EQ(Booster(), row.expected);
    }
}

TEST_F(BoosterSoundListenerTest, SoundBoosterReplaysTheLoopOfTheRunningPowerUps) {
    GameSetting::miracleRainActive = true;
    // Called directly, with no event raised and no step in between: the source has no clip yet, so
    // the loop starts at once.
    BoosterSoundListener::instance->OnSoundBooster();
    EXPECT_EQ(Booster(), "rain");
    // The source is emptied first, so the last check shows that a replay with no power-up running
    // starts nothing.
    sound->StopBoosterSound();
    GameSetting::miracleRainActive = false;
    BoosterSoundListener::instance->OnSoundBooster();
    EXPECT_EQ(Booster(), "");
}

TEST_F(BoosterSoundListenerTest, DestroyedListenerNoLongerHears) {
    test.world().Destroy(BoosterSoundListener::instance->gameObject());
    // Destruction takes effect during the step, so the listener has to be gone before the event
    // below is raised.
    test.Step();
    EXPECT_FALSE(BoosterSoundListener::instance);
    // With the listener alive these flags would start the "anti" loop; an empty clip name shows
    // that the event reached nobody who plays it.
    Raise(EventName::Booster_Activate, true, false, false);
    EXPECT_EQ(Booster(), "");
}

}  // namespace
