#pragma once
// Camera: the one orthographic camera of the game. It sits at (0, 0, −10) looking along +z with a
// half-height of 9.6 world units, so the view is 19.2 units high and 19.2 × aspect wide, and the
// interface canvas (1920 canvas units high, world scale 0.01) fills it exactly on the plane z = 0.
//
// Spaces:
//   screen    pixels of the drawn area from its bottom-left corner (px, py); z = distance from the
//             camera plane ("depth"), so depth 10 is the canvas plane z = 0
//   viewport  (px / W, py / H): (0, 0) bottom-left, (1, 1) top-right
//   world     ((vx − 0.5) × 19.2 × aspect, (vy − 0.5) × 19.2), z = depth − 10
//
// The screen is the drawn area, not the window: a desktop window that is not 9:16 shows the largest
// centred 9:16 area with black bars (the renderer maps window pixels into it). Headless runs use a
// virtual 1080 × 1920 screen; tests may set any size.

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

class Camera {
public:
    static constexpr float kHalfHeight = 9.6f;
    static constexpr float kViewHeight = 2.0f * kHalfHeight;
    static constexpr float kZ = -10.0f;
    static constexpr float kCanvasReferenceWidth = 1080.0f;
    static constexpr float kCanvasReferenceHeight = 1920.0f;
    // World units per canvas unit of a screen canvas (19.2 / 1920).
    static constexpr float kCanvasScale = kViewHeight / kCanvasReferenceHeight;
    static constexpr int kHeadlessWidth = 1080;
    static constexpr int kHeadlessHeight = 1920;

    // Sizes below 1 pixel are raised to 1.
    void SetScreenSize(int width, int height);
    int screenWidth() const { return width_; }
    int screenHeight() const { return height_; }
    float aspect() const { return static_cast<float>(width_) / static_cast<float>(height_); }
    // Grows on every size change (canvases re-lay themselves when it moves).
    uint32_t screenRevision() const { return revision_; }

    Vector3 position() const { return {0.0f, 0.0f, kZ}; }
    float viewHeight() const { return kViewHeight; }
    float viewWidth() const { return kViewHeight * aspect(); }

    Vector2 ViewportToWorld(Vector2 viewport) const;
    Vector2 WorldToViewport(Vector2 world) const;
    Vector2 ScreenToViewport(Vector2 screen) const;
    Vector2 ViewportToScreen(Vector2 viewport) const;
    // z: depth from the camera in, world z out (depth 10 is z = 0), and back.
    Vector3 ScreenToWorld(Vector3 screen) const;
    Vector3 WorldToScreen(Vector3 world) const;
    // Inside the view, grown by `margin` world units on each side.
    bool IsInView(Vector2 world, float margin = 0.0f) const;

    // Screen pixels per world unit, and canvas units per screen pixel (1920 / H).
    float PixelsPerWorldUnit() const { return static_cast<float>(height_) / kViewHeight; }
    float CanvasUnitsPerPixel() const { return kCanvasReferenceHeight / static_cast<float>(height_); }

private:
    int width_ = kHeadlessWidth;
    int height_ = kHeadlessHeight;
    uint32_t revision_ = 1;
};

}  // namespace engine
