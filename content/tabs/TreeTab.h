#pragma once
// The tree tab's list inside the tree panel of the tab bar: a masked scroll view, its row template
// (icon, name, level, income, the main button, x10 and the video-unlock button) and its
// TreeViewManager. The game scene builds one; the planting manager sits next to it.

#include "engine/core/GameObject.h"

namespace content::tabs {

// Builds the list into `panelBody` (the panel's content area) and returns its manager's object.
engine::GameObject& BuildTreeTab(engine::GameObject& panelBody);

}  // namespace content::tabs
