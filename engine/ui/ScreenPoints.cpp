#include "engine/ui/ScreenPoints.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Vector2 ScreenCentreOf(const GameObject& object, const Camera& camera) {
    Vector2 centre = object.transform().position().XY();
    if (const auto* rect = dynamic_cast<const RectTransform*>(&object.transform())) {
        Vector3 corners[4];
        rect->GetWorldCorners(corners);
        centre = ((corners[0] + corners[2]) * 0.5f).XY();
    }
    return camera.WorldToScreen(Vector3(centre)).XY();
}

Vector2 CanvasToScreen(Vector2 canvasPoint, const Camera& camera) {
    return camera.WorldToScreen(Vector3(canvasPoint * Camera::kCanvasScale)).XY();
}

}  // namespace engine
