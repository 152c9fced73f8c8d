#pragma once
// PopupKit: the pieces every popup template is built from, so that all dialogs of the game look like
// one family (see PopupLook.h). A template builder calls them on its root:
//
//   TreeGrownPopup& popup = root.AddComponent<TreeGrownPopup>();
//   engine::GameObject& frame = popups::MakeFrame(root, {860, 1020});
//   popups::MakeTitle(frame, "Tree Grown!");
//   popups::MakeCloseButton(frame);
//   engine::Text& amount = popups::MakeAmountText(frame, "+1.25k", {0, -60});
//   popups::MakePrimaryButton(frame, "Collect", {0, -380}, {Callback<>(popup, &TreeGrownPopup::Collect)});
//
// Sizes and positions are canvas units (the screen is 1920 high, about 1080 wide); positions are
// from the centre of the parent. Texts are not tap targets.
//
// Buttons: every kit button bounces (BaseButton). Its ButtonAction says what a tap does: when the
// tap is accepted (the bounce starts) it plays `sound`, one of the sound player's effect operations
// (the button sound unless told otherwise; kSilent when the action plays its own), and when the
// bounce has settled it runs `onClick`. So each accepted tap sounds exactly once. A refused tap
// (a bounce still running, clicks blocked) neither sounds nor acts. MakeCloseButton(frame) alone
// closes the Popup on the template's root with the button sound; popups with their own closing
// (their own sound, flags to clear) pass their handler as the close button's action instead.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Callback.h"
#include "framework/SoundManager.h"
#include "shell/BaseButton.h"

namespace content::popups {

// An effect operation of the sound player, played when a kit button's tap is accepted.
using KitSound = void (SoundManager::*)();
inline constexpr KitSound kSilent = nullptr;

struct ButtonAction {
    Callback<> onClick;                               // after the bounce; empty: nothing
    KitSound sound = &SoundManager::PlaySoundButton;  // at the accepted tap; kSilent: none
};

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
// The round close button on the frame's top-right corner ("CloseButton"). Without an action it
// closes the Popup on the template's root, with the button sound.
KitButton MakeCloseButton(engine::GameObject& frame);
KitButton MakeCloseButton(engine::GameObject& frame, ButtonAction action);
// Wide pill buttons: green for the main action, amber with a play icon for a rewarded video.
KitButton MakePrimaryButton(engine::GameObject& parent, std::string label, engine::Vector2 position,
                            ButtonAction action = {}, engine::Vector2 size = {600, 156},
                            std::string name = "PrimaryButton");
KitButton MakeVideoButton(engine::GameObject& parent, std::string label, engine::Vector2 position,
                          ButtonAction action = {}, engine::Vector2 size = {600, 156}, std::string name = "VideoButton");
// A big amount with a coin before it, in a recessed well ("Amount", its text "Amount/Value").
engine::Text& MakeAmountText(engine::GameObject& parent, std::string amount, engine::Vector2 position,
                             float width = 620, const char* iconSprite = nullptr);
// A wrapped line or two of explanation ("Body").
engine::Text& MakeBodyText(engine::GameObject& parent, std::string text, engine::Vector2 position,
                           engine::Vector2 size = {700, 130});
// A pill like the primary button in any tint, with an icon (a sprite name) before its label.
KitButton MakeIconPillButton(engine::GameObject& parent, std::string label, const char* iconSprite,
                             engine::Vector2 position, ButtonAction action, engine::Vector2 size, engine::Color tint,
                             std::string name);
// A bouncing button drawn by one sprite, for controls whose look is their state: an on/off switch
// (kSwitchOnSprite / kSwitchOffSprite, about 200 x 108) or a mode chip. The button's image is
// `button.gameObject()`'s Image; swap its sprite to show a new state.
KitButton MakeSpriteButton(engine::GameObject& parent, std::string name, const char* sprite, engine::Vector2 size,
                           engine::Vector2 position, ButtonAction action);
// An icon (a kit sprite name), on a warm glow when asked ("Icon", the glow "IconGlow").
engine::Image& MakeIcon(engine::GameObject& parent, const char* sprite, engine::Vector2 size, engine::Vector2 position,
                        bool glow = true);

}  // namespace content::popups
