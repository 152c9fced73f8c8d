/*
 * Leads the player to plant the first tree, once the cases with nothing to plant are ruled out.
 * Activate checks the tree's progress, then the panel, then the row, and leaves through MoveOn
 * before anything is shown, so an early exit has no effects to undo.
 */
#include "features/tutorial/TapHereToPlantTutorialStep.h"

#include "board/TreeViewItem.h"
#include "board/TreeViewManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "shell/Tab.h"
#include "shell/TutorialManager.h"

void TapHereToPlantTutorialStep::Activate() {
    switch (FirstTreeProgress()) {
        case FirstTree::Planting:
            // No step follows directly after None, so this static flag is what records the wait
            // for the token step.
            TutorialManager::SetWaittingToShowTapToGetMoreTokens(true);
            MoveOn(TutorialType::None, "the first tree is planted already");
            return;
        case FirstTree::Grown: MoveOn(TutorialType::TapToGetMoreTokens, "the first tree has grown already"); return;
        case FirstTree::NotPlanted: break;
    }
    const Tab* bar = Tab::instance.Get();
    if (bar == nullptr || bar->tabState != Tab::TabState::Tree) {
        MoveOn(TutorialType::TapToOpenPlantMenu, "the tree panel is closed");
        return;
    }
    const TreeViewManager* list = TreeViewManager::instance.Get();
    engine::GameObject* row = list != nullptr ? list->GetFirstTreeObject() : nullptr;
    if (row == nullptr) {
        MoveOn(TutorialType::None, "the tree panel has no rows");
        return;
    }
    FadeIn();
    Highlight(*row);
    if (engine::RectTransform* box = descriptionContainer.Get()) {
        PlaceDescription(*box, row->transform(), descriptionContainerOffset);
        if (engine::RectTransform* title = tittleText.Get()) ClampTitle(*title, *box);
    }
    const TreeViewItem* item = row->GetComponent<TreeViewItem>();
    const engine::Button* plant = item != nullptr ? item->plantButton.Get() : nullptr;
    // The whole row is lifted but the hand aims at its button; a row without one gets the hand
    // itself.
    PointAt(plant != nullptr ? plant->transform() : row->transform());
}
