#pragma once
// BoosterSoundListener: picks the booster loop from the set of running power-ups. A component of
// the game scene, published as `instance` while it lives.
//
// It listens to "Booster_Activate" and "Booster_Deactivate" from Start until it is destroyed and
// reads the run-time flags GameSetting::antiBugActive, miracleRainActive and beLikeBeeActive, which
// the power-ups set before they raise those events. It plays through SoundManager::instance (nothing
// happens without one).
//
// - "Booster_Activate" (and OnSoundBooster, used when music is switched back on): two or more
//   flags set → the mix loop; else the one flag set, checked in the order Anti Bug, Miracle Rain,
//   Be Like Bee, gets its loop; none set → nothing.
// - "Booster_Deactivate": two or more still set → nothing (the mix loop plays on); one still set →
//   its loop; none → the booster loop stops at once.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class BoosterSoundListener : public engine::Component {
public:
    static engine::Ref<BoosterSoundListener> instance;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnBoosterActivate();
    void OnBoosterDeactivate();
    void OnSoundBooster();

private:
    static int ActiveCount();
    // The loop of the one running power-up (Anti Bug first, then Miracle Rain, then Be Like Bee);
    // false when none runs.
    static bool PlaySingleBoosterLoop();
};
