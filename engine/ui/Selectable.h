#pragma once
// Selectable: the base of the interactive widgets (Button, Toggle, InputField, Dropdown). It owns the
// interactable flag, the pressed state and the colour tint of the target graphic.
//
// Rules:
// - IsInteractable() is true while `interactable` is set and the component is active and enabled;
//   widgets act on input only then.
// - A press on an interactable widget makes it the event system's selected object (game code may read
//   EventSystem::currentSelected() inside a click listener to learn which widget was pressed).
// - Colour tint (transition ColorTint, the default): the target graphic shows its colour multiplied by
//   pressedColor while pressed and by disabledColor while not interactable. The tint is undone when
//   the state ends, unless something else changed the graphic's colour meanwhile: that colour is
//   then kept as the graphic's own. With no target graphic set, the first Graphic on the object at
//   Awake is used.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class Graphic;

enum class SelectableTransition { None, ColorTint };

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    bool IsInteractable() const { return interactable_ && isActiveAndEnabled(); }
    bool isPressed() const { return pressed_; }

    Graphic* targetGraphic() const { return targetGraphic_.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    SelectableTransition transition() const { return transition_; }
    void SetTransition(SelectableTransition transition);

    Color normalColor = Color::White();
    Color pressedColor = Color::Bytes(200, 200, 200);
    Color disabledColor = Color::Bytes(200, 200, 200, 128);

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    // The event system's selected object became, or stopped being, this one.
    void OnSelect() override {}
    void OnDeselect() override {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    enum class VisualState { Normal, Pressed, Disabled };
    VisualState CurrentState() const;
    void ApplyTint();

private:
    void ShowState(VisualState state);

    bool interactable_ = true;
    bool pressed_ = false;
    Ref<Graphic> targetGraphic_;
    SelectableTransition transition_ = SelectableTransition::ColorTint;
    // The tint last written, and the colour it was made from.
    bool tinted_ = false;
    Color written_;
    Color untinted_;
};

}  // namespace engine
