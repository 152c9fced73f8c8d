#pragma once
// PopupKit: the pieces every popup template is built from, so that all dialogs of the game look like
// one family (see PopupLook.h). A template builder calls them on its root:
//
//   root.AddComponent<TreeGrownPopup>();
//   engine::GameObject& frame = popups::MakeFrame(root, {860, 1020});
//   popups::MakeTitle(frame, "Tree Grown!");
//   popups::MakeCloseButton(frame);
//   engine::Text& amount = popups::MakeAmountText(frame, "+1.25k", {0, -60});
//   popups::KitButton claim = popups::MakePrimaryButton(frame, "Collect", {0, -380});
//   claim.bounce.completedAnimCallback.AddSceneListener([...] { ... });
//
// Sizes and positions are canvas units (the screen is 1920 high, about 1080 wide); positions are
// from the centre of the parent. Every kit button bounces (BaseButton) and plays the button sound
// when a tap is accepted, then runs the listeners of its bounce's completedAnimCallback; the close
// button's action is to close the Popup on the template's root. Texts are not tap targets.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/BaseButton.h"

namespace content::popups {

struct KitButton {
    engine::Button& button;
    BaseButton& bounce;
    engine::Text* label;  // nullptr for the close button
};

// Stretches the template's root over the screen and puts the card (named "Frame") on it, with its
// shadow behind. Content goes under the returned frame.
engine::GameObject& MakeFrame(engine::GameObject& root, engine::Vector2 size, engine::Vector2 position = {0, 40});
// The title ribbon across the frame's top edge ("Ribbon", its text "Ribbon/Title").
engine::Text& MakeTitle(engine::GameObject& frame, std::string title);
// The round close button on the frame's top-right corner ("CloseButton").
KitButton MakeCloseButton(engine::GameObject& frame);
// Wide pill buttons: green for the main action, amber with a play icon for a rewarded video.
KitButton MakePrimaryButton(engine::GameObject& parent, std::string label, engine::Vector2 position,
                            engine::Vector2 size = {600, 156}, std::string name = "PrimaryButton");
KitButton MakeVideoButton(engine::GameObject& parent, std::string label, engine::Vector2 position,
                          engine::Vector2 size = {600, 156}, std::string name = "VideoButton");
// A big amount with a coin before it, in a recessed well ("Amount", its text "Amount/Value").
engine::Text& MakeAmountText(engine::GameObject& parent, std::string amount, engine::Vector2 position,
                             float width = 620, const char* iconSprite = nullptr);
// A wrapped line or two of explanation ("Body").
engine::Text& MakeBodyText(engine::GameObject& parent, std::string text, engine::Vector2 position,
                           engine::Vector2 size = {700, 130});
// An icon (a kit sprite name), on a warm glow when asked ("Icon", the glow "IconGlow").
engine::Image& MakeIcon(engine::GameObject& parent, const char* sprite, engine::Vector2 size, engine::Vector2 position,
                        bool glow = true);

}  // namespace content::popups
