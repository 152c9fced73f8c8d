#pragma once
// TreeSprites: the painted pictures of trees — the picture a tree rig bends and its glow, the tab
// icon of every growth step, the card of every species — and the two small pictures all tree rigs
// share (the shadow at the foot and the sparkle of the glow). Registered with the engine's sprites;
// each is painted the first time it is asked for.

#include <string>
#include <string_view>

#include "content/looks/TreeLook.h"

namespace content::looks {

inline constexpr std::string_view kTreeShadowSprite = "TreeShadow";
inline constexpr std::string_view kTreeSparkleSprite = "TreeSparkle";

// Picture texels per canvas unit: half, the density of a 540-pixel-wide phone frame.
inline constexpr float kTreeTexelsPerUnit = 0.5f;

void RegisterSharedTreeSprites();
void RegisterTreeBody(const std::string& name, const TreeLook& look, int step);
// The tree's outline, blurred and white, kTreeGlowMargin units wider than the body on every side
// and empty inside it: tinted and drawn behind the body it makes the tree shine.
void RegisterTreeGlow(const std::string& name, const TreeLook& look, int step);
inline constexpr float kTreeGlowMargin = 14.0f;
// A square icon (kTreeIconSize pixels) of the tree at `step`, standing on a soft shadow.
void RegisterTreeIcon(const std::string& name, const TreeLook& look, int step);
// A portrait card of the grown tree in a frame (gold for special and gift trees).
void RegisterTreeCard(const std::string& name, const TreeLook& look);

inline constexpr int kTreeIconSize = 128;
inline constexpr int kTreeCardWidth = 200;
inline constexpr int kTreeCardHeight = 260;

}  // namespace content::looks
