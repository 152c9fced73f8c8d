#pragma once
// LookYourBoosterIsActiveTutorialStep: Miracle Rain runs; its effect indicator stands above a light
// dimming with a note beside it. The step ends when the effect ends (MiracleRainPowerUp hands the
// tutorial on to the upgrade step, or leaves it to the next opening of the power-up panel when the
// tab bar is hidden). Completed does the same at once; no scene tap invokes it.
//
// Reached with Miracle Rain not running (a restart after it ended) the step moves on to the upgrade
// step.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "features/tutorial/GuidedStep.h"

class LookYourBoosterIsActiveTutorialStep : public GuidedStep {
public:
    engine::Ref<engine::GameObject> miracleRainActivator;

    LookYourBoosterIsActiveTutorialStep() { type = TutorialType::LookYourBoosterIsActive; }

    void Activate() override;
    void DeActivate() override;
    void Completed() override;
};
