#pragma once
// TutorialSceneHooks: the tab bar's answer to "is the tab bar hidden" for the power-ups (the Miracle
// Rain step hands over to the upgrade step only while the power-up panel is open), registered only
// when nothing in the scene answers it yet. The registration ends with this component.

#include "board/HookRegistration.h"
#include "engine/core/Component.h"

class TutorialSceneHooks : public engine::Component {
public:
    void Start() override;

private:
    HookRegistration tabBarHidden_;
};
