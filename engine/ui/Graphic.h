#pragma once
// Graphic: a drawable interface element with a colour, living on a RectTransform under a Canvas.
// Image and Text derive from it.
//
// Raycasts (the event system asks DrawSystem::RaycastAll): a graphic is hit at a world point when it
// is a raycast target, active and enabled, RaycastHit(point) is true (by default: inside its world
// rectangle and inside every mask above it), ordered front-first by the same key the draw pass sorts
// by: later sorting layer, then higher order, then later in the scene tree.

#include "engine/core/Math.h"
#include "engine/render/Color.h"
#include "engine/render/Drawable.h"
#include "engine/render/SortingLayers.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Drawable {
public:
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }

    // The nearest canvas on this object or above it (nullptr outside any canvas).
    Canvas* canvas() const;
    // nullptr when the object has a plain Transform (logged once when the graphic wakes).
    RectTransform* rectTransform() const;
    // The key the draw pass and the raycaster order this graphic by.
    SortingKey sortKey() const;

    // The world point hits this graphic (ignoring raycastTarget and activity, which the raycaster
    // checks). Default: inside the world rectangle and not clipped by a mask above.
    virtual bool RaycastHit(Vector2 worldPoint) const;
    // The rect's corners in world units (bottom-left, top-left, top-right, bottom-right); false
    // without a rect transform.
    bool WorldCorners(Vector2 (&out)[4]) const;

    void Awake() override;

protected:
    // Inside the rect, in the rect transform's local units (no masks).
    bool ContainsWorldPoint(Vector2 worldPoint) const;

private:
    Color color_ = Color::White();
    bool raycastTarget_ = true;
};

}  // namespace engine
