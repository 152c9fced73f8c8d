/*
 * Guides the x10 upgrade on the first tree row, and brings the tree panel back by itself when it
 * is not open. Activate runs once for each stage of that: while the panel is in another state it
 * passes control to ReopenTreePanel, which schedules Activate again, until the Tree state lets it
 * go on to the coins, the row and the hand. DeActivate arms the next tutorial.
 */
#include "features/tutorial/TapToUpgradeX10TreeTutorialStep.h"

#include "board/BoardView.h"
#include "engine/log/Log.h"
#include "board/TreeViewItem.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "features/tutorial/TapToUpgradeTreeTutorialStep.h"
#include "framework/GameSetting.h"
#include "framework/TaskUtil.h"
#include "shell/Tab.h"
#include "engine/core/World.h"
#include "shell/TutorialManager.h"

void TapToUpgradeX10TreeTutorialStep::Activate() {
    // The single upgrades are behind: the tree panel's opening must not bring that step back.
    GameSetting::WriteBool(world().preferences(), TapToUpgradeTreeTutorialStep::kKeyShow, false);
    Tab* bar = Tab::instance.Get();
    TreeViewItem* row = FirstRow();
    if (bar == nullptr || row == nullptr) {
        MoveOn(TutorialType::None, "there is no tree panel");
        return;
    }
    if (bar->tabState != Tab::TabState::Tree) {
        ReopenTreePanel(*bar);
        return;
    }
    // The wallet is filled first, so UpdateUI and CheckX10 both work with the coins the upgrades
    // need.
    EnsureUpgradeCoins(*row);
    row->UpdateUI();
    row->CheckX10();
    LiftFirstBoardTree();
    Highlight(row->gameObject());
    if (engine::RectTransform* box = descriptionContainer.Get()) {
        PlaceDescription(*box, row->transform(), descriptionContainerOffset);
        if (engine::RectTransform* title = tittleText.Get()) ClampTitle(*title, *box);
    }
    const engine::Button* x10 = row->x10Button.Get();
    // Without an x10 button the hand falls back to the row itself.
    PointAt(x10 != nullptr ? x10->transform() : row->transform());
}

void TapToUpgradeX10TreeTutorialStep::DeActivate() {
    // Arming happens here, so it follows whichever way the step is deactivated.
    if (TutorialManager* manager = Manager()) manager->SetTutorialStepDataShow(TutorialType::BugTutorial);
    if (BoardView* board = BoardView::instance.Get()) board->MoveToFloorItemForTutorial();
    ClearTechniques();
}

// Takes one stage per call. With the spin panel open, the first call closes it, the next finds it
// hidden and opens the tree panel, and the Activate after that finds the Tree state and carries
// on.
void TapToUpgradeX10TreeTutorialStep::ReopenTreePanel(Tab& bar) {
    TutorialManager* manager = Manager();
    if (manager == nullptr) return;
    // A bar that is still sliding is waited for as well; Close is skipped if it is already hidden.
    if (bar.tabState != Tab::TabState::Hide || bar.IsAnimated()) {
        if (bar.tabState != Tab::TabState::Hide) bar.Close();
        TaskUtil::Schedule(*manager, Callback<>(*manager, [] {
                               TutorialManager* live = Manager();
                               // If another step has become current during the wait, the retry is
                               // dropped and does not pull the player back.
                               if (live != nullptr && live->CurrentTutorialType() == TutorialType::TapToUpgradeX10Tree) {
                                   live->Activate(TutorialType::TapToUpgradeX10Tree);
                               }
                           }),
                           Tab::kSlideSeconds + 0.1f);
        return;
    }
    engine::Log::Warning("Tutorial step TapToUpgradeX10Tree: the tree panel is closed; it opens again");
    bar.OpenTab(Tab::TabState::Tree);
    // The extra 0.1 s lets the slide finish before the state is checked again.
    TaskUtil::Schedule(*manager, Callback<>(*manager, [] {
                           TutorialManager* live = Manager();
                           if (live != nullptr && live->CurrentTutorialType() == TutorialType::TapToUpgradeX10Tree) {
                               live->Activate(TutorialType::TapToUpgradeX10Tree);
                           }
                       }),
                       Tab::kSlideSeconds + 0.1f);
}
