/*
 * Turns canvas-level gestures into pointer and key events on the world's Input, running a frame
 * after each event so that it is handled before the next. The calls that take a path look the
 * object up first, then pass it to the overload that takes an object. That one finds the object's
 * screen centre, asks the event system what is in front there, and only then sends the gesture.
 * Everything below the public calls works in screen pixels, so canvas points and distances are
 * converted on the way in.
 */
#include "tests/support/UiDriver.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenPoints.h"

namespace testing_support {
namespace {

using engine::EventSystem;
using engine::GameObject;
using engine::Input;
using engine::Vector2;

EventSystem& Events(TestWorld& test) { return test.world().GetSystem<EventSystem>(); }
const engine::Camera& CameraOf(TestWorld& test) { return test.world().GetSystem<engine::DrawSystem>().camera(); }

// Returns nullptr after recording a failure, without throwing, so the test carries on and the
// calling Tap or Drag returns false without sending input.
GameObject* Usable(TestWorld& test, std::string_view path) {
    GameObject* object = test.Find(path);
    if (object == nullptr) {
        ADD_FAILURE() << "UiDriver: no object at " << path;
    } else if (!object->activeInHierarchy()) {
        ADD_FAILURE() << "UiDriver: " << path << " is not active";
        return nullptr;
    }
    return object;
}

// Walks up from the hit object, so a label inside a button counts as the button. A null hit gives
// false.
bool IsWithin(const GameObject* hit, const GameObject& object) {
    for (const GameObject* node = hit; node != nullptr; node = node->parent()) {
        if (node == &object) return true;
    }
    return false;
}

// Scales distances, not points: on a screen 960 pixels high, with 1920 reference units, the result
// is 0.5, so a drag of 100 units moves 50 pixels.
float PixelsPerCanvasUnit(TestWorld& test) {
    return static_cast<float>(test.world().GetSystem<Input>().screenHeight()) / engine::Camera::kCanvasReferenceHeight;
}

void DragPixels(TestWorld& test, Vector2 from, Vector2 by, double seconds) {
    Input& input = test.world().GetSystem<Input>();
    const int steps = std::max(1, static_cast<int>(std::lround(seconds / TestWorld::kFrameSeconds)));
    input.PointerDown(kDriverPointerId, from.x, from.y);
    test.Step();
    // Each position is worked out from the start point, so rounding does not build up, and the
    // last move lands on the release point. A drag of 0.5 seconds makes 30 moves, 32 frames in all
    // with press and release.
    for (int i = 1; i <= steps; ++i) {
        const Vector2 at = from + by * (static_cast<float>(i) / static_cast<float>(steps));
        input.PointerMove(kDriverPointerId, at.x, at.y);
        test.Step();
    }
    const Vector2 end = from + by;
    input.PointerUp(kDriverPointerId, end.x, end.y);
    test.Step();
}

void TapPixels(TestWorld& test, Vector2 at) {
    Input& input = test.world().GetSystem<Input>();
    input.PointerDown(kDriverPointerId, at.x, at.y);
    test.Step();
    input.PointerUp(kDriverPointerId, at.x, at.y);
    test.Step();
}

}  // namespace

Vector2 ScreenCentreOf(TestWorld& test, const GameObject& object) {
    return engine::ScreenCentreOf(object, CameraOf(test));
}

Vector2 CanvasToScreen(TestWorld& test, Vector2 canvasPoint) {
    return engine::CanvasToScreen(canvasPoint, CameraOf(test));
}

GameObject* HitAt(TestWorld& test, Vector2 screenPoint) {
    return Events(test).Raycast(screenPoint).gameObject.Get();
}

bool Tap(TestWorld& test, std::string_view path) {
    GameObject* object = Usable(test, path);
    return object != nullptr && Tap(test, *object);
}

bool Tap(TestWorld& test, GameObject& object) {
    const Vector2 at = ScreenCentreOf(test, object);
    // Checked before the tap, because the frames it runs may move, hide or destroy the object.
    const bool reached = IsWithin(HitAt(test, at), object);
    TapPixels(test, at);
    return reached;
}

void TapAt(TestWorld& test, float canvasX, float canvasY) { TapPixels(test, CanvasToScreen(test, {canvasX, canvasY})); }

bool Drag(TestWorld& test, std::string_view path, float dx, float dy, double seconds) {
    GameObject* object = Usable(test, path);
    return object != nullptr && Drag(test, *object, dx, dy, seconds);
}

bool Drag(TestWorld& test, GameObject& object, float dx, float dy, double seconds) {
    const Vector2 from = ScreenCentreOf(test, object);
    // Must come before the drag, which may carry the object away from this point.
    const bool reached = IsWithin(HitAt(test, from), object);
    DragPixels(test, from, Vector2{dx, dy} * PixelsPerCanvasUnit(test), seconds);
    return reached;
}

void DragAt(TestWorld& test, Vector2 fromCanvas, float dx, float dy, double seconds) {
    DragPixels(test, CanvasToScreen(test, fromCanvas), Vector2{dx, dy} * PixelsPerCanvasUnit(test), seconds);
}

GameObject& MakeRootCanvas(TestWorld& test, std::string_view name) {
    GameObject& canvas = test.world().CreateObjectWith<engine::RectTransform>(std::string(name));
    canvas.AddComponent<engine::Canvas>();
    test.world().GetSystem<EventSystem>();
    return canvas;
}

GameObject& MakeRect(GameObject& parent, std::string_view name, Vector2 centre, Vector2 size, bool withImage) {
    GameObject& object = parent.world().CreateObjectWith<engine::RectTransform>(std::string(name), &parent);
    // The cast holds because the object was just created with a RectTransform as its transform.
    auto& rect = static_cast<engine::RectTransform&>(object.transform());
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(centre);
    if (withImage) object.AddComponent<engine::Image>();
    return object;
}

void Back(TestWorld& test) {
    Input& input = test.world().GetSystem<Input>();
    input.KeyDown(engine::Key::Escape);
    // The frame between press and release lets the world see the key held down.
    test.Step();
    input.KeyUp(engine::Key::Escape);
    test.Step();
}

}  // namespace testing_support
