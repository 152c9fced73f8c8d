#pragma once
// The game scene's HUD, laid out as in the editor:
// - the top banner ("TopBanner"): the coin counter ("CoinCounter": icon and text, where reward coins
//   fly to and where the coin view goes), the level bar ("LevelBar": fill, level text and the
//   level-up place, where the level view goes), the move-trees and settings buttons;
// - the bottom tab bar ("TabBar"): four tile buttons with icons, active and inactive looks and red
//   badges, and the sliding container of the four panels with their close button;
// - the move-trees controls: the drag-and-drop hint (above the screen), the done button (below it)
//   and the tree box button (scaled to nothing).
// Each builder wires the shell component it belongs to.

#include "engine/core/GameObject.h"

class Menu;
class NotificationCenter;
class Tab;

namespace content::hud {

// The top banner's bar and how far down from the canvas's top edge its lower edge reaches, and the
// tab bar's height over the canvas's bottom edge: the board fills what lies between the two.
inline constexpr float kTopBannerHeight = 176.0f;
inline constexpr float kTopBannerReach = kTopBannerHeight - 14.0f;
inline constexpr float kTabBarHeight = 236.0f;

// The banner under `canvas`; fills the menu's banner fields.
void BuildTopBanner(engine::GameObject& canvas, Menu& menu);
// The tab bar under `canvas`, its Tab, and the badges into `badges`.
Tab& BuildTabBar(engine::GameObject& canvas, NotificationCenter& badges);
// The move-trees mode controls under `canvas`; fills the menu's fields.
void BuildMoveTreesControls(engine::GameObject& canvas, Menu& menu);

}  // namespace content::hud
