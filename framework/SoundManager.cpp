/*
 * Plays the game's sounds through four scene-set sources. One-shot effects reach PlayAudioClip,
 * which checks the sound switch when it plays. Music and booster requests check the music switch
 * and use SwitchLoop, which either starts a clip directly or hands over to StartCrossFade; the
 * bird loop calls StartCrossFade itself. Each looping source has its own fade handle, and
 * StartCrossFade stops the old routine before storing the new one, so two fades do not fight over
 * one volume.
 */
#include "framework/SoundManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "framework/GameSetting.h"
#include "framework/TaskUtil.h"

engine::Ref<SoundManager> SoundManager::instance;

namespace {

const engine::StaticState::Registration resetSoundManager([] { SoundManager::instance.Reset(); });

// Game time that counts as a reached mark (frame sums of 1/60 land a hair short of whole seconds).
constexpr double kTimeTolerance = 1e-6;

float Lerp(float from, float to, float t) { return from + (to - from) * t; }

// Sixty frames of 1/60 s may sum to 0.9999999999; the tolerance turns that into just over 1, so a
// one-second fade ends on that frame instead of running one more step.
float SecondsSince(double start) { return static_cast<float>(engine::Time::GameTime() - start + kTimeTolerance); }

}  // namespace

// --- lifetime ----------------------------------------------------------------------------------

void SoundManager::Awake() {
    if (instance && !instance.Is(this)) {
        world().Destroy(gameObject());
        return;
    }
    instance = *this;
    world().DontDestroyOnLoad(gameObject());
}

void SoundManager::Start() {
    ReadSettings();
    UpdateVolume();
}

void SoundManager::ReadSettings() {
    SetSoundEnable(GameSetting::SoundEnable());
    SetMusicEnable(GameSetting::MusicEnable());
}

void SoundManager::OnDestroy() {
    // The destruction of a later copy must not clear the first instance, hence the comparison by
    // id.
    if (instance.Id() == Id()) instance.Reset();
}

void SoundManager::SetSoundEnable(bool value) {
    const bool wasOn = soundEnable_;
    soundEnable_ = value;
    // Only the change from on to off stops the bird; repeating false would otherwise start a new
    // fade each time.
    if (wasOn && !value) StopBirdFlyBackgroundSound();
}

// --- effects -----------------------------------------------------------------------------------

void SoundManager::PlayAudioClip(const engine::ClipHandle& clip, float volume) {
    // With sound off the clip is not remembered either, so currentAudioClick keeps the last effect
    // that passed the switch.
    if (!soundEnable_) return;
    if (engine::AudioSource* source = audioSource.Get()) source->PlayOneShot(clip, volume);
    currentAudioClick = clip;
}

void SoundManager::PlaySoundButton() { PlayEffect(button); }
void SoundManager::PlaySoundButtonX10() { PlayEffect(buttonX10); }
void SoundManager::PlaySoundButtonUpgrade() { PlayEffect(button_Upgrade); }
void SoundManager::PlaySoundClickTab() { PlayEffect(click_Tab); }
void SoundManager::PlaySoundShowTab() { PlayEffect(show_Hide_Tab); }
void SoundManager::PlaySpin() { PlayEffect(spin); }
void SoundManager::PlaySpinItemReward() { PlayEffect(spin_Item_Rewarded); }
void SoundManager::PlaySpinItemAgain() { PlayEffect(spin_Item_Again); }
void SoundManager::PlayCollectOxy() { PlayEffect(collect_Oxy); }
void SoundManager::PlayTapTreeHasBug() { PlayEffect(tap_Tree_Has_Bug); }
void SoundManager::PlayMoveTree() { PlayEffect(move_Tree); }
void SoundManager::PlayActivateBug() { PlayEffect(active_Bug); }
void SoundManager::PlayTapToTree() { PlayEffect(tap_To_Tree); }
void SoundManager::PlayTxtX3() { PlayEffect(txt_X3); }
void SoundManager::PlayProgressCompleted() { PlayEffect(progress_Level_Up_completed); }
void SoundManager::PlayShowHidePopup() { PlayEffect(show_Hide_Popup); }
void SoundManager::PlayUnlockBoard() { PlayEffect(unlock_Board); }
void SoundManager::PlayBirdFlyWhenByTap() { PlayEffect(bird_fly_when_by_tap); }
void SoundManager::PlayBirdOpenGift() { PlayEffect(bird_open_gift); }

