/*
 * Builds the popup that tells the player about special trees and registers it as a template. The
 * component goes on the root first, because the close button and "Spin Now" are bound to its
 * handlers as they are made. Title, pictures, texts and buttons are then placed under one frame.
 */
#include "content/popups/SpecialInformationPopupTemplate.h"

#include "board/SpecialInformationPopup.h"
#include "content/hud/HudLook.h"
#include "content/popups/PopupKit.h"
#include "content/popups/PopupLook.h"
#include "content/tabs/SpecialTabLook.h"
#include "engine/assets/Templates.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace content::popups {
namespace {

using engine::GameObject;
using engine::UiFactory;

void BuildSpecialInformationPopup(GameObject& root) {
    // Both sprite sets are registered before the lookups below: the star comes from the HUD set,
    // the card from the special tab set.
    hud::RegisterHudSprites();
    tabs::RegisterSpecialTabSprites();
    SpecialInformationPopup& popup = root.AddComponent<SpecialInformationPopup>();
    GameObject& frame = MakeFrame(root, {860, 980});
    MakeTitle(frame, "Special Trees");
    MakeCloseButton(frame, {Callback<>(popup, &SpecialInformationPopup::OnCloseButtonClick), kSilent});

    MakeIcon(frame, hud::kSpecialIconSprite, {230, 230}, {-40, 230});
    engine::Image& card = UiFactory::MakeImage(frame, "Card", {120, 158}, engine::Color::White(),
                                               engine::Sprites::Find(tabs::kCardSprite), {130, 190});
    // The card is only a picture, so it must not catch taps.
    card.SetRaycastTarget(false);
    card.transform().SetLocalRotation(-12.0f);

    MakeBodyText(frame, "Collect every piece of a special tree's card to plant it for free.", {0, 30}, {720, 170});
    MakeBodyText(frame, "Win cards on the Lucky Spin. Special trees earn more than others.", {0, -150}, {720, 230});
    MakePrimaryButton(frame, "Spin Now", {0, -370}, {Callback<>(popup, &SpecialInformationPopup::OnSpinNowButtonClick)},
                      {520, 150}, "SpinNowButton");
}

}  // namespace

void RegisterSpecialInformationPopupTemplate(engine::Templates& templates) {
    // Hands over the builder function under the popup's path, not a finished popup.
    templates.Register(SpecialInformationPopup::kPath, engine::Prefab{"SpecialInformationPopup", BuildSpecialInformationPopup});
}

}  // namespace content::popups
