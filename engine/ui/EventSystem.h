#pragma once
// EventSystem: turns each frame's pointer changes (Input::pointerChanges) into interface events, in the
// dispatch phase of the frame, after the start pass and before Update.
//
//   world.GetSystem<EventSystem>();   // once, when the World is set up (the widgets also ask for it)
//
// Rules:
// - Raycast: the front-most graphic under the pointer that is a raycast target and active in the
//   hierarchy gets the event; front = later sorting layer, then higher sorting order, then later in
//   hierarchy; masks clip hits; nothing behind the first hit receives it. Raycast receivers (empty
//   hit-catching graphics) and the dim panel block what lies below.
// - Raycast-all: list every graphic under a screen point on a given raycaster, front first.
// - Bubbling: an event type goes to the nearest object, from the hit upward through its ancestors,
//   that handles that type; each type is resolved separately (a button handles click; a drag over it
//   bubbles to the scroll view above it).
// - Capture: the down target, the click target and the drag target are fixed at pointer down; drag,
//   end-drag and up go to them wherever the pointer moves.
// - Drag threshold: begin-drag fires once the pointer has moved 10 px at the 1920-px reference height
//   (scaled by screen height / 1920, at least 3 px) from the down point. Click fires at release only
//   when the release is over the press target and no drag began: no click after a drag, so scrolling
//   the board from a tree does not tap it.
// - Multi-touch switch: when off, only the first pointer down is processed until all pointers are up
//   (Input applies it before the events reach this system).
//
// What one press sends, in order:
//   down     Select/Deselect when the selectable under the pointer changes; PointerDown to the
//            nearest down handler; InitializePotentialDrag to the drag target
//   move     BeginDrag to the drag target once past the threshold (then, when the object that took
//            the press is not the drag target, PointerUp to it, and it is released); Drag while
//            dragging and moving
//   release  PointerUp to the up target; PointerClick to the click target when no drag began and the
//            object under the pointer resolves to the same click target (the press target or a child
//            of it without a click handler of its own); when dragging, Drop to the nearest drop
//            handler under the pointer, then EndDrag to the drag target
// The wheel sends Scroll to the nearest scroll handler under the pointer's last position.
//
// A target found destroyed or inactive when an event of its press is processed (and at the start of
// every dispatch phase) is let go: it receives nothing more for that press, even if it comes back.
// While the system is disabled no events are sent; disabling it drops the presses in progress (at the
// end of the dispatch phase when a handler does it).

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class DrawSystem;
class GameObject;
class Input;
class World;
struct PointerChange;

class EventSystem : public WorldSystem {
public:
    static constexpr float kReferenceDragThreshold = 10.0f;  // pixels at a 1920-pixel-high screen
    static constexpr float kMinimumDragThreshold = 3.0f;
    static constexpr double kDoubleClickSeconds = 0.3;

    explicit EventSystem(World& world);

    static EventSystem& Current();

    // max(3, 10 × screenHeight / 1920) pixels.
    static float DragThresholdFor(int screenHeight);
    float dragThreshold() const;

    // Screen pixels to the canvas plane (world units) and back, through the camera.
    Vector2 ScreenToWorld(Vector2 screenPosition) const;
    Vector2 WorldToScreen(Vector2 worldPosition) const;

    // The front-most raycast target under a screen point (invalid when nothing is hit).
    RaycastResult Raycast(Vector2 screenPosition);
    // Every raycast target under a screen point, front first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPosition);
    // The same, keeping only the graphics on or under `raycaster` (a canvas's object).
    std::vector<RaycastResult> RaycastAll(Vector2 screenPosition, const GameObject& raycaster);
    // A pointer is held and a graphic was under it at its last event (it is "over the interface").
    bool IsPointerOverUi(int pointerId) const;
    // The press in progress of a held pointer; nullptr when that pointer is up.
    const PointerEventData* PointerData(int pointerId) const;

    GameObject* currentSelected() const { return selected_.Get(); }
    // Deselects the present object (Deselect), then selects `object` (Select); nothing when unchanged.
    void SetSelected(GameObject* object);

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    World& world() const { return world_; }

private:
    struct Press {
        PointerEventData data;
    };

    void Dispatch();
    void Process(const PointerChange& change);
    void PressDown(int pointerId, Vector2 position);
    void PointerMoved(Press& press, Vector2 position);
    void Release(Press& press, Vector2 position);
    void BeginDrag(Press& press);
    void ClickCount(PointerEventData& data);
    void SendScroll(Vector2 delta);
    void DropGoneTargets(Press& press);
    Press* Find(int pointerId);
    const Press* Find(int pointerId) const;

    World& world_;
    Input& input_;
    DrawSystem& draw_;
    std::vector<Press> presses_;
    // Double clicks: the last press target and its click count, per pointer id.
    struct LastClick {
        int pointerId = 0;
        Ref<GameObject> target;
        int count = 0;
        double time = 0.0;
    };
    std::vector<LastClick> lastClicks_;
    Ref<GameObject> selected_;
    bool enabled_ = true;
    bool dispatching_ = false;
};

}  // namespace engine
