#pragma once
// TabButtonClick: one button of the bottom tab bar.
//
// - OnClick (the button): ignored while the move-trees mode animates, while the bird is tapped,
//   while the bar slides or while the wheel spins. Tapping the open panel's button closes it (the
//   show-tab sound; the icon goes inactive once it has closed); another button opens or switches to
//   its panel, takes its active icon and hides its own red badge.
// - CheckButtonStatus (when it starts and on every "On_Button_Show"): the button is interactable
//   exactly when the tutorial flag of its panel is set.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shell/Tab.h"

class TabButtonClick : public engine::Component {
public:
    Tab::TabState state = Tab::TabState::Tree;
    engine::Ref<Tab> tab;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> image;
    const engine::Sprite* activeSprite = nullptr;
    const engine::Sprite* deactiveSprite = nullptr;

    void OnClick();
    void CheckButtonStatus();
    void OnButtonShow() { CheckButtonStatus(); }
    void DeactivateSprite();
    void ActivateSprite();

    void Start() override;
    void OnDestroy() override;
};
