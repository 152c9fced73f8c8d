#pragma once
// UiDriver: taps, drags and the back key for tests, through the real path — Input, then the event
// system's raycast — stepping frames as a person's finger would take them.
//
// Canvas points are in the root canvas's units: (0, 0) is the centre of the screen, y up, the screen
// 1920 units high whatever its pixel size. Objects are found by path from a scene root
// ("Canvas/Menu/SettingButton"); a missing or inactive object fails the current test.
//
// Frames: a tap is a press in one frame and a release in the next (2 frames); a drag presses, moves
// once per frame for round(seconds × 60) frames (at least 1) in equal steps, then releases in one more
// frame; Back presses Escape for one frame and releases it in the next.

#include <string_view>

#include "engine/core/Math.h"
#include "tests/support/TestWorld.h"

namespace engine {
class GameObject;
}

namespace testing_support {

inline constexpr int kDriverPointerId = 1;

// The centre of an object's rect in screen pixels (its position when it has a plain Transform).
engine::Vector2 ScreenCentreOf(TestWorld& test, const engine::GameObject& object);
engine::Vector2 CanvasToScreen(TestWorld& test, engine::Vector2 canvasPoint);
// The object in front under a screen point (nullptr when nothing is hit).
engine::GameObject* HitAt(TestWorld& test, engine::Vector2 screenPoint);

// Each returns whether the press found the object (or one of its children) in front under the
// pointer; a tap on an object hidden behind another still happens, and returns false.
bool Tap(TestWorld& test, std::string_view path);
bool Tap(TestWorld& test, engine::GameObject& object);
void TapAt(TestWorld& test, float canvasX, float canvasY);
// Drags by (dx, dy) canvas units from the object's centre.
bool Drag(TestWorld& test, std::string_view path, float dx, float dy, double seconds);
bool Drag(TestWorld& test, engine::GameObject& object, float dx, float dy, double seconds);
void DragAt(TestWorld& test, engine::Vector2 fromCanvas, float dx, float dy, double seconds);
void Back(TestWorld& test);

// Small scene pieces for interface tests: a root canvas, and a rect (anchored at its parent's centre,
// `centre` and `size` in canvas units) with an Image unless `withImage` is false.
engine::GameObject& MakeRootCanvas(TestWorld& test, std::string_view name = "Canvas");
engine::GameObject& MakeRect(engine::GameObject& parent, std::string_view name, engine::Vector2 centre,
                             engine::Vector2 size, bool withImage = true);

}  // namespace testing_support
