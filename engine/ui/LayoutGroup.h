#pragma once
// LayoutGroup: the base of the components that place their children (HorizontalLayoutGroup,
// VerticalLayoutGroup, GridLayoutGroup), and the layout pass they share with ContentSizeFitter.
//
// When layout happens: in LateUpdate. Every layout group or content size fitter with no layout
// component (enabled, active) above it is a layout root; in its LateUpdate it lays out its whole
// subtree at once: first every width, top-down, then every height, top-down (a text's preferred
// height depends on its width). So what the frame draws is laid out, whatever order the components
// were made in. Code that needs the result at once calls LayoutGroup::Rebuild(rect).
//
// Sizes: each object that takes part in a layout has, on each axis, a min, preferred and flexible
// size: a LayoutElement's values where set, else those of a layout group on the object (from its
// children), else a Text's preferred size, else an Image's sprite size, else 0.
//
// Children that take part: active, with a RectTransform, without a LayoutElement set to
// ignoreLayout. A placed child gets anchors (0, 1) (its parent's top-left) and the position, and when
// the group controls its size, the size, the group gave it.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Text.h"

namespace engine {

class RectTransform;

struct Padding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

struct LayoutSizes {
    float min = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f;
};

class LayoutGroup : public Component {
public:
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // This group's own sizes on an axis (0 horizontal, 1 vertical), from its children.
    virtual LayoutSizes SizesOnAxis(int axis) const = 0;
    // Places the children along one axis in this object's rect.
    virtual void LayOutAxis(int axis) = 0;

    // Lays out everything under `root` (root included) now.
    static void Rebuild(RectTransform& root);
    // The min, preferred and flexible size of any object on an axis (see above).
    static LayoutSizes SizesOf(const RectTransform& rect, int axis);
    // No enabled layout component on any active ancestor.
    static bool IsLayoutRoot(const Component& component);

    void LateUpdate() override;

protected:
    RectTransform* rectTransform() const;
    std::vector<RectTransform*> LayoutChildren() const;
    float PaddingOn(int axis) const { return axis == 0 ? padding.left + padding.right : padding.top + padding.bottom; }
    float AlignmentOn(int axis) const;
    // Where a block of `required` units (padding excluded) starts on an axis, after the leading padding
    // and the share of the spare room the alignment gives.
    float StartOffset(int axis, float required) const;
    // Puts the child at `position` units from this rect's left (axis 0) or top (axis 1) edge, with
    // `size` when given.
    static void PlaceChild(RectTransform& child, int axis, float position, float size);
    static void PlaceChild(RectTransform& child, int axis, float position);
};

}  // namespace engine
