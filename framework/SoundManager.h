#pragma once
// SoundManager: plays every sound of the game — one-shot effects, the day or night music, one
// booster loop while power-ups run, and the bird loop with its song while the bonus bird flies.
// Game code calls it through SoundManager::instance.
//
// Lifetime: made in the first scene and kept across scene loads. The first one created publishes
// itself as `instance`; a later copy destroys its own object as it is created (the first plays on).
// Destroying the published one clears `instance`.
//
// Sources and clips are set on the scene object: `audioSource` plays effects, `backGroundSound` the
// music, `boosterAudioSource` the booster loop and `birdLoopAudioSource` the bird loop.
//
// Switches: soundEnable and musicEnable are copied from GameSetting when the player starts, and
// again by ReadSettings whenever the stored settings were rewritten underneath it (the home screen's
// restart of an unfinished game erases them); the settings popup sets them. Effects, the bird loop and its song follow soundEnable (switching it off
// also stops a running bird loop); music and booster loops follow musicEnable. Stop operations are
// never gated.
//
// Effects: PlayAudioClip(clip, volume) plays the clip once on `audioSource` and remembers it as
// currentAudioClick, when sound is on; each named effect plays its clip that way at volSFX.
// PlayNotiForTap plays the badge clip only when the last effect was not that clip, so badges that
// appear together sound once.
//
// Loops: switching the music or booster source to a clip starts it at once at full volume when the
// source has no clip; otherwise the source's running fade stops and a 2 s cross-fade runs: the
// volume falls linearly from volSound to 0 over 1 s, the clip is swapped (or the source stopped),
// then the volume rises from 0 to volSound over 1 s and is finally set to 1. Fades run on game time,
// one step per frame, and at most one runs per source. The bird loop always cross-fades (also from no
// clip) and restarts the bird song: bird_sing at once, then every 3 s, until the loop is stopped.
// StopBoosterSound stops the booster loop at once, clears its clip and puts its volume back at
// volSound, so the next booster starts at full volume even if a fade was cut short.

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/Callback.h"

class SoundManager : public engine::Component {
public:
    static constexpr float kLoopFadeSeconds = 1.0f;      // each half of a cross-fade
    static constexpr float kBirdSongRepeatSeconds = 3.0f;
    static constexpr float kDefaultSpinSeconds = 3.0f;   // SpinClicpLength without a spin clip

    static engine::Ref<SoundManager> instance;

    // --- sources (scene-set) -----------------------------------------------------------------
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::AudioSource> backGroundSound;
    engine::Ref<engine::AudioSource> boosterAudioSource;
    engine::Ref<engine::AudioSource> birdLoopAudioSource;

    // --- clips (scene-set) -------------------------------------------------------------------
    engine::ClipHandle button;
    engine::ClipHandle buttonX10;
    engine::ClipHandle button_Upgrade;
    engine::ClipHandle click_Tab;
    engine::ClipHandle show_Hide_Tab;
    engine::ClipHandle spin;
    engine::ClipHandle spin_Item_Rewarded;
    engine::ClipHandle spin_Item_Again;
    engine::ClipHandle collect_Oxy;
    engine::ClipHandle tap_Tree_Has_Bug;
    engine::ClipHandle noti_For_Tab;
    engine::ClipHandle move_Tree;
    engine::ClipHandle active_Bug;
    engine::ClipHandle tap_To_Tree;
    engine::ClipHandle txt_X3;
    engine::ClipHandle progress_Level_Up_completed;
    engine::ClipHandle show_Hide_Popup;
    engine::ClipHandle unlock_Board;
    engine::ClipHandle bird_fly_when_by_tap;
    engine::ClipHandle bird_open_gift;
    engine::ClipHandle bird_sing;
    engine::ClipHandle music_Background_Day;
    engine::ClipHandle music_Background_Night;
    engine::ClipHandle bird_bg;
    engine::ClipHandle booster_Rain_Active;
    engine::ClipHandle booster_Anti_Active;
    engine::ClipHandle booster_Be_Like_Bee_Active;
    engine::ClipHandle all_Booster_Active;

