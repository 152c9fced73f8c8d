/*
 * Lifts the board's first grown tree and prepares its view to count the player's taps. Activate
 * marks that view and DeActivate unmarks it, with marked_ carrying it from one to the other.
 * Without a grown tree the step hands over before anything is dimmed.
 */
#include "features/tutorial/TapToGetMoreTokenTutorialStep.h"

#include "board/BoardView.h"
#include "board/PlantTreeView.h"
#include "engine/ui/RectTransform.h"
#include "shell/TutorialManager.h"

void TapToGetMoreTokenTutorialStep::Activate() {
    if (TutorialManager* manager = Manager()) manager->SetVideoButtonShow(true);
    const BoardView* board = BoardView::instance.Get();
    engine::Transform* target = board != nullptr ? board->FirstPlantTree() : nullptr;
    if (target == nullptr) {
        if (FirstTreeProgress() == FirstTree::Planting) {
            // No step follows while the tree grows, so this flag records that the tap step is
            // still due.
            TutorialManager::SetWaittingToShowTapToGetMoreTokens(true);
            MoveOn(TutorialType::None, "the first tree is still growing");
        } else {
            MoveOn(TutorialType::TapToOpenPlantMenu, "no tree grows on the board");
        }
        return;
    }
    FadeIn();
    if (PlantTreeView* view = target->gameObject().GetComponentInChildren<PlantTreeView>()) {
        view->bugTutorialShowByThis = true;
        // Counting starts from zero, so earlier taps do not shorten the step.
        view->totalTapForTutorial = 0;
        marked_ = *view;
    }
    if (engine::RectTransform* box = descriptionContainer.Get()) {
        PlaceAt(*box, *target, {0.0f, offsetY});
        if (engine::RectTransform* title = tittleText.Get()) ClampTitle(*title, *box);
    }
    Highlight(target->gameObject());
    // The hand comes down onto the tree's crown, which stands on the slot's lower edge.
    const engine::Transform& base = marked_ ? marked_.Get()->transform() : *target;
    const engine::Vector3 foot = base.position();
    // kCrownHeight is negative: a view origin at y 2.0 puts the hand at 1.4.
    PointAtPoint({foot.x, foot.y + kCrownHeight, foot.z}, true);
}

void TapToGetMoreTokenTutorialStep::DeActivate() {
    if (PlantTreeView* view = marked_.Get()) view->bugTutorialShowByThis = false;
    marked_.Reset();
    ClearTechniques();
}
