#pragma once
// The special-tree tab's list inside the special panel of the tab bar: a masked scroll view, its row
// template (icon, name, level or seed line, income, the card count and what unlocks the species, the
// main button with its information button, x10, the skip video and the maximum-level badge) and its
// SpecialTreeViewManager. The game scene builds one.

#include "engine/core/GameObject.h"

namespace content::tabs {

// Builds the list into `panelBody` (the panel's content area) and returns its manager's object.
engine::GameObject& BuildSpecialTreeTab(engine::GameObject& panelBody);

}  // namespace content::tabs
