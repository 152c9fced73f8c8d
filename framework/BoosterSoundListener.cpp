/*
 * Turns booster start and stop events into a single looping sound. Both handlers work out the
 * sound afresh from the GameSetting flags and never learn from the event which booster changed, so
 * the flags must be up to date before it is raised. SoundManager is looked up at each use rather
 * than kept.
 */
#include "framework/BoosterSoundListener.h"

#include "engine/core/StaticState.h"
#include "framework/EventDispacher.h"
#include "framework/EventName.h"
#include "framework/GameSetting.h"
#include "framework/SoundManager.h"

engine::Ref<BoosterSoundListener> BoosterSoundListener::instance;

namespace {

const engine::StaticState::Registration resetBoosterSoundListener([] { BoosterSoundListener::instance.Reset(); });

}  // namespace

void BoosterSoundListener::Awake() { instance = *this; }

void BoosterSoundListener::Start() {
    EventDispacher<>::AddListener(EventName::Booster_Activate, Callback<>(*this, &BoosterSoundListener::OnBoosterActivate));
    EventDispacher<>::AddListener(EventName::Booster_Deactivate,
                                  Callback<>(*this, &BoosterSoundListener::OnBoosterDeactivate));
}

void BoosterSoundListener::OnDestroy() {
    EventDispacher<>::RemoveListener(EventName::Booster_Activate,
                                     Callback<>(*this, &BoosterSoundListener::OnBoosterActivate));
    EventDispacher<>::RemoveListener(EventName::Booster_Deactivate,
                                     Callback<>(*this, &BoosterSoundListener::OnBoosterDeactivate));
    // Awake lets a later listener take over `instance`, so it is cleared only while it still
    // refers to this one.
    if (instance.Id() == Id()) instance.Reset();
}

int BoosterSoundListener::ActiveCount() {
    return (GameSetting::antiBugActive ? 1 : 0) + (GameSetting::miracleRainActive ? 1 : 0) +
           (GameSetting::beLikeBeeActive ? 1 : 0);
}

// True means a flag is set, not that a sound played: the result is the same without a
// SoundManager.
bool BoosterSoundListener::PlaySingleBoosterLoop() {
    SoundManager* sound = SoundManager::instance.Get();
    if (GameSetting::antiBugActive) {
        if (sound != nullptr) sound->PlayAntiBugSound();
    } else if (GameSetting::miracleRainActive) {
        if (sound != nullptr) sound->PlayMiracleRainSound();
    } else if (GameSetting::beLikeBeeActive) {
        if (sound != nullptr) sound->PlayBeLikeBeeSound();
    } else {
        return false;
    }
    return true;
}

void BoosterSoundListener::OnBoosterActivate() {
    if (ActiveCount() >= 2) {
        if (SoundManager* sound = SoundManager::instance.Get()) sound->PlayMixBoosterSound();
        return;
    }
    PlaySingleBoosterLoop();
}

void BoosterSoundListener::OnBoosterDeactivate() {
    // If Anti Bug ends while the other two run, the count is 2 and nothing changes; when the next
    // one ends, the count is 1 and the call below asks for the last one's loop.
    if (ActiveCount() >= 2) return;
    if (PlaySingleBoosterLoop()) return;
    if (SoundManager* sound = SoundManager::instance.Get()) sound->StopBoosterSound();
}

void BoosterSoundListener::OnSoundBooster() { OnBoosterActivate(); }
