#pragma once
// Toggle: an on/off switch. A click flips it; its graphic (the check mark) shows while it is on.
//
// Rules:
// - A click flips isOn only when interactable and active (as Button fires).
// - onValueChanged(isOn) fires on every change of isOn, from a click or SetIsOn, after the check mark
//   and the group are updated; SetIsOnWithoutNotify changes it silently. Setting the same value
//   again changes nothing and fires nothing.
// - In a group (ToggleGroup.h), turning one on turns the others off (each fires its own event), and a
//   click on the one that is on does nothing unless the group allows switching off.
// - The check mark is shown by enabling its graphic and hidden by disabling it.

#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    Graphic* graphic() const { return graphic_.Get(); }
    void SetGraphic(Graphic* graphic);
    ToggleGroup* group() const { return group_.Get(); }
    // Joins `group` (nullptr: none), leaving the previous one.
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& data) override;

    void OnEnable() override;
    void OnDestroy() override;

private:
    void Set(bool on, bool notify);
    void ShowCheckMark();

    bool isOn_ = false;
    Ref<Graphic> graphic_;
    Ref<ToggleGroup> group_;
};

}  // namespace engine
