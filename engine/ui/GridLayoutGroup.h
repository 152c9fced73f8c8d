#pragma once
// GridLayoutGroup: places its children in a grid of equal cells, each child sized to cellSize.
//
// - Cells fill rows first (startAxis Horizontal) or columns first (Vertical), from the startCorner.
// - constraint Flexible fits as many columns (rows first) or rows (columns first) as the rect's inner
//   size holds, at least one; FixedColumnCount and FixedRowCount fix that count to constraintCount.
// - The block of used cells is placed in the rect by childAlignment.
// - The grid's own sizes: width for the columns (√n columns preferred when flexible), height for the
//   rows those columns need, plus padding and spacing.

#include "engine/ui/LayoutGroup.h"

namespace engine {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup : public LayoutGroup {
public:
    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing;
    GridCorner startCorner = GridCorner::UpperLeft;
    GridAxis startAxis = GridAxis::Horizontal;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    LayoutSizes SizesOnAxis(int axis) const override;
    void LayOutAxis(int axis) override;

private:
    int CountThatFits(int axis) const;
};

}  // namespace engine
