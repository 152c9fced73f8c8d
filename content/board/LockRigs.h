#pragma once
// The rigs of a row's padlock and of the level-up button's flourish.
//
// Padlock ("Board_Lock", origin at the lock's centre, 104 x 130 units):
//   "idle"  2.4 s loop: the lock hangs and sways a little, a glint runs over its body now and then
//   "open"  0.9 s once: a shake, the shackle springs up and swings aside, then the lock drops, spins
//           and fades while a ring of golden rays bursts from where it hung; the last pose draws
//           nothing, so a finished opening leaves no lock behind
// Level-up flourish ("Hud_LevelUp", origin at the button's centre; `kLevelUpHalfSize` is the half
// size of the button it rings):
//   "level up"  1.6 s loop: a breathing golden halo and sparkles running round the button's rim
// Registered once per process with the board's looks.

#include <vector>

#include "engine/anim/RigData.h"
#include "engine/core/Math.h"

namespace content::board {

inline constexpr const char* kLockRig = "Board_Lock";
inline constexpr const char* kLevelUpRig = "Hud_LevelUp";
inline constexpr const char* kPadlockBodySprite = "Board/PadlockBody";
inline constexpr const char* kPadlockShackleSprite = "Board/PadlockShackle";
inline constexpr engine::Vector2 kPadlockSize{104, 130};
inline constexpr engine::Vector2 kLevelUpHalfSize{160, 48};

void RegisterLockRigs();
// A rig from its name, animations and drawing function (shared by the board's rigs).
engine::RigData MakeRig(const char* name, std::vector<engine::RigAnimation> animations, engine::RigData::DrawFunction draw);

}  // namespace content::board
