#pragma once
// CheckShowPolicyPopup: the start-up check for the terms prompt. When it starts it reads
// GameSetting::TermOfServiceShow and opens nothing: the game does not show the policy prompt.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class BaseScene;

class CheckShowPolicyPopup : public engine::Component {
public:
    engine::Ref<BaseScene> baseScene;

    void Start() override;
};
