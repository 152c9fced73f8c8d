/*
 * Converts points between screen, viewport and world, with the viewport as the step between the
 * other two. Only the screen size is stored, and the view width follows from it.
 */
#include "engine/render/Camera.h"

#include <algorithm>

namespace engine {

void Camera::SetScreenSize(int width, int height) {
    // Both sides divide in the conversions and in aspect(), so neither may be 0.
    width = std::max(width, 1);
    height = std::max(height, 1);
    // An unchanged size must not move the revision, or callers that set it each frame would
    // trigger a new layout each time.
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    ++revision_;
}

Vector2 Camera::ViewportToWorld(Vector2 viewport) const {
    // On a 1080 × 1920 screen the view is 10.8 wide, so viewport (1, 1) becomes world (5.4, 9.6).
    return {(viewport.x - 0.5f) * viewWidth(), (viewport.y - 0.5f) * kViewHeight};
}

Vector2 Camera::WorldToViewport(Vector2 world) const {
    return {world.x / viewWidth() + 0.5f, world.y / kViewHeight + 0.5f};
}

Vector2 Camera::ScreenToViewport(Vector2 screen) const {
    return {screen.x / static_cast<float>(width_), screen.y / static_cast<float>(height_)};
}

Vector2 Camera::ViewportToScreen(Vector2 viewport) const {
    return {viewport.x * static_cast<float>(width_), viewport.y * static_cast<float>(height_)};
}

Vector3 Camera::ScreenToWorld(Vector3 screen) const {
    const Vector2 world = ViewportToWorld(ScreenToViewport(screen.XY()));
    return {world.x, world.y, screen.z + kZ};
}

Vector3 Camera::WorldToScreen(Vector3 world) const {
    const Vector2 screen = ViewportToScreen(WorldToViewport(world.XY()));
    return {screen.x, screen.y, world.z - kZ};
}

bool Camera::IsInView(Vector2 world, float margin) const {
    const float halfWidth = viewWidth() * 0.5f + margin;
    const float halfHeight = kHalfHeight + margin;
    return world.x >= -halfWidth && world.x <= halfWidth && world.y >= -halfHeight && world.y <= halfHeight;
}

}  // namespace engine