void SoundManager::PlayNotiForTap() {
    // Effects played by the running bird song count too, so the badge clip can sound again once
    // bird_sing came between.
    if (currentAudioClick != noti_For_Tab) PlayEffect(noti_For_Tab);
}

float SoundManager::SpinClicpLength() const {
    return spin ? static_cast<float>(spin->length()) : kDefaultSpinSeconds;
}

// --- music and loops ---------------------------------------------------------------------------

void SoundManager::PlayBackgroundSoundDay() {
    if (musicEnable_) SwitchLoop(backGroundSound, coFadeBackgroundSound, music_Background_Day);
}

void SoundManager::PlayBackgroundSoundNight() {
    if (musicEnable_) SwitchLoop(backGroundSound, coFadeBackgroundSound, music_Background_Night);
}

void SoundManager::StopMusicSound() {
    // The music loses its clip only at the silent middle of the fade, while the booster is cut at
    // once. After that the empty source lets SwitchLoop start the next track directly.
    StartCrossFade(backGroundSound, coFadeBackgroundSound, LoopAction::StopAndClear, nullptr);
    StopBoosterSound();
}

void SoundManager::PlayMiracleRainSound() {
    if (musicEnable_) SwitchLoop(boosterAudioSource, coFadeBoosterSound, booster_Rain_Active);
}

void SoundManager::PlayAntiBugSound() {
    if (musicEnable_) SwitchLoop(boosterAudioSource, coFadeBoosterSound, booster_Anti_Active);
}

void SoundManager::PlayBeLikeBeeSound() {
    if (musicEnable_) SwitchLoop(boosterAudioSource, coFadeBoosterSound, booster_Be_Like_Bee_Active);
}

void SoundManager::PlayMixBoosterSound() {
    if (musicEnable_) SwitchLoop(boosterAudioSource, coFadeBoosterSound, all_Booster_Active);
}

void SoundManager::StopBoosterSound() {
    // The fade has to stop first: a swap still in its falling half would otherwise set its clip
    // and call Play after the Stop below.
    StopRoutine(coFadeBoosterSound);
    coFadeBoosterSound = {};
    engine::AudioSource* source = boosterAudioSource.Get();
    if (source == nullptr) return;
    source->Stop();
    source->SetClip(nullptr);
    // A fade cut short would leave the next booster loop quiet (or silent) when it starts at once.
    source->SetVolume(volSound);
}

void SoundManager::PlayBirdFlyBackgroundSound() {
    if (!soundEnable_) return;
    StartCrossFade(birdLoopAudioSource, CoFadeBirdFlySound, LoopAction::Swap, bird_bg);
    // The previous song is stopped before its handle is overwritten; otherwise it would loop on
    // with no handle to stop it by, and two songs would overlap.
    StopRoutine(coBirdFlyMixSound);
    coBirdFlyMixSound = StartRoutine(IEBirdSong());
}

void SoundManager::StopBirdFlyBackgroundSound() {
    StartCrossFade(birdLoopAudioSource, CoFadeBirdFlySound, LoopAction::Stop, nullptr);
    StopRoutine(coBirdFlyMixSound);
    coBirdFlyMixSound = {};
}

void SoundManager::SwitchLoop(const engine::Ref<engine::AudioSource>& source, engine::RoutineHandle& fade,
                              const engine::ClipHandle& clip) {
    engine::AudioSource* target = source.Get();
    if (target == nullptr) return;
    // The test is whether a clip is set, not whether it differs from the new one: asking for the
    // track already playing fades it out and restarts it.
    if (!target->clip()) {
        target->SetClip(clip);
        target->Play();
        return;
    }
    StartCrossFade(source, fade, LoopAction::Swap, clip);
}

