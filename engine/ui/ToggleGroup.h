#pragma once
// ToggleGroup: at most one of its toggles is on. Toggles join with Toggle::SetGroup.
//
// Rules:
// - When a member turns on, every other member that is on turns off.
// - allowSwitchOff false (the default): a click cannot turn off the member that is on, and when the
//   group starts with none on, its first active member is turned on. SetIsOn(false) from code still
//   turns a member off.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    // The members that are on (at most one, unless changed silently).
    std::vector<Toggle*> ActiveToggles() const;
    const std::vector<Ref<Toggle>>& toggles() const { return toggles_; }
    void SetAllTogglesOff(bool notify = true);

    // Called by Toggle.
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    void NotifyToggleOn(Toggle& toggle, bool notify);

    void Start() override;

private:
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
