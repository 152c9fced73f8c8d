/*
 * Lays children out in a line by giving each one a cell on each axis, then sizing the child to the
 * cell or aligning it inside. ChildSizes supplies the min, preferred and flexible numbers both for
 * the group's own size and for the placement, so the two agree. LayOutAxis picks the routine: the
 * main axis shares the rect's length among the children, while the other axis treats each child on
 * its own.
 */
#include "engine/ui/LinearLayoutGroup.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

float On(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

LayoutSizes LinearLayoutGroup::ChildSizes(const RectTransform& child, int axis) const {
    LayoutSizes sizes;
    if (ControlsSize(axis)) {
        sizes = SizesOf(child, axis);
    } else {
        const float size = On(child.rect().size(), axis);
        sizes = {size, size, 0.0f};
    }
    // Raises the weight to 1 but keeps a larger one, so a child with flexible 3 still gets three
    // times the share of a plain child.
    if (ForcesExpand(axis)) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

LayoutSizes LinearLayoutGroup::SizesOnAxis(int axis) const {
    const float pad = PaddingOn(axis);
    LayoutSizes total{pad, pad, 0.0f};
    const std::vector<RectTransform*> children = LayoutChildren();
    for (const RectTransform* child : children) {
        const LayoutSizes sizes = ChildSizes(*child, axis);
        if (axis != mainAxis_) {
            total.min = std::max(total.min, sizes.min + pad);
            total.preferred = std::max(total.preferred, sizes.preferred + pad);
            total.flexible = std::max(total.flexible, sizes.flexible);
        } else {
            total.min += sizes.min + spacing;
            total.preferred += sizes.preferred + spacing;
            total.flexible += sizes.flexible;
        }
    }
    // The loop adds a gap after each child, the last included, so one is taken back. Children of
    // 50 and 70 with spacing 10 and padding 5 + 5 total 10 + 60 + 80 - 10 = 140. An empty group is
    // just its padding.
    if (axis == mainAxis_ && !children.empty()) {
        total.min -= spacing;
        total.preferred -= spacing;
    }
    total.preferred = std::max(total.preferred, total.min);
    return total;
}

void LinearLayoutGroup::LayOutAxis(int axis) {
    // LayOutAlong and LayOutAcross dereference rectTransform() without checking it.
    if (rectTransform() == nullptr) return;
    const std::vector<RectTransform*> children = LayoutChildren();
    if (axis == mainAxis_) {
        LayOutAlong(axis, children);
    } else {
        LayOutAcross(axis, children);
    }
}

void LinearLayoutGroup::LayOutAcross(int axis, const std::vector<RectTransform*>& children) {
    const float size = On(rectTransform()->rect().size(), axis);
    const float inner = size - PaddingOn(axis);
    for (RectTransform* child : children) {
        const LayoutSizes sizes = ChildSizes(*child, axis);
        // The inner std::max keeps the upper bound from falling below the lower, which std::clamp
        // requires. With inner 100, min 20 and preferred 60 the cell is 60, or 100 if flexible; a
        // min of 120 gives 120 and overflows the rect.
        const float cell = std::clamp(inner, sizes.min, std::max(sizes.min, sizes.flexible > 0.0f ? size : sizes.preferred));
        const float start = StartOffset(axis, cell);
        if (ControlsSize(axis)) {
            PlaceChild(*child, axis, start, cell);
        } else {
            const float inCell = (cell - On(child->rect().size(), axis)) * AlignmentOn(axis);
            PlaceChild(*child, axis, start + inCell);
        }
    }
}

void LinearLayoutGroup::LayOutAlong(int axis, const std::vector<RectTransform*>& children) {
    const float size = On(rectTransform()->rect().size(), axis);
    const LayoutSizes total = SizesOnAxis(axis);
    float position = axis == 0 ? padding.left : padding.top;
    float perFlexible = 0.0f;
    const float surplus = size - total.preferred;
    if (surplus > 0.0f) {
        if (total.flexible == 0.0f) {
            // StartOffset adds the padding itself, so it is taken out of the total here.
            position = StartOffset(axis, total.preferred - PaddingOn(axis));
        } else {
            // Surplus 80 over weights 1 and 3 is 20 per unit, so the children grow by 20 and 60.
            perFlexible = surplus / total.flexible;
        }
    }
    float minToPreferred = 0.0f;
    // Size 100 between min 80 and preferred 120 gives 0.5, so each child gets half of its own
    // range. The clamp holds 0 when even the mins do not fit, and the row then runs past the end.
    // Equal totals skip the division by zero.
    if (total.min != total.preferred) minToPreferred = std::clamp((size - total.min) / (total.preferred - total.min), 0.0f, 1.0f);

    for (RectTransform* child : children) {
        const LayoutSizes sizes = ChildSizes(*child, axis);
        const float cell = sizes.min + (sizes.preferred - sizes.min) * minToPreferred + sizes.flexible * perFlexible;
        if (ControlsSize(axis)) {
            PlaceChild(*child, axis, position, cell);
        } else {
            const float inCell = (cell - On(child->rect().size(), axis)) * AlignmentOn(axis);
            PlaceChild(*child, axis, position + inCell);
        }
        position += cell + spacing;
    }
}

}  // namespace engine
