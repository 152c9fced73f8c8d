/*
 * Computes how much room a grid asks for and then places its children in equal cells. SizesOnAxis
 * reports the sizes for one axis; LayOutAxis gives the children their cell size on axis 0 and
 * their final positions on axis 1. Flexible grids go through CountThatFits, which reads the
 * current rect, so the width has to be settled before the height is asked for or the cells are
 * placed.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

float On(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }

int CeilDiv(int a, int b) { return b <= 0 ? a : (a + b - 1) / b; }

}  // namespace

int GridLayoutGroup::CountThatFits(int axis) const {
    const float step = On(cellSize, axis) + On(spacing, axis);
    if (step <= 0.0f) return INT_MAX;
    const RectTransform* rect = rectTransform();
    const float size = rect != nullptr ? On(rect->rect().size(), axis) : 0.0f;
    // A line of n cells takes n steps less one spacing, so one spacing is added back before
    // dividing; 0.001 absorbs rounding on an exact fit. A width of 320 without padding, with cells
    // of 100 and spacing 10, gives 330.001 / 110, so 3 columns.
    const float fits = std::floor((size - PaddingOn(axis) + On(spacing, axis) + 0.001f) / step);
    return std::max(1, static_cast<int>(fits));
}

LayoutSizes GridLayoutGroup::SizesOnAxis(int axis) const {
    const int count = static_cast<int>(LayoutChildren().size());
    const int fixed = std::max(1, constraintCount);
    int minCells = 1;
    int preferredCells = 1;
    if (axis == 0) {
        if (constraint == GridConstraint::FixedColumnCount) {
            minCells = preferredCells = fixed;
        } else if (constraint == GridConstraint::FixedRowCount) {
            minCells = preferredCells = CeilDiv(count, fixed);
        } else {
            // A flexible grid prefers a roughly square block: 7 children give ceil(2.65) = 3
            // columns, while the minimum stays at 1.
            preferredCells = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
        }
    } else {
        if (constraint == GridConstraint::FixedColumnCount) {
            minCells = CeilDiv(count, fixed);
        } else if (constraint == GridConstraint::FixedRowCount) {
            minCells = fixed;
        } else {
            minCells = CeilDiv(count, CountThatFits(0));
        }
        preferredCells = minCells;
    }
    const float step = On(cellSize, axis) + On(spacing, axis);
    const auto extent = [&](int cells) {
        // No spacing follows the last cell: 3 cells of 100 with spacing 10 and no padding come to
        // 330 - 10 = 320.
        return PaddingOn(axis) + step * static_cast<float>(cells) - On(spacing, axis);
    };
    return {extent(minCells), std::max(extent(minCells), extent(preferredCells)), 0.0f};
}

void GridLayoutGroup::LayOutAxis(int axis) {
    const RectTransform* rect = rectTransform();
    if (rect == nullptr) return;
    const std::vector<RectTransform*> children = LayoutChildren();
    // The horizontal pass sizes the cells (so that children lay out their own insides at the right
    // width); the vertical pass places them.
    if (axis == 0) {
        for (RectTransform* child : children) {
            PlaceChild(*child, 0, 0.0f, cellSize.x);
            PlaceChild(*child, 1, 0.0f, cellSize.y);
        }
        return;
    }
    const int count = static_cast<int>(children.size());
    if (count == 0) return;
    const int fixed = std::max(1, constraintCount);
    int columns = CountThatFits(0);
    int rows = CountThatFits(1);
    if (constraint == GridConstraint::FixedColumnCount) {
        columns = fixed;
        rows = CeilDiv(count, columns);
    } else if (constraint == GridConstraint::FixedRowCount) {
        rows = fixed;
        columns = CeilDiv(count, rows);
    }
    const bool rowsFirst = startAxis == GridAxis::Horizontal;
    const int perLine = rowsFirst ? columns : rows;
    int usedColumns = 0;
    int usedRows = 0;
    if (rowsFirst) {
        // Only tracks in use count towards the aligned block: 2 children with room for 5 columns
        // make a block of 2 columns and 1 row.
        usedColumns = std::clamp(columns, 1, count);
        usedRows = std::clamp(rows, 1, CeilDiv(count, perLine));
    } else {
        usedRows = std::clamp(rows, 1, count);
        usedColumns = std::clamp(columns, 1, CeilDiv(count, perLine));
    }
    const Vector2 required{static_cast<float>(usedColumns) * cellSize.x + static_cast<float>(usedColumns - 1) * spacing.x,
                           static_cast<float>(usedRows) * cellSize.y + static_cast<float>(usedRows - 1) * spacing.y};
    const Vector2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
    const bool fromRight = startCorner == GridCorner::UpperRight || startCorner == GridCorner::LowerRight;
    const bool fromBottom = startCorner == GridCorner::LowerLeft || startCorner == GridCorner::LowerRight;
    for (int i = 0; i < count; ++i) {
        // With 3 cells per line, child 5 lands in column 2, row 1 when rows fill first, and in
        // column 1, row 2 when columns do.
        int column = rowsFirst ? i % perLine : i / perLine;
        int row = rowsFirst ? i / perLine : i % perLine;
        // Mirrored within the used block: of 3 used columns, column 0 becomes column 2, so a short
        // last row sits at the right.
        if (fromRight) column = usedColumns - 1 - column;
        if (fromBottom) row = usedRows - 1 - row;
        RectTransform& child = *children[static_cast<size_t>(i)];
        PlaceChild(child, 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(column), cellSize.x);
        PlaceChild(child, 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(row), cellSize.y);
    }
}

}  // namespace engine
