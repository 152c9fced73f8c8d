/*
 * Guides the player through removing the first bug, in two phases told apart by bugRemoved_.
 * Activate takes the tree and its view from the board, marks the view and shows the first note.
 * NextStep swaps to the second note, and only after that does Completed finish the step.
 * DeActivate undoes the marking and highlighting whichever phase was reached.
 */
#include "features/tutorial/BugTutorialStep.h"

#include "board/BoardView.h"
#include "board/PlantTree.h"
#include "board/PlantTreeView.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "framework/EventDispacher.h"
#include "framework/EventName.h"
#include "framework/GameSetting.h"
#include "shell/AdRoutes.h"
#include "shell/TutorialManager.h"

void BugTutorialStep::Activate() {
    bugRemoved_ = false;
    BoardView* board = BoardView::instance.Get();
    engine::GameObject* tree = board != nullptr ? board->plantTreeWithBugForTutorial.Get() : nullptr;
    PlantTreeView* view = board != nullptr ? board->plantTreeViewWithBugForTutorial.Get() : nullptr;
    const PlantTree* planted = view != nullptr ? view->PlantedTree() : nullptr;
    // This exit comes before the fade and the marking, so only the flag and the HUD need
    // restoring.
    if (tree == nullptr || planted == nullptr || !planted->bug) {
        GameSetting::WriteBool(world().preferences(), kKeyShow, false);
        GiveHudBack();
        MoveOn(TutorialType::None, "the bug has gone before the step showed");
        return;
    }
    FadeIn();
    // Must be set before PlaceTitle, which returns without moving the title when this Ref is
    // empty.
    plantTreeWithBugObj = *tree;
    view->bugTutorialShowByThis = true;
    // Remembers the marked view itself, so Unmark clears the right one even if the board's record
    // has changed since.
    markedView_ = *view;
    if (engine::RectTransform* spawn = spawnBugContainerTrans.Get()) spawn->gameObject().SetActive(true);
    if (engine::RectTransform* remove = removeBugContainerTrans.Get()) remove->gameObject().SetActive(false);
    PlaceTitle(spawnBugContainerTrans.Get(), spawnBugTittleTopTrans.Get(), spawnBugTittleTopOffset);
    Highlight(*tree);
    PointAt(tree->transform());
    AdRoutes::HideBanner();
}

// Takes the tree's centre in the container's local space and uses only its height, with x held at
// 0. A centre at y = 100 with offset 260 puts the title at 360, before ClampTitle adjusts it.
void BugTutorialStep::PlaceTitle(engine::RectTransform* container, engine::RectTransform* title, float offset) {
    const engine::GameObject* tree = plantTreeWithBugObj.Get();
    if (container == nullptr || title == nullptr || tree == nullptr) return;
    const float a = container->InverseTransformPoint(CentreOf(tree->transform())).y;
    title->SetLocalPosition({0.0f, a + offset, 0.0f});
    ClampTitle(*title, *container);
}

void BugTutorialStep::NextStep() {
    // Both the tree view and Completed can call this, so a repeated call must change nothing.
    if (bugRemoved_) return;
    bugRemoved_ = true;
    Unmark();
    if (engine::RectTransform* spawn = spawnBugContainerTrans.Get()) spawn->gameObject().SetActive(false);
    if (engine::RectTransform* remove = removeBugContainerTrans.Get()) remove->gameObject().SetActive(true);
    PlaceTitle(removeBugContainerTrans.Get(), removeBugTittleTopTrans.Get(), removeBugTittleTopOffset);
    ClearTechniques();
    GiveHudBack();
}

// Ignored unless the manager is showing this step. When the bug vanished without NextStep being
// called, the first tap only brings up the second note and the next one completes the step.
void BugTutorialStep::Completed() {
    TutorialManager* manager = Manager();
    if (manager == nullptr || !manager->IsShowing(type)) return;
    if (!bugRemoved_) {
        // A tap before the bug is gone does nothing; a bug gone without the tree view telling this
        // step (killed another way) counts as tapped away.
        const BoardView* board = BoardView::instance.Get();
        const PlantTreeView* view = board != nullptr ? board->plantTreeViewWithBugForTutorial.Get() : nullptr;
        const PlantTree* planted = view != nullptr ? view->PlantedTree() : nullptr;
        // A missing board, view or planted tree counts as a bug that is gone, so the player can
        // still continue.
        if (planted != nullptr && planted->bug) return;
        NextStep();
        return;
    }
    GameSetting::WriteBool(world().preferences(), kKeyShow, false);
    manager->CompletedCurrentStep();
    AdRoutes::ShowBanner();
}

void BugTutorialStep::DeActivate() {
    // Unmarking and clearing again after NextStep is expected here, because the step may also end
    // before the bug is removed.
    Unmark();
    ClearTechniques();
    if (BoardView* board = BoardView::instance.Get()) {
        board->EnableScrollRect();
        board->ResetDataWhenMove();
    }
    GameSetting::WriteBool(world().preferences(), kKeyShow, false);
    const TutorialManager* manager = Manager();
    if (manager != nullptr && manager->TutorialDone()) AdRoutes::ShowBanner();
}

// Resetting the Ref makes a second call do nothing.
void BugTutorialStep::Unmark() {
    if (PlantTreeView* view = markedView_.Get()) view->bugTutorialShowByThis = false;
    markedView_.Reset();
}

// Without a manager the event is not sent either; otherwise it follows the call that shows the
// buttons.
void BugTutorialStep::GiveHudBack() {
    TutorialManager* manager = Manager();
    if (manager == nullptr) return;
    manager->ShowEveryHudButton();
    EventDispacher<>::Dispatch(EventName::On_Button_Show);
}

bool BugTutorialStep::CanShow() { return GameSetting::ReadBool(world().preferences(), kKeyShow, false); }

void BugTutorialStep::SetDataShow() { GameSetting::WriteBool(world().preferences(), kKeyShow, true); }
