#pragma once
#include <memory>
// RectTransform: the Transform of interface objects — a rectangle placed inside its parent's rectangle.
//
//   world.CreateObjectWith<RectTransform>("Panel", &canvasObject);
//
// Geometry (all in the parent's local units):
// - The anchors (anchorMin, anchorMax, each in 0..1 of the parent rect) mark a reference area in the
//   parent rect. Equal anchors are a point; different anchors stretch with the parent.
// - size = parent size × (anchorMax − anchorMin) + sizeDelta.
// - pivot (0..1 of this rect) is the point the object's position, rotation and scale are about.
// - anchoredPosition is the pivot's offset from the anchor reference point, which is
//   lerp(anchorMin, anchorMax, pivot) inside the parent rect.
// - rect() is this rectangle in its own local units, relative to the pivot: x = −pivot.x × width.
//
// localPosition and anchoredPosition are one value seen two ways: setting either changes the other.
// A change of the rectangle (size, anchors, pivot) keeps the anchoredPosition of this object and of
// every rect transform below it, moving their localPositions; so a parent's resize re-lays its
// children. Reparenting keeps localPosition (Transform::SetParent), and the anchoredPosition is read
// from it against the new parent.
//
// Under a plain Transform (or at a scene root) the parent rect counts as zero-sized at the parent's
// origin, so anchoredPosition equals localPosition there.

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

// An axis-aligned rectangle: (x, y) is its bottom-left corner.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges included on the min side, excluded on the max side.
    bool Contains(Vector2 point) const {
        return point.x >= x && point.y >= y && point.x < x + width && point.y < y + height;
    }
    bool operator==(const Rect&) const = default;
};

enum class Axis { Horizontal, Vertical };

class RectTransform : public Transform {
public:
    std::unique_ptr<Transform> MakeOfSameKind() const override { return std::make_unique<RectTransform>(); }

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 anchor);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 anchor);
    // Both anchors at once (one re-layout).
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot);

    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 sizeDelta);
    // The lower-left corner's offset from the lower-left anchor, and the upper-right corner's from the
    // upper-right anchor.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 offset);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 offset);

    // This rectangle in local units, relative to the pivot.
    Rect rect() const;
    // Sets sizeDelta so the rect is `size` long on `axis` with the present anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // Corners in order bottom-left, top-left, top-right, bottom-right.
    void GetLocalCorners(Vector3 (&out)[4]) const;
    void GetWorldCorners(Vector3 (&out)[4]) const;

    // The parent's rect in the parent's local units (zero-sized at its origin when the parent is not a
    // rect transform).
    Rect ParentRect() const;

    // Grows whenever this rect's size or place in its parent changes, including through a change
    // of an ancestor's rect: a cheap "has my rectangle changed" check for layout code.
    uint64_t revision() const { return revision_; }

private:
    // The point anchoredPosition is measured from, in the parent's local units.
    Vector2 AnchorReference() const;
    // Runs `change` on this rect's geometry, keeping the anchoredPosition of this rect and of every
    // rect transform below it whose parent rect the change can move.
    template <class Change>
    void ChangeGeometry(Change change);
    void CaptureSubtree(bool includeSelf);
    void SetLocalXY(Vector2 xy);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    uint64_t revision_ = 0;
};

}  // namespace engine
