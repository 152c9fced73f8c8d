#pragma once
// What a pointer event carries to its handlers (EventHandlers.h). The event system keeps one
// PointerEventData per pointer from its press to its release and hands the same one to every event of
// that press, so a handler may read where the press began, what was pressed and whether a drag began.
//
// Positions are screen pixels from the bottom-left corner of the screen. The objects are weak handles:
// they read empty once the object is destroyed.

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/SortingLayers.h"

namespace engine {

class Graphic;

// The event types the event system sends; handlers are found by type (ExecuteEvents.h).
enum class EventType {
    PointerDown,
    PointerUp,
    PointerClick,
    InitializePotentialDrag,
    BeginDrag,
    Drag,
    EndDrag,
    Drop,
    Scroll,
    Select,
    Deselect,
};

enum class PointerButton { Left, Right, Middle };

// One graphic under a screen point.
struct RaycastResult {
    Ref<GameObject> gameObject;  // the graphic's object
    Ref<Graphic> graphic;
    Vector2 screenPosition;
    Vector2 worldPosition;  // on the canvas plane
    SortingKey sortKey;

    bool IsValid() const { return static_cast<bool>(gameObject); }
};

struct PointerEventData {
    int pointerId = 0;
    PointerButton button = PointerButton::Left;

    Vector2 position;       // now
    Vector2 delta;          // since the previous event of this pointer
    Vector2 pressPosition;  // where the press began
    Vector2 scrollDelta;    // wheel steps of this frame (scroll events only)

    RaycastResult pointerCurrentRaycast;  // the front-most graphic under the pointer now
    RaycastResult pointerPressRaycast;    // ... at the press

    // The object hit at the press, whatever handles it.
    Ref<GameObject> rawPointerPress;
    // The object that took the press: the nearest one handling pointer down from the hit, else the
    // nearest handling click. Cleared when a drag begins elsewhere.
    Ref<GameObject> pointerPress;
    // The objects fixed at the press that receive up, click and the drag events.
    Ref<GameObject> pointerUpTarget;
    Ref<GameObject> pointerClickTarget;
    Ref<GameObject> pointerDrag;

    bool dragging = false;          // begin-drag was sent for this press
    bool eligibleForClick = false;  // a release can still click (no drag began)
    bool useDragThreshold = true;   // a potential-drag handler may switch it off for this press
    int clickCount = 0;             // 1 for a single click, 2 for a double click, ...
    double clickTime = 0.0;         // unscaled time of the last press

    // Set by a handler that wants the event marked as taken (read by code forwarding events).
    bool used = false;
    void Use() { used = true; }

    bool IsPointerMoving() const { return delta.x != 0.0f || delta.y != 0.0f; }
    bool IsScrolling() const { return scrollDelta.x != 0.0f || scrollDelta.y != 0.0f; }
};

}  // namespace engine
