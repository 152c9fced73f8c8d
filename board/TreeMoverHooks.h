#pragma once
// TreeMoverHooks: the hand-off from a planted-tree view to move-trees mode, the long-press focus
// and the tree box. The mover's owner implements it and registers through Seam<TreeMoverHooks>;
// without it move-trees mode is off, no long press shows and nothing goes into the box.
//
// - IsMoveMode(): move-trees mode is on (taps on trees are ignored meanwhile).
// - LongPressShow(view, worldX, worldY), LongPressHide(): the long-press focus on a grown tree.
// - BeginDrag / Drag / EndDrag(view, worldPoint): a grown tree dragged in move-trees mode.
// - BoxButtonShowing(): the finger is over the enlarged tree-box button.
// - PushToBox(view): the view's tree goes into the box (the model side of it).

#include "engine/core/Math.h"

class PlantTreeView;

class TreeMoverHooks {
public:
    virtual ~TreeMoverHooks() = default;
    virtual bool IsMoveMode() const = 0;
    virtual void LongPressShow(PlantTreeView& view, float worldX, float worldY) = 0;
    virtual void LongPressHide() = 0;
    virtual void BeginDrag(PlantTreeView& view, engine::Vector3 worldPoint) = 0;
    virtual void Drag(PlantTreeView& view, engine::Vector3 worldPoint) = 0;
    virtual void EndDrag(PlantTreeView& view) = 0;
    virtual bool BoxButtonShowing() const = 0;
    virtual void PushToBox(PlantTreeView& view) = 0;
};
