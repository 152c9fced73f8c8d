#pragma once
// ExecuteEvents: sends one event type to the handlers of an object, and finds which object of a chain
// handles a type. The event system delivers through it; game code uses it to forward an event, e.g.
// a tree passing its drag on to the scroll view above it:
//
//   void OnDrag(PointerEventData& data) override {
//       ExecuteEvents::Execute(scrollView.gameObject(), EventType::Drag, data);
//   }
//
// Rules:
// - Execute delivers the event by name to every other component: every component of `target` that
//   handles `type` and is active and enabled receives it, in component order. A handler destroyed or
//   switched off by an earlier one is skipped. Nothing is sent to a destroyed or inactive object.
// - Bubbling: an event type goes to the nearest object, from the hit upward through its ancestors,
//   that handles that type; each type is resolved separately (a button handles click; a drag over it
//   bubbles to the scroll view above it).
// - Select and Deselect ignore the event data.
// - An exception escaping a handler is logged; the other handlers still receive the event.

#include "engine/ui/PointerEvents.h"

namespace engine {

class Component;
class GameObject;

class ExecuteEvents {
public:
    // True when at least one handler received the event.
    static bool Execute(GameObject* target, EventType type, PointerEventData& data);
    static bool Execute(GameObject* target, EventType type);
    // `component` handles `type` and is active and enabled now.
    static bool Handles(const Component& component, EventType type);
    static bool CanHandle(const GameObject& object, EventType type);
    // The nearest object from `start` upward (start included) that can handle `type`; nullptr if none.
    static GameObject* GetEventHandler(GameObject* start, EventType type);
    // Executes on GetEventHandler(start, type); returns the object that received it, or nullptr.
    static GameObject* ExecuteHierarchy(GameObject* start, EventType type, PointerEventData& data);
};

}  // namespace engine
