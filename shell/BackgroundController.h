#pragma once
// BackgroundController: shows the day or the night backdrop art and plays the matching music.
//
// Rules:
// - When it starts it listens to "Theme_Changed" (until destroyed) and applies the stored current
//   theme (GameSetting::CurrentTheme).
// - Theme 1 (night): dayObject hidden, nightObject shown, SoundManager::PlayBackgroundSoundNight.
//   Theme 0 (day): dayObject shown, nightObject hidden, SoundManager::PlayBackgroundSoundDay. Both
//   music calls do nothing while music is off. Any other value changes nothing.
// - A missing art object or sound player is skipped; the rest still applies.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class BackgroundController : public engine::Component {
public:
    engine::Ref<engine::GameObject> dayObject;
    engine::Ref<engine::GameObject> nightObject;

    void Start() override;
    void OnDestroy() override;

    void OnChangedTheme(const int& theme);
};
