/*
 * Answers placement and hit questions for an interface element through its RectTransform, which is
 * looked up on each call and may be missing. A hit test goes from RaycastHit to
 * ContainsWorldPoint, which works in the rect's local space, and then to the clip rectangle of the
 * masks above.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Canvas* Graphic::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

SortingKey Graphic::sortKey() const { return Canvas::SortKeyOf(gameObject()); }

void Graphic::Awake() {
    if (rectTransform() == nullptr) {
        Log::Warning("Graphic on \"" + gameObject().name() + "\" has no RectTransform; it is not drawn");
    }
}

bool Graphic::WorldCorners(Vector2 (&out)[4]) const {
    const RectTransform* rect = rectTransform();
    if (rect == nullptr) return false;
    Vector3 corners[4];
    rect->GetWorldCorners(corners);
    for (int i = 0; i < 4; ++i) out[i] = corners[i].XY();
    return true;
}

bool Graphic::ContainsWorldPoint(Vector2 worldPoint) const {
    const RectTransform* rect = rectTransform();
    if (rect == nullptr) return false;
    // Scaled to nothing (on either axis), a graphic covers no point: the matrix has no inverse.
    if (rect->LocalToWorld().Determinant() == 0.0f) return false;
    // Testing in local units lets a rotated or scaled rect be checked as a plain axis-aligned one.
    const Vector3 local = rect->InverseTransformPoint(worldPoint);
    return rect->rect().Contains(local.XY());
}

bool Graphic::RaycastHit(Vector2 worldPoint) const {
    if (!ContainsWorldPoint(worldPoint)) return false;
    const std::optional<WorldRect> clip = RectMask::ClipAbove(gameObject());
    if (!clip) return true;
    // The clip is half-open on both axes: from 0 to 10, x = 0 hits and x = 10 does not.
    return worldPoint.x >= clip->xMin && worldPoint.x < clip->xMax && worldPoint.y >= clip->yMin &&
           worldPoint.y < clip->yMax;
}

}  // namespace engine
