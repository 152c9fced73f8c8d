/*
 * These functions find an object's centre in world space and let the camera turn it into pixels.
 * ScreenCentreOf uses the whole rectangle even where it is hidden, while ShownScreenCentreOf first
 * cuts it to the masks and the camera's view. Objects without a RectTransform are treated as a
 * single point in both.
 */
#include "engine/ui/ScreenPoints.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// The world box of the object's rectangle cut to the masks above it and to the camera's view; empty
// (min above max) when nothing of it shows.
WorldRect ShownBox(const RectTransform& rect, const Camera& camera) {
    Vector3 corners[4];
    rect.GetWorldCorners(corners);
    WorldRect box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    // Taking the extremes of all four corners gives an upright box even for a rotated rectangle,
    // so the box can be larger than the rectangle itself.
    for (const Vector3& corner : corners) {
        box = {std::min(box.xMin, corner.x), std::min(box.yMin, corner.y), std::max(box.xMax, corner.x),
               std::max(box.yMax, corner.y)};
    }
    const Vector2 low = camera.ViewportToWorld({0.0f, 0.0f});
    const Vector2 high = camera.ViewportToWorld({1.0f, 1.0f});
    std::optional<WorldRect> clip = RectMask::ClipAbove(rect.gameObject());
    clip = RectMask::Intersect(clip, WorldRect{low.x, low.y, high.x, high.y});
    // The largest minimum and smallest maximum are kept. Boxes that do not overlap come out
    // inverted, which IsEmpty detects.
    return {std::max(box.xMin, clip->xMin), std::max(box.yMin, clip->yMin), std::min(box.xMax, clip->xMax),
            std::min(box.yMax, clip->yMax)};
}

// The comparison is strict, so a box of zero width or height still counts as shown.
bool IsEmpty(const WorldRect& box) { return box.xMin > box.xMax || box.yMin > box.yMax; }

}  // namespace

Vector2 ScreenCentreOf(const GameObject& object, const Camera& camera) {
    Vector2 centre = object.transform().position().XY();
    if (const auto* rect = dynamic_cast<const RectTransform*>(&object.transform())) {
        Vector3 corners[4];
        rect->GetWorldCorners(corners);
        // The midpoint of a diagonal is the centre whatever the rotation or pivot, whereas the
        // transform's position is the pivot.
        centre = ((corners[0] + corners[2]) * 0.5f).XY();
    }
    return camera.WorldToScreen(Vector3(centre)).XY();
}

std::optional<Vector2> ShownScreenCentreOf(const GameObject& object, const Camera& camera) {
    const auto* rect = dynamic_cast<const RectTransform*>(&object.transform());
    if (rect == nullptr) {
        const Vector2 at = ScreenCentreOf(object, camera);
        const bool onScreen = at.x >= 0.0f && at.y >= 0.0f && at.x <= static_cast<float>(camera.screenWidth()) &&
                              at.y <= static_cast<float>(camera.screenHeight());
        return onScreen ? std::optional<Vector2>(at) : std::nullopt;
    }
    const WorldRect shown = ShownBox(*rect, camera);
    if (IsEmpty(shown)) return std::nullopt;
    // A rectangle spanning x 0 to 10 under a mask from 4 to 20 shows 4 to 10, so the point is at x
    // 7 and not at the full centre, 5.
    const Vector3 centre{(shown.xMin + shown.xMax) * 0.5f, (shown.yMin + shown.yMax) * 0.5f, 0.0f};
    return camera.WorldToScreen(centre).XY();
}

Vector2 CanvasToScreen(Vector2 canvasPoint, const Camera& camera) {
    return camera.WorldToScreen(Vector3(canvasPoint * Camera::kCanvasScale)).XY();
}

}  // namespace engine
