#pragma once
// SpecialPlantDescriptionTutorialStep: in the open special-tree panel, the first special tree's card
// button and description are shown above the dimming (not tappable) with two notes beside them. The
// step's continue tap leaves only the power-up tab button, completes the step and closes the tab
// bar; once it has closed the power-up tab's step comes (at once when the bar refuses to close).
//
// The special-tree list is reached through two finders set by the scene (the first row's card button
// and description text); without them, or with no row, the notes stand over the panel alone.
// With the panel closed (a restart) the step goes back to the special tab's step.

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "features/tutorial/GuidedStep.h"

class SpecialPlantDescriptionTutorialStep : public GuidedStep {
public:
    engine::Ref<engine::RectTransform> buttonCardContainerTrans;
    engine::Ref<engine::RectTransform> descriptionTextContainerTrans;
    engine::Ref<engine::RectTransform> buttonCardTittleTextTrans;
    engine::Ref<engine::RectTransform> descriptionTittleTextTrans;
    float bottonCardOffset = 10.0f;
    float descriptionTextOffset = 10.0f;
    std::function<engine::GameObject*()> findFirstCard;
    std::function<engine::GameObject*()> findFirstDescription;

    SpecialPlantDescriptionTutorialStep() { type = TutorialType::SpecialPlantDescription; }

    void Activate() override;
    void DeActivate() override { ClearTechniques(); }
    void Completed() override;

private:
    void Note(engine::RectTransform* container, engine::RectTransform* title, engine::GameObject* target, float offset);
};
