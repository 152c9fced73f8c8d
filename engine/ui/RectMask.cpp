/*
 * Turns mask objects into axis-aligned world rectangles and combines those above an object into
 * one clip. An empty optional means no clipping and passes through Intersect unchanged, so
 * ClipAbove can start from it and fold in masks that are switched off.
 */
#include "engine/ui/RectMask.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

std::optional<WorldRect> RectMask::WorldClipRect() const {
    if (!isActiveAndEnabled()) return std::nullopt;
    const auto* rect = dynamic_cast<const RectTransform*>(&transform());
    if (rect == nullptr) return std::nullopt;
    Vector3 corners[4];
    rect->GetWorldCorners(corners);
    // Starts from a real corner, since a zero box would stretch the result to the world origin.
    WorldRect box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const Vector3& corner : corners) {
        box.xMin = std::min(box.xMin, corner.x);
        box.yMin = std::min(box.yMin, corner.y);
        box.xMax = std::max(box.xMax, corner.x);
        box.yMax = std::max(box.yMax, corner.y);
    }
    return box;
}

std::optional<WorldRect> RectMask::Intersect(const std::optional<WorldRect>& a, const std::optional<WorldRect>& b) {
    if (!a) return b;
    if (!b) return a;
    // Spans 0 to 10 and 20 to 30 give xMin 20 and xMax 10; xMax is then raised to 20, leaving zero
    // width.
    WorldRect both{std::max(a->xMin, b->xMin), std::max(a->yMin, b->yMin), std::min(a->xMax, b->xMax),
                   std::min(a->yMax, b->yMax)};
    // Disjoint masks leave an empty area, not an inside-out one.
    both.xMax = std::max(both.xMax, both.xMin);
    both.yMax = std::max(both.yMax, both.yMin);
    return both;
}

std::optional<WorldRect> RectMask::ClipAbove(const GameObject& object) {
    std::optional<WorldRect> clip;
    // Starting at the parent leaves out the object's own masks.
    for (const GameObject* node = object.parent(); node != nullptr; node = node->parent()) {
        for (size_t i = 0; i < node->componentCount(); ++i) {
            const auto* mask = dynamic_cast<const RectMask*>(&node->component(i));
            if (mask != nullptr && mask->IsAlive()) clip = Intersect(clip, mask->WorldClipRect());
        }
    }
    return clip;
}

}  // namespace engine
