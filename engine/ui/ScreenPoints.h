#pragma once
// Where interface objects and canvas points land on the screen, for code that acts on the interface
// from outside it as a finger would (test drivers, replays).
//
// Screen points are pixels of the drawn area from its bottom-left corner (see Camera.h). Canvas points
// are in root-canvas units from the centre of the screen, y up; the canvas is 1920 units high.

#include <optional>

#include "engine/core/Math.h"

namespace engine {

class Camera;
class GameObject;

// The centre of the object's rectangle on screen (its position when it has a plain Transform).
Vector2 ScreenCentreOf(const GameObject& object, const Camera& camera);
// Where a finger taps the object: the centre of the part of its rectangle that shows, inside every
// mask above it (a scroll view's viewport) and the screen; none when none of it shows. A plain
// Transform shows when its position is on the screen.
std::optional<Vector2> ShownScreenCentreOf(const GameObject& object, const Camera& camera);
// A root-canvas point on screen.
Vector2 CanvasToScreen(Vector2 canvasPoint, const Camera& camera);

}  // namespace engine
