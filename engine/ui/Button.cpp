/*
 * Sends pointer clicks and Click() through Fire, which checks that the button may fire and sets
 * the pressed object while the listeners run.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"

namespace engine {

bool Button::Click() { return Fire(&gameObject()); }

void Button::OnPointerClick(PointerEventData& data) {
    GameObject* pressed = data.rawPointerPress.Get();
    Fire(pressed != nullptr ? pressed : &gameObject());
}

bool Button::Fire(GameObject* pressed) {
    if (!IsAlive() || !IsInteractable() || !gameObject().activeInHierarchy()) return false;
    const Ref<GameObject> previous = pressedObject_;
    pressedObject_ = Ref<GameObject>(pressed);
    const Ref<Button> self(this);
    onClick.Invoke();
    // A listener may destroy the button, so members are touched only if it still lives. Restoring
    // the previous value, not clearing it, lets a click nested in a listener leave the outer one's
    // object in place.
    if (self) pressedObject_ = previous;
    return true;
}

}  // namespace engine
