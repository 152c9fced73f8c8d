#pragma once
// The game scene's backdrop, laid out as a designer would in the editor: behind the board a sky
// gradient (GradientController), the day art (sun, drifting clouds, green hills) and the night art
// (moon, stars, dim clouds, blue hills) switched by a BackgroundController, each with its hill strip
// following the board's scroll view (BackGroundItem); over the board, under the HUD, a shade that
// turns the ground moonlit by night (NightShade). Every piece starts in the stored theme's look.
// Nothing in it catches taps.

#include "engine/core/GameObject.h"

class BackGroundItem;

namespace content::looks {

struct BackdropParts {
    engine::GameObject* root = nullptr;  // the behind-the-board part, a child of the canvas
    BackGroundItem* dayHills = nullptr;
    BackGroundItem* nightHills = nullptr;
};

// Builds the part behind the board under `canvas`; build it before the board so it draws first.
BackdropParts BuildBackdrop(engine::GameObject& canvas);
// Builds the shade over the board's area under `canvas`; build it after the board, before the HUD.
void BuildBoardShade(engine::GameObject& canvas, float hudHeight);
// The board's top filler: see-through, so the sky and the hills show above the highest row.
void BuildSkyWindow(engine::GameObject& root);

}  // namespace content::looks
