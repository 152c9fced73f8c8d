#pragma once
// The bird and its gift box, drawn as rigs (registered once per process):
// - "Bird": a plump sky-blue bird in profile, facing +x (mirror it to fly leftwards). "fly" (0.42 s,
//   looping): the wings beat and the body bobs against them; "tap" (0.24 s, looping): startled, wide
//   eyes, a frantic beat and loose feathers tumbling off.
// - "GiftBox": a red present with a golden ribbon. "fall" (1.2 s, looping): it sways under a little
//   striped parachute; "open" (1 s, once): it squashes and shakes, the lid pops off and spins away
//   and golden rays burst out behind it; the event "particle" marks the pop (0.35 s).
// Both are about 220 rig units wide; a rig unit is a canvas unit under a canvas.

namespace content::features {

inline constexpr const char* kBirdRig = "Bird";
inline constexpr const char* kBirdFlyAnimation = "fly";
inline constexpr const char* kBirdTapAnimation = "tap";
inline constexpr const char* kGiftBoxRig = "GiftBox";
inline constexpr const char* kGiftFallAnimation = "fall";
inline constexpr const char* kGiftOpenAnimation = "open";
inline constexpr float kGiftPopSeconds = 0.35f;

void RegisterBirdLooks();

}  // namespace content::features
