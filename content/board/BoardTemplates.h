#pragma once
// The board's scene pieces, as a designer would lay them out in the editor: the row template (ground,
// four slots, the lock panel with its padlock, price and video buttons, the culling holder), the
// fillers, the pooled effect templates, the pools, the board's scroll view and the HUD's coin counter
// and level bar.

#include "engine/core/GameObject.h"

class BoardView;
class LevelView;
class MoneyView;

namespace content::board {

inline constexpr float kRowHeight = 400.0f;
inline constexpr float kHudHeight = 230.0f;
inline constexpr float kBottomHeight = 120.0f;

void BuildBoardRow(engine::GameObject& root);
// The top filler (a row high) and the soil strip below row 0.
void BuildBoardFiller(engine::GameObject& root);
void BuildBoardBottom(engine::GameObject& root);
// The effect pools ("Oxigen", "Bubble", "FxTap" and their tutorial twins, the three particle
// effects, the bugs) and their templates on the pool manager (made when the scene has none). With
// `under` (the board's canvas, right after the board view) they draw over the board but under what
// the canvas adds later (HUD, tab panels); without it, on a canvas of their own over everything.
void BuildBoardEffects(engine::World& world, engine::GameObject* under = nullptr);
// The scrolling board under `canvas`, from `topInset` below the canvas's top edge (under the HUD's
// bar) down to `bottomInset` above its bottom edge (the game scene's tab bar stands there).
BoardView& BuildBoardView(engine::GameObject& canvas, float topInset = kHudHeight - 30.0f, float bottomInset = 0.0f);
// The HUD's top bar: the coin counter and the level bar.
void BuildBoardHud(engine::GameObject& canvas);

}  // namespace content::board
