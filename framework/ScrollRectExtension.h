#pragma once
// ScrollRectExtension: helpers for the engine's ScrollRect. The tree tab and the special-tree tab use
// CenterOnItem to bring a highlighted row into the middle of the list.
//
//   ScrollRectExtension::CenterOnItem(scrollRect, *row.rectTransform());
//
// Rules:
// - GetWidgetWorldPoint(rect) is the world position of the rect's centre: the parent's local-to-world
//   transform of localPosition + ((0.5 − pivot.x) × width, (0.5 − pivot.y) × height, 0). The rect's
//   own scale and rotation are not applied to that offset (rows are unscaled). A rect at a scene root
//   uses the identity for its parent.
// - GetWorldPointInWidget(rect, world) is the world point in the rect's local space.
// - CenterOnItem(scroll, item) moves the scroll view so that the item's centre sits on its
//   viewport's centre. Both centres are taken in the scroll view's local space; on each scrolling
//   axis the normalised position moves by (viewport centre − item centre) / (content size − viewport
//   size), and is kept to [0, 1] unless the movement type is Unrestricted. Worked example: a 600-high
//   viewport over 2000 of content (1400 hidden) at normalised 1 (top), a row centred 700 below the
//   viewport's centre: shift 700 / 1400 = 0.5, new position 0.5.
// - An axis whose content is no larger than its viewport (the content fits, or nearly: under 0.01
//   units of room) does not move: there is nothing to scroll, and dividing by that room would make
//   the position infinite or NaN.
// - The viewport's size is used for the room (the engine's normalised position maps over content −
//   viewport), so a viewport inset inside the scroll view still centres exactly.
// - A content with a layout group or size fitter is laid out first, so rows added this frame are
//   measured where they will stand.
// - Only the scrolling axes (horizontal, vertical) are set; a scroll view without content, or whose
//   object has no rect, logs one line and does nothing. Setting the position stops any glide on that
//   axis (the engine's rule) and the content moves at once.

#include "engine/core/Math.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

class ScrollRectExtension {
public:
    static void CenterOnItem(engine::ScrollRect& scroll, const engine::RectTransform& item);
    static engine::Vector3 GetWidgetWorldPoint(const engine::RectTransform& target);
    static engine::Vector3 GetWorldPointInWidget(const engine::RectTransform& target, engine::Vector3 worldPoint);
};
