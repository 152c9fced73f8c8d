#pragma once
// The look every popup of the game shares: a cream card with a leaf-green rim and a soft shadow, a
// green title ribbon, a round coral close button, pill buttons (green for the main action, amber for
// a rewarded video) and big, warm-brown amounts. The sprites are painted at start-up by recipes.

#include "engine/render/Color.h"

namespace content::popups {

namespace palette {
inline constexpr engine::Color Cream = engine::Color::Bytes(255, 247, 226);
inline constexpr engine::Color CreamShade = engine::Color::Bytes(250, 232, 196);
inline constexpr engine::Color Rim = engine::Color::Bytes(78, 142, 46);
inline constexpr engine::Color RibbonTop = engine::Color::Bytes(128, 198, 72);
inline constexpr engine::Color RibbonBottom = engine::Color::Bytes(94, 170, 52);
inline constexpr engine::Color RibbonLip = engine::Color::Bytes(58, 112, 32);
inline constexpr engine::Color PrimaryButton = engine::Color::Bytes(118, 196, 64);
inline constexpr engine::Color VideoButton = engine::Color::Bytes(255, 178, 46);
inline constexpr engine::Color Coral = engine::Color::Bytes(240, 104, 76);
inline constexpr engine::Color CoralLip = engine::Color::Bytes(184, 62, 44);
inline constexpr engine::Color Ink = engine::Color::Bytes(104, 64, 36);        // body and amount text
inline constexpr engine::Color SoftInk = engine::Color::Bytes(150, 110, 72);
inline constexpr engine::Color LabelShadow = engine::Color::Bytes(40, 80, 20, 150);
inline constexpr engine::Color Gold = engine::Color::Bytes(250, 198, 52);
inline constexpr engine::Color GoldRim = engine::Color::Bytes(214, 146, 26);
inline constexpr engine::Color Glow = engine::Color::Bytes(255, 232, 140);
inline constexpr engine::Color SwitchOff = engine::Color::Bytes(196, 184, 166);
}  // namespace palette

// Sprite names.
inline constexpr const char* kFrameSprite = "PopupKit/Frame";      // nine-slice card
inline constexpr const char* kShadowSprite = "PopupKit/Shadow";    // nine-slice soft shadow
inline constexpr const char* kRibbonSprite = "PopupKit/Ribbon";    // nine-slice title ribbon
inline constexpr const char* kRibbonTailSprite = "PopupKit/RibbonTail";  // folded end, left; mirror it
inline constexpr const char* kButtonSprite = "PopupKit/Button";    // nine-slice pill, grey: tint it
inline constexpr const char* kInsetSprite = "PopupKit/Inset";      // nine-slice recessed well
inline constexpr const char* kCloseSprite = "PopupKit/Close";      // round close button with its cross
inline constexpr const char* kGlowSprite = "PopupKit/Glow";        // soft round halo, white: tint it
inline constexpr const char* kLeafSprite = "PopupKit/Leaf";
inline constexpr const char* kCoinSprite = "PopupKit/Coin";
inline constexpr const char* kPlayVideoSprite = "PopupKit/PlayVideo";
inline constexpr const char* kSwitchOnSprite = "PopupKit/SwitchOn";    // green track, knob right
inline constexpr const char* kSwitchOffSprite = "PopupKit/SwitchOff";  // grey track, knob left

// Registers the kit's sprites with engine::Sprites (painted on first use; later calls do nothing).
void RegisterPopupKitSprites();

}  // namespace content::popups
