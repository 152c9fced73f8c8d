/*
 * Input and setters change the interactable and pressed flags, CurrentState turns those into one
 * visual state, and ShowState puts its colour on the target graphic. ShowState remembers both the
 * colour it wrote and the one it started from, which lets it undo a tint and recognise a colour
 * set by other code. State changes go through ApplyTint, which does nothing unless the component
 * is active and enabled.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::SetInteractable(bool interactable) {
    if (interactable_ == interactable) return;
    interactable_ = interactable;
    // Forgetting the press keeps the widget from looking pressed when it becomes interactable
    // again.
    if (!interactable_) pressed_ = false;
    ApplyTint();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    ShowState(VisualState::Normal);  // the old graphic gets its own colour back
    targetGraphic_ = Ref<Graphic>(graphic);
    ApplyTint();
}

void Selectable::SetTransition(SelectableTransition transition) {
    // Runs under the old transition, before the new one takes effect.
    ShowState(VisualState::Normal);
    transition_ = transition;
    ApplyTint();
}

void Selectable::Awake() {
    // A graphic assigned before Awake is kept.
    if (!targetGraphic_) targetGraphic_ = Ref<Graphic>(GetComponent<Graphic>());
    world().GetSystem<EventSystem>();
}

void Selectable::OnEnable() { ApplyTint(); }

void Selectable::OnDisable() {
    pressed_ = false;
    // Calls ShowState directly because ApplyTint ignores a component that is not active and
    // enabled.
    ShowState(VisualState::Normal);
}

void Selectable::OnPointerDown(PointerEventData& /*data*/) {
    if (!IsInteractable()) return;
    // Set before the selection changes, so code reacting to that already sees the widget as
    // pressed.
    pressed_ = true;
    world().GetSystem<EventSystem>().SetSelected(&gameObject());
    ApplyTint();
}

void Selectable::OnPointerUp(PointerEventData& /*data*/) {
    // The press may already have been dropped by disabling the widget or making it
    // non-interactable.
    if (!pressed_) return;
    pressed_ = false;
    ApplyTint();
}

Selectable::VisualState Selectable::CurrentState() const {
    if (!interactable_) return VisualState::Disabled;
    return pressed_ ? VisualState::Pressed : VisualState::Normal;
}

void Selectable::ApplyTint() {
    if (!isActiveAndEnabled()) return;
    ShowState(CurrentState());
}

void Selectable::ShowState(VisualState state) {
    Graphic* graphic = targetGraphic_.Get();
    if (graphic == nullptr) {
        // The saved colours belonged to a graphic that is gone and must not be applied to another.
        tinted_ = false;
        return;
    }
    // Our own tint still showing: the graphic's colour is the one we tinted; otherwise someone set a
    // new colour, which becomes the graphic's own.
    const Color own = tinted_ && graphic->color() == written_ ? untinted_ : graphic->color();
    // A white normal colour would change nothing, so the graphic is released with its own colour
    // and other code can set it freely.
    if (transition_ == SelectableTransition::None || (state == VisualState::Normal && normalColor == Color::White())) {
        if (tinted_) graphic->SetColor(own);
        tinted_ = false;
        return;
    }
    const Color factor = state == VisualState::Pressed    ? pressedColor
                         : state == VisualState::Disabled ? disabledColor
                                                          : normalColor;
    untinted_ = own;
    // Made from the graphic's own colour, so successive tints do not compound: a channel of 0.5
    // under a factor of 0.8 shows 0.4, and the next state starts from 0.5 again.
    written_ = own * factor;
    tinted_ = true;
    graphic->SetColor(written_);
}

}  // namespace engine
