#include "features/tutorial/TapToUpgradeX10TreeTutorialStep.h"

#include "board/BoardView.h"
#include "board/TreeViewItem.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "shell/Tab.h"
#include "shell/TutorialManager.h"

void TapToUpgradeX10TreeTutorialStep::Activate() {
    const Tab* bar = Tab::instance.Get();
    TreeViewItem* row = FirstRow();
    if (bar == nullptr || bar->tabState != Tab::TabState::Tree || row == nullptr) {
        MoveOn(TutorialType::TapToOpenPlantMenuAfterGetMoreTokens, "the tree panel is closed");
        return;
    }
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
    PointAt(x10 != nullptr ? x10->transform() : row->transform());
}

void TapToUpgradeX10TreeTutorialStep::DeActivate() {
    if (TutorialManager* manager = Manager()) manager->SetTutorialStepDataShow(TutorialType::BugTutorial);
    if (BoardView* board = BoardView::instance.Get()) board->MoveToFloorItemForTutorial();
    ClearTechniques();
}
