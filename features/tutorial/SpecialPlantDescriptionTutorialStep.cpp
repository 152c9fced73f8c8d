/*
 * Explains a special tree with two notes, then narrows the tab bar to one button and hands the
 * tutorial on. Activate fetches the card and the description through the finders and gives each to
 * Note, which lifts it and sets its note beside it. Completed changes the flags and finishes the
 * step before it asks the bar to close.
 */
#include "features/tutorial/SpecialPlantDescriptionTutorialStep.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "framework/EventDispacher.h"
#include "framework/EventName.h"
#include "shell/Tab.h"
#include "shell/TutorialManager.h"

void SpecialPlantDescriptionTutorialStep::Activate() {
    const Tab* bar = Tab::instance.Get();
    if (bar == nullptr || bar->tabState != Tab::TabState::SpecialTree) {
        MoveOn(TutorialType::TapToOpenSpecialPlantMenu, "the special-tree panel is closed");
        return;
    }
    FadeIn();
    // Calling an empty std::function throws, so each finder is tested before use.
    engine::GameObject* card = findFirstCard ? findFirstCard() : nullptr;
    engine::GameObject* description = findFirstDescription ? findFirstDescription() : nullptr;
    if (card == nullptr) engine::Log::Warning("Tutorial step SpecialPlantDescription: no special-tree card to show");
    // The sign of the offset picks the side in Note: positive puts the note above its target,
    // negative below.
    Note(buttonCardContainerTrans.Get(), buttonCardTittleTextTrans.Get(), card, bottonCardOffset);
    Note(descriptionTextContainerTrans.Get(), descriptionTittleTextTrans.Get(), description, -descriptionTextOffset);
}

void SpecialPlantDescriptionTutorialStep::Note(engine::RectTransform* container, engine::RectTransform* title,
                                               engine::GameObject* target, float offset) {
    if (container == nullptr) return;
    if (target != nullptr) {
        Highlight(*target);
        // A note above the card stands on it; one below the description hangs from it.
        const float scale = std::max(1e-6f, transform().lossyScale().y);
        // Half of both heights, turned from world into step units, is the distance between centres
        // at which the edges touch. Heights 2 and 4 at scale 0.01 give 300, so an offset of 10
        // becomes 310, and -10 becomes -310. The lower bound on scale prevents a division by zero.
        const float reach = (WorldHeightOf(target->transform()) + WorldHeightOf(*container)) * 0.5f / scale;
        PlaceDescription(*container, target->transform(), offset >= 0 ? offset + reach : offset - reach);
    }
    // Both titles are clamped in the card container's space; ClampTitle turns the result back into
    // world units, so it need not be the title's own parent.
    if (title != nullptr && buttonCardContainerTrans) ClampTitle(*title, *buttonCardContainerTrans.Get());
}

void SpecialPlantDescriptionTutorialStep::Completed() {
    TutorialManager* manager = Manager();
    if (manager == nullptr || !manager->CanActivate(type, false, false)) return;
    manager->SetPowerUpButtonShow(true);
    manager->SetTreeButtonShow(false);
    manager->SetSpinButtonShow(false);
    manager->SetSpecialButtonShow(false);
    // Sent once after all four flags are set, so listeners do not see a half-changed set.
    EventDispacher<>::Dispatch(EventName::On_Button_Show);
    manager->CompletedCurrentStep();
    auto next = [] {
        // May run only after the bar has closed, so the manager is looked up again then.
        if (TutorialManager* live = Manager()) live->Activate(TutorialType::TapToOpenBoosterMenu);
    };
    Tab* bar = Tab::instance.Get();
    if (bar == nullptr || !bar->Close(Callback<>(*manager, next))) next();
}
