/*
 * Maps each event type to its handler interface by run-time casts, so components need no
 * registration. GetEventHandler climbs the parents to find an object with an enabled handler, and
 * Execute then delivers to the matching components of that one object. Execute lists its receivers
 * first and checks each again just before its call, because handlers may change the object while
 * it is being served.
 */
#include "engine/ui/ExecuteEvents.h"

#include <exception>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
namespace {

// Casts across from Component to an interface it also derives from; a null result means the
// component does not handle this type.
template <class Handler, class Call>
bool Deliver(Component& component, Call call) {
    auto* handler = dynamic_cast<Handler*>(&component);
    if (handler == nullptr) return false;
    call(*handler);
    return true;
}

// Calls the handler of `type` that `component` implements; false when it implements none.
bool Call(Component& component, EventType type, PointerEventData& data) {
    // There is no default case: a value outside the listed types falls through to the false below.
    switch (type) {
        case EventType::PointerDown:
            return Deliver<IPointerDownHandler>(component, [&](auto& h) { h.OnPointerDown(data); });
        case EventType::PointerUp:
            return Deliver<IPointerUpHandler>(component, [&](auto& h) { h.OnPointerUp(data); });
        case EventType::PointerClick:
            return Deliver<IPointerClickHandler>(component, [&](auto& h) { h.OnPointerClick(data); });
        case EventType::InitializePotentialDrag:
            return Deliver<IInitializePotentialDragHandler>(component,
                                                            [&](auto& h) { h.OnInitializePotentialDrag(data); });
        case EventType::BeginDrag:
            return Deliver<IBeginDragHandler>(component, [&](auto& h) { h.OnBeginDrag(data); });
        case EventType::Drag: return Deliver<IDragHandler>(component, [&](auto& h) { h.OnDrag(data); });
        case EventType::EndDrag: return Deliver<IEndDragHandler>(component, [&](auto& h) { h.OnEndDrag(data); });
        case EventType::Drop: return Deliver<IDropHandler>(component, [&](auto& h) { h.OnDrop(data); });
        case EventType::Scroll: return Deliver<IScrollHandler>(component, [&](auto& h) { h.OnScroll(data); });
        // Select and Deselect handlers take no argument, so these lambdas capture nothing and the
        // data is dropped.
        case EventType::Select: return Deliver<ISelectHandler>(component, [](auto& h) { h.OnSelect(); });
        case EventType::Deselect: return Deliver<IDeselectHandler>(component, [](auto& h) { h.OnDeselect(); });
    }
    return false;
}

// Must list the same pairs of type and interface as Call. Execute filters with this function, so a
// type missing here would never be delivered, even if Call knew it.
bool Implements(const Component& component, EventType type) {
    const Component* c = &component;
    switch (type) {
        case EventType::PointerDown: return dynamic_cast<const IPointerDownHandler*>(c) != nullptr;
        case EventType::PointerUp: return dynamic_cast<const IPointerUpHandler*>(c) != nullptr;
        case EventType::PointerClick: return dynamic_cast<const IPointerClickHandler*>(c) != nullptr;
        case EventType::InitializePotentialDrag:
            return dynamic_cast<const IInitializePotentialDragHandler*>(c) != nullptr;
        case EventType::BeginDrag: return dynamic_cast<const IBeginDragHandler*>(c) != nullptr;
        case EventType::Drag: return dynamic_cast<const IDragHandler*>(c) != nullptr;
        case EventType::EndDrag: return dynamic_cast<const IEndDragHandler*>(c) != nullptr;
        case EventType::Drop: return dynamic_cast<const IDropHandler*>(c) != nullptr;
        case EventType::Scroll: return dynamic_cast<const IScrollHandler*>(c) != nullptr;
        case EventType::Select: return dynamic_cast<const ISelectHandler*>(c) != nullptr;
        case EventType::Deselect: return dynamic_cast<const IDeselectHandler*>(c) != nullptr;
    }
    return false;
}

bool Reachable(const GameObject& object) { return object.IsAlive() && object.activeInHierarchy(); }

}  // namespace

// Liveness is tested first, so the enabled state is not asked of a destroyed component.
bool ExecuteEvents::Handles(const Component& component, EventType type) {
    return component.IsAlive() && component.isActiveAndEnabled() && Implements(component, type);
}

// Disabled handlers do not count, so an object whose only handler is switched off is passed over
// and the event climbs to its parent.
bool ExecuteEvents::CanHandle(const GameObject& object, EventType type) {
    if (!Reachable(object)) return false;
    for (size_t i = 0; i < object.componentCount(); ++i) {
        if (Handles(object.component(i), type)) return true;
    }
    return false;
}

bool ExecuteEvents::Execute(GameObject* target, EventType type, PointerEventData& data) {
    if (target == nullptr || !Reachable(*target)) return false;
    // A snapshot of weak handles: a handler may add, remove or destroy components as it runs.
    std::vector<Ref<Component>> receivers;
    for (size_t i = 0; i < target->componentCount(); ++i) {
        Component& component = target->component(i);
        // Only the interface is checked here. The enabled state waits until delivery, so a
        // component that an earlier handler switches on still receives the event, while one added
        // during delivery does not.
        if (Implements(component, type)) receivers.emplace_back(component);
    }
    const Ref<GameObject> targetRef(target);
    bool delivered = false;
    for (const Ref<Component>& receiver : receivers) {
        Component* component = receiver.Get();
        // The weak reference is tested before the raw target pointer is used, because an earlier
        // handler may have destroyed the object. Once the target is gone or inactive, the
        // remaining receivers are skipped.
        if (component == nullptr || !targetRef || !target->activeInHierarchy()) continue;
        if (!component->isActiveAndEnabled()) continue;
        try {
            // Call stands on the left of the || so that it always runs; the other way round, the
            // first success would keep later handlers from being called. A handler that throws
            // leaves the result as it was.
            delivered = Call(*component, type, data) || delivered;
        } catch (const std::exception& error) {
            Log::Error("An event handler on \"" + target->name() + "\" failed: " + error.what());
        } catch (...) {
            // Catches thrown values that do not derive from std::exception, which carry no message
            // to log.
            Log::Error("An event handler on \"" + target->name() + "\" failed");
        }
    }
    return delivered;
}

bool ExecuteEvents::Execute(GameObject* target, EventType type) {
    // Fits Select and Deselect, whose handlers never see the data; handlers of other types would
    // get a default-constructed event.
    PointerEventData unused;
    return Execute(target, type, unused);
}

GameObject* ExecuteEvents::GetEventHandler(GameObject* start, EventType type) {
    // The start object is tested first, so the nearest handler wins; a null start skips the loop
    // and gives nullptr.
    for (GameObject* node = start; node != nullptr; node = node->parent()) {
        if (CanHandle(*node, type)) return node;
    }
    return nullptr;
}

GameObject* ExecuteEvents::ExecuteHierarchy(GameObject* start, EventType type, PointerEventData& data) {
    GameObject* handler = GetEventHandler(start, type);
    if (handler == nullptr) return nullptr;
    // The result of Execute is not used: the handler object is returned even when its only handler
    // threw, so a non-null result means a receiver was found, not that it succeeded.
    Execute(handler, type, data);
    return handler;
}

}  // namespace engine
