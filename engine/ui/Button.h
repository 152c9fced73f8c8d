#pragma once
// Button: a Selectable that runs its onClick listeners when clicked.
//
// Rules:
// - Buttons fire only when interactable and active; listener order: scene-bound listeners in binding
//   order, then run-time listeners in the order they were added; a listener added or removed during a
//   click counts from the next click. A click handler may receive the pressed object.
// - A click is what the event system sends (release over the button, no drag began). Click() runs the
//   same path from code (tutorials, scripts) and obeys the same rules.
// - During onClick, pressedObject() is the object the pointer pressed (the button's own object or a
//   child of it) and EventSystem::currentSelected() is the button's object; outside a click,
//   pressedObject() is nullptr.

#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<> onClick;

    // Runs onClick as a click would; false (nothing runs) when not interactable or not active.
    bool Click();
    GameObject* pressedObject() const { return pressedObject_.Get(); }

    void OnPointerClick(PointerEventData& data) override;

private:
    bool Fire(GameObject* pressed);

    Ref<GameObject> pressedObject_;
};

}  // namespace engine
