#pragma once
// TreeRig: the skeletal rig of one tree species at one growth step ("Tree_<Name>_<step>"). The tree
// is one painted picture bent by the animations, so a board full of trees stays cheap to draw: a
// soft shadow, the tree as a stack of twelve upright strips, and only while it glows a shining
// outline and three sparkles.
//
// Rig space: canvas units, y up, the trunk's foot at the origin. Put the skeleton's object where
// the tree stands; kTreeFootInView is the foot's height in a slot's tree view that makes the
// catalogue's floating-amount heights (-50 for a sapling up to 110 for a grand tree) start in the
// crown. A grand tree is about 280 units tall and up to 270 wide.
//
// Animations (the names a tree view plays):
// - "idle" (loops, 2.6 s): a gentle sway, out of step from rig to rig and across the board (the
//   phase follows the rig and the tree's x, never its height, so a scrolling board sways calmly).
// - "buffed" (loops, 1.3 s): a livelier sway, a soft pulse of size and the glow — a shining
//   outline in the species' glow colour round the tree and sparkles rising through its crown.
//   Looped, the glow stays on and breathes; played once (the level-up flourish), it swells and
//   fades within the pass. Mixing to or from it fades the glow with the mix.
// - "tap mix" (once, 0.35 s, meant for track 1 over either loop): a squash and stretch from the foot
//   that settles back to the rest pose, so a finished entry can stay on the track.
// Skins: "default"; "glow" keeps the glow on whatever plays (for trees that should shine without
// the boost animation).
// The skeleton's colour tints everything it draws, alpha included.

#include <string>

#include "content/looks/TreeLook.h"
#include "engine/anim/RigData.h"

namespace content::looks {

inline constexpr const char* kIdleAnimation = "idle";
inline constexpr const char* kBuffedAnimation = "buffed";
inline constexpr const char* kTapAnimation = "tap mix";
inline constexpr float kIdleDuration = 2.6f;
inline constexpr float kBuffedDuration = 1.3f;
inline constexpr float kTapDuration = 0.35f;
inline constexpr const char* kDefaultSkin = "default";
inline constexpr const char* kGlowSkin = "glow";

inline constexpr float kTreeFootInView = -130.0f;

// The rig; `bodySprite` names the painted picture of the tree at this step, `glowSprite` its glow.
engine::RigData MakeTreeRig(const TreeLook& look, int step, std::string rigName, std::string bodySprite,
                            std::string glowSprite);

}  // namespace content::looks
