#pragma once
// The tutorial's sprites (painted in TutorialSprites.cpp) and its colours.

#include "engine/render/Color.h"

namespace content::tutorial {

inline constexpr const char* kHandSprite = "Tutorial/Hand";      // a pointing glove, fingertip at the top
inline constexpr const char* kBubbleSprite = "Tutorial/Bubble";  // nine-slice speech box
inline constexpr const char* kRingSprite = "Tutorial/Ring";      // soft glowing ring, white: tint it

inline constexpr engine::Color kDim = engine::Color(0.03f, 0.07f, 0.03f, 0.78431374f);
inline constexpr engine::Color kLightDim = engine::Color(0.03f, 0.07f, 0.03f, 0.35f);

void RegisterTutorialSprites();

}  // namespace content::tutorial
