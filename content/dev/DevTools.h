#pragma once
// The developer test tools as the scenes carry them. The first scene always has the test control
// (switches off, log on) and a hidden frame counter; with the program's --dev both are on, and the
// game scene's test canvas (its TEST button, F9) opens the cheat panel: coins, levels to add,
// one-second planting, special trees, the daily-reward and reminder switches, the away-earnings
// delay, the tuning log and the board switch. W and S scroll the board, R reloads the scene.

#include "engine/core/GameObject.h"

namespace engine {
class ScrollRect;
class World;
}  // namespace engine

namespace content::dev {

// Before the analytics facade and the ad manager, which read the switches when they start.
void BuildBootDevTools(engine::World& world);
// The game scene's test canvas, hidden unless the test-all switch is on.
void BuildGameDevTools(engine::World& world, engine::GameObject& board, engine::ScrollRect& boardScroll);

}  // namespace content::dev
