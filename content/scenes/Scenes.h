#pragma once
// The game's three scenes, built in code as a designer would lay them out in the editor:
// - the first scene (kFirstScene): the services kept alive for the whole run, in the order the game
//   needs them (the tuning first), the move of older saves, and the loading overlay that then loads
//   the title screen;
// - "HomeScene": the painted, animated title and the play button;
// - "GameScene": the game itself — the HUD, the tab bar and its panels, the tutorial group, the
//   popup canvas and the place where the board goes.
// Also the template "Popups/ExitPopup" and the saving overlay.

#include "engine/core/GameObject.h"

namespace engine {
class World;
}

namespace content {

inline constexpr const char* kHomeSceneName = "HomeScene";
inline constexpr const char* kGameSceneName = "GameScene";
inline constexpr const char* kExitPopupPath = "Popups/ExitPopup";

void BuildFirstScene(engine::World& world);
void BuildHomeScene(engine::World& world);
void BuildGameScene(engine::World& world);
void BuildExitPopup(engine::GameObject& root);

void RegisterScenes(engine::World& world);

}  // namespace content