    // --- state -------------------------------------------------------------------------------
    float volSound = 1;  // music and booster loops
    float volSFX = 1;    // effects
    engine::ClipHandle currentAudioClick;
    engine::RoutineHandle coFadeBackgroundSound;
    engine::RoutineHandle coFadeBoosterSound;
    engine::RoutineHandle CoFadeBirdFlySound;
    engine::RoutineHandle coBirdFlyMixSound;

    bool SoundEnable() const { return soundEnable_; }
    void SetSoundEnable(bool value);
    bool MusicEnable() const { return musicEnable_; }
    void SetMusicEnable(bool value) { musicEnable_ = value; }
    // Copies both switches from GameSetting again (through the setters above).
    void ReadSettings();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // --- effects -----------------------------------------------------------------------------
    void PlayAudioClip(const engine::ClipHandle& clip, float volume);
    void PlaySoundButton();
    void PlaySoundButtonX10();
    void PlaySoundButtonUpgrade();
    void PlaySoundClickTab();
    void PlaySoundShowTab();
    void PlaySpin();
    void PlaySpinItemReward();
    void PlaySpinItemAgain();
    void PlayCollectOxy();
    void PlayTapTreeHasBug();
    void PlayNotiForTap();
    void PlayMoveTree();
    void PlayActivateBug();
    void PlayTapToTree();
    void PlayTxtX3();
    void PlayProgressCompleted();
    void PlayShowHidePopup();
    void PlayUnlockBoard();
    void PlayBirdFlyWhenByTap();
    void PlayBirdOpenGift();
    // Seconds of the spin clip (what the wheel's spin lasts); 3 without a clip.
    float SpinClicpLength() const;

    // --- music and loops ---------------------------------------------------------------------
    void PlayBackgroundSoundDay();
    void PlayBackgroundSoundNight();
    void StopMusicSound();
    void PlayMiracleRainSound();
    void PlayAntiBugSound();
    void PlayBeLikeBeeSound();
    void PlayMixBoosterSound();
    void StopBoosterSound();
    void PlayBirdFlyBackgroundSound();
    void StopBirdFlyBackgroundSound();

    // --- volumes and extras ------------------------------------------------------------------
    void SoundBackground();  // applies volSound to the music and booster sources
    void UpdateVolume();     // both volumes back to 1, applied
    // Plays a clip from a temporary object named "TempAudio" at a world position; the object goes
    // when the clip has played. nullptr without a clip.
    engine::AudioSource* PlayClipAt(const engine::ClipHandle& clip, engine::Vector3 position, float volume);
    // PlayAudioClip(clip, volSFX) after `seconds` of game time.
    void PlaySoundDelay(float seconds, engine::ClipHandle clip);

private:
    // What a cross-fade does at its silent middle.
    enum class LoopAction { Swap, Stop, StopAndClear };

    // Music or booster source: start at once when it has no clip, else cross-fade.
    void SwitchLoop(const engine::Ref<engine::AudioSource>& source, engine::RoutineHandle& fade,
                    const engine::ClipHandle& clip);
    void StartCrossFade(const engine::Ref<engine::AudioSource>& source, engine::RoutineHandle& fade, LoopAction action,
                        engine::ClipHandle clip);
    engine::Routine IECrossFade(engine::Ref<engine::AudioSource> source, LoopAction action, engine::ClipHandle clip);
    engine::Routine IEBirdSong();
    engine::Routine IEDestroyAfter(engine::Ref<engine::GameObject> object, float seconds);
    void PlayEffect(const engine::ClipHandle& clip) { PlayAudioClip(clip, volSFX); }

    bool soundEnable_ = true;
    bool musicEnable_ = true;
};
