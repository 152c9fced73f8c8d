#pragma once
// The scene pieces of moving trees: the mover on the board's canvas, the long-press fill, the
// tree-box button's behaviour on the HUD's box button, and the box panel with its row template.

#include "engine/core/GameObject.h"

class BoardView;
class Menu;

namespace content::board {

// `canvas` is the root canvas the board and the HUD live on; `hudRoot` the HUD's stretched object
// (the box button is already on it, through the menu).
void BuildTreeMover(engine::GameObject& canvas, engine::GameObject& hudRoot, BoardView& board, Menu& menu);
// The box panel's row template.
void BuildBoxTreeRow(engine::GameObject& root);

}  // namespace content::board
