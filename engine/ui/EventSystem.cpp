/*
 * Keeps one record per held pointer and drives it from press to release: a Down change creates the
 * record and fixes its targets, Move changes may turn it into a drag, and the final change
 * delivers the closing events and erases it. Targets are held as weak references and are checked
 * again between handler calls, because a handler may destroy or deactivate them. Raycasts come
 * from the draw system, while the choice of receiver and the delivery itself go through
 * ExecuteEvents. Clearing the records is put off while a dispatch runs, since functions on the
 * stack still hold references into that list.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/DrawSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

// A target must both exist and be active; a reference to a destroyed object is expected to test
// false before the pointer is used.
bool Reachable(const Ref<GameObject>& target) { return target && target->activeInHierarchy(); }

// The squared length avoids a square root; compare it with a squared threshold.
float DistanceSquared(Vector2 a, Vector2 b) {
    const Vector2 d = a - b;
    return d.x * d.x + d.y * d.y;
}

}  // namespace

// The hook captures this object's address, so the world must not run the Dispatch phase after this
// system is gone.
EventSystem::EventSystem(World& world)
    : world_(world), input_(world.GetSystem<Input>()), draw_(world.GetSystem<DrawSystem>()) {
    world.AddPhaseHook(FramePhase::Dispatch, [this] { Dispatch(); });
}

EventSystem& EventSystem::Current() { return World::Current().GetSystem<EventSystem>(); }

// Drag distance grows with screen height: 1920 gives 10 pixels and 960 gives 5, while 480 would
// give 2.5 and is raised to 3.
float EventSystem::DragThresholdFor(int screenHeight) {
    const float scaled = kReferenceDragThreshold * static_cast<float>(screenHeight) / 1920.0f;
    return std::max(kMinimumDragThreshold, scaled);
}

float EventSystem::dragThreshold() const { return DragThresholdFor(draw_.camera().screenHeight()); }

// --- raycasts -------------------------------------------------------------------------------------

Vector2 EventSystem::ScreenToWorld(Vector2 screenPosition) const {
    return draw_.camera().ScreenToWorld({screenPosition.x, screenPosition.y, 10.0f}).XY();
}

Vector2 EventSystem::WorldToScreen(Vector2 worldPosition) const {
    return draw_.camera().WorldToScreen({worldPosition.x, worldPosition.y, 0.0f}).XY();
}

// Keeps the order in which the draw system lists its hits, which Raycast relies on when it takes
// the first entry. Hits without a live graphic are left out.
std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPosition) {
    const Vector2 world = ScreenToWorld(screenPosition);
    std::vector<RaycastResult> results;
    for (const UiRaycastHit& hit : draw_.RaycastAllWorld(world)) {
        if (hit.graphic == nullptr || !hit.graphic->IsAlive()) continue;
        results.push_back({Ref<GameObject>(hit.graphic->gameObject()), Ref<Graphic>(hit.graphic), screenPosition,
                           world, hit.key});
    }
    return results;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPosition, const GameObject& raycaster) {
    std::vector<RaycastResult> results = RaycastAll(screenPosition);
    // Walks from the hit object up through its parents and keeps the hit once the walk meets the
    // raycaster, so the raycaster's own graphic counts too.
    std::erase_if(results, [&raycaster](const RaycastResult& result) {
        for (const GameObject* node = result.gameObject.Get(); node != nullptr; node = node->parent()) {
            if (node == &raycaster) return false;
        }
        return true;
    });
    return results;
}

RaycastResult EventSystem::Raycast(Vector2 screenPosition) {
    std::vector<RaycastResult> all = RaycastAll(screenPosition);
    if (all.empty()) {
        // A miss still carries both positions, so callers can read where the pointer was even
        // though no object is set.
        RaycastResult none;
        none.screenPosition = screenPosition;
        none.worldPosition = ScreenToWorld(screenPosition);
        return none;
    }
    return all.front();
}

// --- state ----------------------------------------------------------------------------------------

EventSystem::Press* EventSystem::Find(int pointerId) {
    for (Press& press : presses_) {
        if (press.data.pointerId == pointerId) return &press;
    }
    return nullptr;
}

const EventSystem::Press* EventSystem::Find(int pointerId) const {
    // The non-const overload only searches the list, so casting constness away here modifies
    // nothing.
    return const_cast<EventSystem*>(this)->Find(pointerId);
}

// The pointer leads into the list of presses, so use it at once: adding or erasing a press can
// leave it dangling.
const PointerEventData* EventSystem::PointerData(int pointerId) const {
    const Press* press = Find(pointerId);
    return press != nullptr ? &press->data : nullptr;
}

// Answers from the raycast stored at the pointer's last processed change and casts no new one, so
// a graphic that has moved since then is not noticed.
bool EventSystem::IsPointerOverUi(int pointerId) const {
    const Press* press = Find(pointerId);
    return press != nullptr && press->data.pointerCurrentRaycast.IsValid();
}

void EventSystem::SetSelected(GameObject* object) {
    if (selected_.Get() == object) return;
    GameObject* previous = selected_.Get();
    // The new selection is stored before any handler runs, so a Deselect handler already sees it.
    // If that handler selects something else, the nested call wins and the check below skips the
    // outdated Select.
    selected_ = Ref<GameObject>(object);
    if (previous != nullptr) ExecuteEvents::Execute(previous, EventType::Deselect);
    if (object != nullptr && selected_.Is(object)) ExecuteEvents::Execute(object, EventType::Select);
}

void EventSystem::SetEnabled(bool enabled) {
    enabled_ = enabled;
    // Outside a dispatch the presses can go at once. During one, Dispatch clears them at its end,
    // because its callees still hold references to them.
    if (!enabled_ && !dispatching_) presses_.clear();
}

// --- the dispatch phase ---------------------------------------------------------------------------

void EventSystem::Dispatch() {
    if (!enabled_) return;
    dispatching_ = true;
    // Targets lost since the last frame are released first, even for pointers that have no change
    // this frame.
    for (Press& press : presses_) DropGoneTargets(press);
    for (const PointerChange& change : input_.pointerChanges()) {
        // A handler of an earlier change may have disabled the system; the remaining changes are
        // then skipped.
        if (!enabled_) break;
        Process(change);
    }
    const Vector2 wheel = input_.mouseScrollDelta();
    if (enabled_ && (wheel.x != 0.0f || wheel.y != 0.0f)) SendScroll(wheel);
    dispatching_ = false;
    if (!enabled_) presses_.clear();
}

void EventSystem::Process(const PointerChange& change) {
    if (change.phase == PointerPhase::Down) {
        // A second Down for a pointer that is already held is ignored, which keeps at most one
        // press per id.
        if (Find(change.pointerId) == nullptr) PressDown(change.pointerId, change.position);
        return;
    }
    Press* press = Find(change.pointerId);
    // Without a recorded press there is nothing to move or release, for example after disabling
    // the system dropped it.
    if (press == nullptr) return;
    DropGoneTargets(*press);
    if (change.phase == PointerPhase::Move) {
        PointerMoved(*press, change.position);
        return;
    }
    // Any phase other than Down and Move ends the press. The id is copied first because the erase
    // needs it after the handlers have run.
    const int pointerId = press->data.pointerId;
    Release(*press, change.position);
    std::erase_if(presses_, [pointerId](const Press& p) { return p.data.pointerId == pointerId; });
}

void EventSystem::DropGoneTargets(Press& press) {
    PointerEventData& data = press.data;
    for (Ref<GameObject>* target : {&data.pointerPress, &data.pointerUpTarget, &data.pointerClickTarget, &data.pointerDrag}) {
        if (*target && !Reachable(*target)) target->Reset();
    }
    // Losing the drag target also ends the drag, so the release sends neither Drop nor EndDrag for
    // it.
    if (!data.pointerDrag) data.dragging = false;
}

void EventSystem::PressDown(int pointerId, Vector2 position) {
    presses_.push_back({});
    PointerEventData& data = presses_.back().data;
    data.pointerId = pointerId;
    data.position = position;
    data.pressPosition = position;
    data.pointerCurrentRaycast = Raycast(position);
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    data.eligibleForClick = true;
    GameObject* hit = data.pointerCurrentRaycast.gameObject.Get();
    data.rawPointerPress = Ref<GameObject>(hit);

    // A press on anything but the selected object (or nothing) deselects it; a selectable widget
    // selects itself in its own down handler.
    if (ExecuteEvents::GetEventHandler(hit, EventType::Select) != selected_.Get()) SetSelected(nullptr);

    // Every target is resolved before any handler runs, so that a down handler cannot change them.
    GameObject* down = ExecuteEvents::GetEventHandler(hit, EventType::PointerDown);
    GameObject* click = ExecuteEvents::GetEventHandler(hit, EventType::PointerClick);
    // An object that handles only clicks still counts as the pressed one, which click counting and
    // the start of a drag depend on.
    data.pointerPress = Ref<GameObject>(down != nullptr ? down : click);
    data.pointerUpTarget = Ref<GameObject>(ExecuteEvents::GetEventHandler(hit, EventType::PointerUp));
    data.pointerClickTarget = Ref<GameObject>(click);
    // Each type climbs from the same hit separately, so a button inside a list can own the click
    // while the list owns the drag.
    data.pointerDrag = Ref<GameObject>(ExecuteEvents::GetEventHandler(hit, EventType::Drag));
    // Counted before PointerDown is sent, so the down handler can already read clickCount.
    ClickCount(data);

    // `presses_` may grow while handlers run (never from here, but keep to ids, not references).
    if (down != nullptr) ExecuteEvents::Execute(down, EventType::PointerDown, data);
    Press* press = Find(pointerId);
    if (press == nullptr) return;
    // The down handler may have destroyed or hidden the drag target, so it is checked again before
    // the next event.
    DropGoneTargets(*press);
    if (press->data.pointerDrag) {
        ExecuteEvents::Execute(press->data.pointerDrag.Get(), EventType::InitializePotentialDrag, press->data);
    }
}

void EventSystem::ClickCount(PointerEventData& data) {
    const double now = world_.time().UnscaledTime();
    auto last = std::find_if(lastClicks_.begin(), lastClicks_.end(),
                             [&](const LastClick& entry) { return entry.pointerId == data.pointerId; });
    if (last == lastClicks_.end()) {
        lastClicks_.push_back({data.pointerId, {}, 0, 0.0});
        last = lastClicks_.end() - 1;
    }
    // The interval runs from press to press on the same target. Presses at 0.0, 0.2 and 0.4
    // seconds count 1, 2, 3, because each is compared with the one before; a gap of exactly 0.3
    // starts again at 1. A press without a target always counts 1.
    const bool again = last->target && last->target == data.pointerPress && now - last->time < kDoubleClickSeconds;
    last->count = again ? last->count + 1 : 1;
    last->target = data.pointerPress;
    last->time = now;
    data.clickCount = last->count;
    data.clickTime = now;
}

void EventSystem::PointerMoved(Press& press, Vector2 position) {
    PointerEventData& data = press.data;
    // The delta needs the old position, so it is taken before the position is overwritten.
    data.delta = position - data.position;
    data.position = position;
    data.pointerCurrentRaycast = Raycast(position);
    if (!data.pointerDrag) return;
    if (!data.dragging) {
        const float threshold = dragThreshold();
        // Distance is measured from the press point, not the last position, so slow movement adds
        // up. With a threshold of 10, an offset of (6, 8) gives 100 against 100 and starts the
        // drag.
        if (data.useDragThreshold && DistanceSquared(position, data.pressPosition) < threshold * threshold) return;
        BeginDrag(press);
    }
    // Tested again because the BeginDrag handler may have removed the target. The move that
    // crosses the threshold can therefore send both BeginDrag and the first Drag.
    if (data.dragging && data.pointerDrag && data.IsPointerMoving()) {
        ExecuteEvents::Execute(data.pointerDrag.Get(), EventType::Drag, data);
    }
}

void EventSystem::BeginDrag(Press& press) {
    PointerEventData& data = press.data;
    // Both flags are set before the handler runs, so it sees a drag in progress and the release
    // can no longer become a click.
    data.dragging = true;
    data.eligibleForClick = false;
    const int pointerId = data.pointerId;
    ExecuteEvents::Execute(data.pointerDrag.Get(), EventType::BeginDrag, data);
    Press* again = Find(pointerId);
    if (again == nullptr) return;
    DropGoneTargets(*again);
    // The object that took the press lets go of it: a button under a dragged list pops back up.
    PointerEventData& live = again->data;
    // An object that took both press and drag keeps the press and gets its PointerUp at the
    // release instead.
    if (live.pointerPress && live.pointerPress != live.pointerDrag) {
        // The target is saved before the references are cleared, so its PointerUp handler sees a
        // press already let go and the release cannot send a second one.
        GameObject* up = live.pointerUpTarget.Get();
        live.pointerPress.Reset();
        live.pointerUpTarget.Reset();
        live.rawPointerPress.Reset();
        if (up != nullptr) ExecuteEvents::Execute(up, EventType::PointerUp, live);
    }
    live.pointerClickTarget.Reset();
}

void EventSystem::Release(Press& press, Vector2 position) {
    PointerEventData& data = press.data;
    data.delta = position - data.position;
    data.position = position;
    data.pointerCurrentRaycast = Raycast(position);
    GameObject* hit = data.pointerCurrentRaycast.gameObject.Get();

    // Everything this release sends is decided first, so that a handler cannot redirect the rest.
    GameObject* up = data.pointerUpTarget.Get();
    GameObject* click = nullptr;
    // Both ends are compared by click handler, not by the graphic hit: pressing a button's icon
    // and releasing on its label still clicks the button.
    if (data.eligibleForClick && data.pointerClickTarget &&
        ExecuteEvents::GetEventHandler(hit, EventType::PointerClick) == data.pointerClickTarget.Get()) {
        click = data.pointerClickTarget.Get();
    }
    // A copied reference keeps the drag target for EndDrag even if a handler alters the event
    // data.
    const Ref<GameObject> drag = data.dragging ? data.pointerDrag : Ref<GameObject>();
    const Ref<GameObject> clickRef(click);

    if (up != nullptr) ExecuteEvents::Execute(up, EventType::PointerUp, data);
    if (Reachable(clickRef)) ExecuteEvents::Execute(clickRef.Get(), EventType::PointerClick, data);
    if (Reachable(drag)) {
        // Drop precedes EndDrag, so the dragged object's end handler can react to what the drop
        // did. The drop may also remove that object, hence the second check.
        ExecuteEvents::ExecuteHierarchy(hit, EventType::Drop, data);
        if (Reachable(drag)) ExecuteEvents::Execute(drag.Get(), EventType::EndDrag, data);
    }
    data.dragging = false;
}

void EventSystem::SendScroll(Vector2 delta) {
    // The wheel uses event data of its own, so it works with no button held and leaves a press in
    // progress untouched.
    PointerEventData data;
    data.pointerId = kMousePointerId;
    data.position = input_.pointerPosition();
    data.scrollDelta = delta;
    data.pointerCurrentRaycast = Raycast(data.position);
    ExecuteEvents::ExecuteHierarchy(data.pointerCurrentRaycast.gameObject.Get(), EventType::Scroll, data);
}

}  // namespace engine
