#pragma once
// The look of the desktop ad network and device: what a player sees where a phone would show the
// publisher's ads, exit dialog and toasts. It is deliberately not the game's own look (an ad is
// someone else's content): a white card over a dark backdrop, an "Ad" badge, a sky-blue creative
// for a made-up garden puzzle, a countdown and progress bar, a close button, and a blue install
// pill; the banner is a white strip along the bottom edge.

#include "engine/render/Color.h"

namespace content::ads {

namespace palette {
inline constexpr engine::Color Backdrop = engine::Color::Bytes(10, 14, 22, 215);
inline constexpr engine::Color Card = engine::Color::Bytes(255, 255, 255);
inline constexpr engine::Color Sky = engine::Color::Bytes(92, 182, 240);
inline constexpr engine::Color SkyDeep = engine::Color::Bytes(58, 140, 214);
inline constexpr engine::Color Meadow = engine::Color::Bytes(126, 206, 92);
inline constexpr engine::Color Badge = engine::Color::Bytes(255, 196, 40);
inline constexpr engine::Color Install = engine::Color::Bytes(40, 120, 235);
inline constexpr engine::Color Ink = engine::Color::Bytes(40, 48, 60);
inline constexpr engine::Color SoftInk = engine::Color::Bytes(112, 122, 138);
inline constexpr engine::Color Track = engine::Color::Bytes(222, 228, 236);
inline constexpr engine::Color Progress = engine::Color::Bytes(72, 190, 96);
inline constexpr engine::Color Toast = engine::Color::Bytes(34, 38, 46, 230);
}  // namespace palette

// The card's texts.
inline constexpr const char* kAdAppName = "Petal Pop";
inline constexpr const char* kAdTagline = "Match blossoms, grow a garden, relax.";

}  // namespace content::ads
