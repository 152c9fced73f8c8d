/*
 * Keeps an on/off value, its check mark and its group in step. Clicks and setters both end in Set,
 * which stores the value and updates the mark before telling the group and then the listeners. The
 * group answers by calling back into the other members' setters.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetGraphic(Graphic* graphic) {
    graphic_ = Ref<Graphic>(graphic);
    ShowCheckMark();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (group_.Get() == group) return;
    if (ToggleGroup* old = group_.Get()) old->Unregister(*this);
    group_ = Ref<ToggleGroup>(group);
    // The group is stored before this toggle registers. One that joins while on wins: the members
    // already on are turned off, with their events.
    if (group != nullptr) {
        group->Register(*this);
        if (isOn_) group->NotifyToggleOn(*this, true);
    }
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowCheckMark();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* group = group_.Get()) group->Unregister(*this);
}

void Toggle::OnPointerClick(PointerEventData& /*data*/) {
    if (!IsInteractable() || !gameObject().activeInHierarchy()) return;
    ToggleGroup* group = group_.Get();
    // Turning the last one off by click is refused here, not in Set, so code can still do it.
    if (isOn_ && group != nullptr && !group->allowSwitchOff) return;
    SetIsOn(!isOn_);
}

void Toggle::Set(bool on, bool notify) {
    // Also ends the exchange with the group, as a toggle already off does nothing more.
    if (isOn_ == on) return;
    isOn_ = on;
    ShowCheckMark();
    if (on) {
        // The others' events fire inside this call, so their listeners already see this toggle on,
        // before its own event fires.
        if (ToggleGroup* group = group_.Get()) group->NotifyToggleOn(*this, notify);
    }
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::ShowCheckMark() {
    if (Graphic* mark = graphic_.Get()) mark->SetEnabled(isOn_);
}

}  // namespace engine
