#pragma once
// LinearLayoutGroup: places its children in one row (HorizontalLayoutGroup) or one column
// (VerticalLayoutGroup), in child order, `spacing` apart, inside the padding.
//
// Along the row (the main axis):
// - Each child gets a cell between its min and preferred size: all preferred when the rect has room
//   for every preferred size, all min when it has room only for those, in proportion between.
//   Room beyond every preferred size goes to the children with flexible size, in proportion to it;
//   when none is flexible, the row as a whole is placed by childAlignment.
// Across the row: each child's cell is the rect's inner size, clamped to [min, preferred] (to
// [min, inner size] for a flexible child), placed by childAlignment.
// - childControlWidth/Height: the group sets the child's size to its cell on that axis. Otherwise
//   the child keeps its size (which then counts as its min and preferred size) and is placed in its
//   cell by childAlignment.
// - childForceExpandWidth/Height: every child counts as flexible (at least 1) on that axis.
//
// The group's own sizes: along the row, the sum of the children's sizes plus spacing and padding;
// across it, the largest child's plus padding.

#include "engine/ui/LayoutGroup.h"

namespace engine {

class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    LayoutSizes SizesOnAxis(int axis) const override;
    void LayOutAxis(int axis) override;

protected:
    explicit LinearLayoutGroup(int mainAxis) : mainAxis_(mainAxis) {}

private:
    LayoutSizes ChildSizes(const RectTransform& child, int axis) const;
    bool ControlsSize(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
    bool ForcesExpand(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }
    void LayOutAcross(int axis, const std::vector<RectTransform*>& children);
    void LayOutAlong(int axis, const std::vector<RectTransform*>& children);

    int mainAxis_;
};

}  // namespace engine
