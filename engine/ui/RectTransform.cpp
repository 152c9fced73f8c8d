/*
 * Computes a rectangle from its parent's rectangle, and keeps anchored positions steady when
 * geometry changes. Only localPosition is stored; anchoredPosition is worked out from it and the
 * anchor reference, so a change of size, anchors or pivot would silently alter it. The setters for
 * those therefore go through ChangeGeometry, which records the anchored positions, applies the
 * change and writes local positions back. Reading rect() climbs through the parents until one is
 * not a RectTransform.
 */
#include "engine/ui/RectTransform.h"

#include <vector>

#include "engine/core/GameObject.h"

namespace engine {
namespace {

struct SavedPosition {
    RectTransform* node;
    Vector2 anchored;
};

// One buffer for every re-layout: geometry changes never nest, and a steady frame of size tweens
// then allocates nothing.
std::vector<SavedPosition>& Saved() {
    static std::vector<SavedPosition> saved;
    return saved;
}

Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

RectTransform* AsRect(Transform& transform) { return dynamic_cast<RectTransform*>(&transform); }

// Rect transforms below `object` whose parent rect moves when `object`'s rect changes: its children,
// and the children of those that stretch with it (a point-anchored child keeps its own rect).
void CaptureBelow(const GameObject& object, std::vector<SavedPosition>& out) {
    for (size_t i = 0; i < object.childCount(); ++i) {
        GameObject& child = object.child(i);
        RectTransform* rect = AsRect(child.transform());
        // A plain Transform ends the descent, because rects under it see a zero-sized parent
        // whatever happens above.
        if (rect == nullptr) continue;
        out.push_back({rect, rect->anchoredPosition()});
        if (rect->anchorMin() != rect->anchorMax()) CaptureBelow(child, out);
    }
}

}  // namespace

Rect RectTransform::ParentRect() const {
    const Transform* parentTransform = parent();
    const auto* parentRect = dynamic_cast<const RectTransform*>(parentTransform);
    return parentRect == nullptr ? Rect{} : parentRect->rect();
}

Rect RectTransform::rect() const {
    const Rect parentRect = ParentRect();
    // Parent width 200, anchors 0.25 to 0.75 and sizeDelta 20 give a width of 120; with pivot 0.5,
    // x is -60.
    const Vector2 size = Scale(parentRect.size(), anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const {
    const Rect parentRect = ParentRect();
    const Vector2 anchor = anchorMin_ + Scale(anchorMax_ - anchorMin_, pivot_);
    // The parent's min corner is added because its local origin is its pivot, not its corner. For
    // a parent 200 wide with pivot 0.5, anchor 0.25 lies at -100 + 50 = -50.
    return parentRect.min() + Scale(parentRect.size(), anchor);
}

Vector2 RectTransform::anchoredPosition() const { return localPosition().XY() - AnchorReference(); }

void RectTransform::SetLocalXY(Vector2 xy) {
    const Vector3 local = localPosition();
    SetLocalPosition({xy.x, xy.y, local.z});
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    SetLocalXY(AnchorReference() + position);
    // Only this revision grows: a move leaves the rects below unchanged in their own parents.
    ++revision_;
}

template <class Change>
void RectTransform::ChangeGeometry(Change change) {
    // The buffer is shared, so `change` must only edit fields; calling a geometry setter inside it
    // would clear the entries being collected.
    std::vector<SavedPosition>& saved = Saved();
    saved.clear();
    // Both reads must come before `change`, as the old anchored positions cannot be recovered from
    // the new geometry.
    Vector2 anchored = anchoredPosition();
    CaptureBelow(gameObject(), saved);
    change(anchored);
    SetLocalXY(AnchorReference() + anchored);
    ++revision_;
    // An anchor reference depends on the sizes and pivots of the ancestors, not on their
    // positions, so each entry can be restored independently.
    for (const SavedPosition& entry : saved) {
        entry.node->SetLocalXY(entry.node->AnchorReference() + entry.anchored);
        ++entry.node->revision_;
    }
    saved.clear();
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
    if (anchor == anchorMin_) return;
    ChangeGeometry([&](Vector2&) { anchorMin_ = anchor; });
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    if (anchor == anchorMax_) return;
    ChangeGeometry([&](Vector2&) { anchorMax_ = anchor; });
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    // Layout groups set the same anchors on each pass; returning here spares the re-layout and
    // leaves the revision alone.
    if (min == anchorMin_ && max == anchorMax_) return;
    ChangeGeometry([&](Vector2&) {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}

void RectTransform::SetPivot(Vector2 pivot) {
    if (pivot == pivot_) return;
    // The anchored position stays, so the rectangle itself shifts: at width 100, moving the pivot
    // from 0.5 to 0 changes its span around the pivot from -50..50 to 0..100.
    ChangeGeometry([&](Vector2&) { pivot_ = pivot; });
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
    if (sizeDelta == sizeDelta_) return;
    ChangeGeometry([&](Vector2&) { sizeDelta_ = sizeDelta; });
}

// For a rect stretched over its parent with sizeDelta -20, pivot 0.5 and anchored position 0,
// offsetMin is 10 and offsetMax is -10: an inset of 10 on each side.
Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Scale(sizeDelta_, pivot_); }

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Scale(sizeDelta_, Vector2{1.0f, 1.0f} - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 offset) {
    ChangeGeometry([&](Vector2& anchored) {
        // The shift is taken before sizeDelta_ changes. Size and anchored position then move
        // together so that offsetMax holds: raising offsetMin from 10 to 30 in the inset above
        // turns sizeDelta -20 into -40 and anchored 0 into 10, and offsetMax is still -10.
        const Vector2 shift = offset - (anchored - Scale(sizeDelta_, pivot_));
        sizeDelta_ -= shift;
        anchored += Scale(shift, Vector2{1.0f, 1.0f} - pivot_);
    });
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    ChangeGeometry([&](Vector2& anchored) {
        const Vector2 shift = offset - (anchored + Scale(sizeDelta_, Vector2{1.0f, 1.0f} - pivot_));
        sizeDelta_ += shift;
        // Weighted by the pivot, where SetOffsetMin uses its complement, because here the
        // lower-left corner must stay put.
        anchored += Scale(shift, pivot_);
    });
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Rect parentRect = ParentRect();
    Vector2 delta = sizeDelta_;
    if (axis == Axis::Horizontal) {
        // Removes the part the anchors already supply: for a length of 150 fully stretched over a
        // parent of 200, the delta is -50.
        delta.x = size - parentRect.width * (anchorMax_.x - anchorMin_.x);
    } else {
        delta.y = size - parentRect.height * (anchorMax_.y - anchorMin_.y);
    }
    SetSizeDelta(delta);
}

void RectTransform::GetLocalCorners(Vector3 (&out)[4]) const {
    const Rect r = rect();
    out[0] = {r.xMin(), r.yMin(), 0.0f};
    out[1] = {r.xMin(), r.yMax(), 0.0f};
    out[2] = {r.xMax(), r.yMax(), 0.0f};
    out[3] = {r.xMax(), r.yMin(), 0.0f};
}

void RectTransform::GetWorldCorners(Vector3 (&out)[4]) const {
    GetLocalCorners(out);
    const Affine2D toWorld = LocalToWorld();
    // Under rotation the corners keep their order but are no longer the extremes, which is why
    // RectMask takes the min and max over all four.
    for (Vector3& corner : out) corner = toWorld.TransformPoint(corner);
}

}  // namespace engine