void SoundManager::StartCrossFade(const engine::Ref<engine::AudioSource>& source, engine::RoutineHandle& fade,
                                  LoopAction action, engine::ClipHandle clip) {
    StopRoutine(fade);
    // IECrossFade takes the source and clip by value because the routine runs on after this call
    // returns, when references to the arguments could dangle.
    fade = source ? StartRoutine(IECrossFade(source, action, std::move(clip))) : engine::RoutineHandle{};
}

engine::Routine SoundManager::IECrossFade(engine::Ref<engine::AudioSource> source, LoopAction action,
                                          engine::ClipHandle clip) {
    const double fadeOutStart = engine::Time::GameTime();
    for (float elapsed = 0; elapsed < kLoopFadeSeconds; elapsed = SecondsSince(fadeOutStart)) {
        // The source is looked up again on each frame since it may be destroyed while the routine
        // waits. With volSound 1, the step at 0.25 s sets 0.75.
        engine::AudioSource* target = source.Get();
        if (target == nullptr) co_return;
        target->SetVolume(Lerp(volSound, 0, elapsed / kLoopFadeSeconds));
        co_await engine::NextFrame();
    }
    engine::AudioSource* target = source.Get();
    if (target == nullptr) co_return;
    // The loop ends without writing its end value; at 60 frames a second its last step leaves
    // about 0.017, so silence is set before the clip changes.
    target->SetVolume(0);
    if (action == LoopAction::Swap) {
        target->SetClip(clip);
        target->Play();
    } else {
        target->Stop();
        if (action == LoopAction::StopAndClear) target->SetClip(nullptr);
    }
    const double fadeInStart = engine::Time::GameTime();
    // The rise also runs after a stop. It brings the idle source back from 0, which matters
    // because SwitchLoop starts a clip on an empty source without setting a volume.
    for (float elapsed = 0; elapsed < kLoopFadeSeconds; elapsed = SecondsSince(fadeInStart)) {
        target = source.Get();
        if (target == nullptr) co_return;
        target->SetVolume(Lerp(0, volSound, elapsed / kLoopFadeSeconds));
        co_await engine::NextFrame();
    }
    if ((target = source.Get()) != nullptr) target->SetVolume(1);
}

engine::Routine SoundManager::IEBirdSong() {
    while (true) {
        PlayEffect(bird_sing);
        co_await engine::WaitForSeconds(kBirdSongRepeatSeconds);
    }
}

// --- volumes and extras ------------------------------------------------------------------------

void SoundManager::SoundBackground() {
    if (engine::AudioSource* music = backGroundSound.Get()) music->SetVolume(volSound);
    if (engine::AudioSource* booster = boosterAudioSource.Get()) booster->SetVolume(volSound);
}

void SoundManager::UpdateVolume() {
    volSound = 1;
    volSFX = 1;
    SoundBackground();
}

engine::AudioSource* SoundManager::PlayClipAt(const engine::ClipHandle& clip, engine::Vector3 position, float volume) {
    // The clip is checked before the object is made, since its length sets the object's lifetime
    // below. The sound switch is not consulted here, and the returned pointer must not be used
    // after the temporary object goes.
    if (!clip) {
        engine::Log::Warning("SoundManager: PlayClipAt without a clip");
        return nullptr;
    }
    engine::GameObject& holder = world().CreateObject("TempAudio");
    holder.transform().SetPosition(position);
    engine::AudioSource& source = holder.AddComponent<engine::AudioSource>();
    source.SetClip(clip);
    source.SetVolume(volume);
    source.Play();
    StartRoutine(IEDestroyAfter(engine::Ref<engine::GameObject>(holder), static_cast<float>(clip->length())));
    return &source;
}

engine::Routine SoundManager::IEDestroyAfter(engine::Ref<engine::GameObject> object, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (engine::GameObject* alive = object.Get()) alive->world().Destroy(*alive);
}

void SoundManager::PlaySoundDelay(float seconds, engine::ClipHandle clip) {
    // The sound switch and volSFX are read when the delay ends, not now, so sound switched off
    // meanwhile keeps the clip silent.
    TaskUtil::Schedule(*this, Callback<>(*this, [this, clip] { PlayAudioClip(clip, volSFX); }), seconds);
}
