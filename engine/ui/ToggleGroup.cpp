/*
 * Keeps a list of member toggles and turns the others off when one reports that it is on. Toggles
 * add and remove themselves, and the group changes them through their public setters, whose
 * listeners may run in the middle of a loop.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"

namespace engine {

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (const Ref<Toggle>& member : toggles_) {
        // Goes by the value alone, so a toggle on an inactive object counts too.
        if (Toggle* toggle = member.Get(); toggle != nullptr && toggle->isOn()) on.push_back(toggle);
    }
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    // Works on a copy, because a listener may make toggles join or leave, which would invalidate a
    // loop over the member list itself.
    const std::vector<Ref<Toggle>> members = toggles_;
    for (const Ref<Toggle>& member : members) {
        if (Toggle* toggle = member.Get()) notify ? toggle->SetIsOn(false) : toggle->SetIsOnWithoutNotify(false);
    }
}

void ToggleGroup::Register(Toggle& toggle) {
    // Joining twice keeps one entry in its first place; Start picks by this order.
    if (std::find(toggles_.begin(), toggles_.end(), Ref<Toggle>(toggle)) == toggles_.end()) toggles_.emplace_back(toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) { std::erase(toggles_, Ref<Toggle>(toggle)); }

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    const std::vector<Ref<Toggle>> members = toggles_;
    for (const Ref<Toggle>& member : members) {
        Toggle* other = member.Get();
        // Checked at each step, as an earlier member's listener may have destroyed this one or
        // turned it off.
        if (other == nullptr || other == &toggle || !other->isOn()) continue;
        notify ? other->SetIsOn(false) : other->SetIsOnWithoutNotify(false);
    }
}

void ToggleGroup::Start() {
    // Destroyed members go first, since the loop below dereferences each entry without a check.
    std::erase_if(toggles_, [](const Ref<Toggle>& member) { return !member; });
    if (allowSwitchOff || AnyTogglesOn()) return;
    for (const Ref<Toggle>& member : toggles_) {
        if (member->gameObject().activeInHierarchy()) {
            member->SetIsOn(true);
            // Leaves the loop at once, as the listeners just run may have changed the list.
            return;
        }
    }
}

}  // namespace engine
