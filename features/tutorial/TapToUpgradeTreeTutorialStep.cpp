/*
 * Guides the single upgrades in the open tree panel and lifts the board's tree as they happen.
 * Activate tops up the coins, lifts the first row and subscribes to the upgrade event; each event
 * then runs through OnUpgradeTree to NextStep. DeActivate ends the subscription but leaves the
 * show flag alone, which only Completed clears, so an interrupted step can still be shown later.
 */
#include "features/tutorial/TapToUpgradeTreeTutorialStep.h"

#include "board/TreeViewItem.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/EventDispacher.h"
#include "framework/EventName.h"
#include "framework/GameSetting.h"
#include "shell/Tab.h"
#include "shell/TutorialManager.h"

void TapToUpgradeTreeTutorialStep::Activate() {
    const Tab* bar = Tab::instance.Get();
    TreeViewItem* row = FirstRow();
    if (bar == nullptr || bar->tabState != Tab::TabState::Tree || row == nullptr) {
        MoveOn(TutorialType::TapToOpenPlantMenuAfterGetMoreTokens, "the tree panel is closed");
        return;
    }
    FadeIn();
    // The coins come before UpdateUI, so that the row refreshes with the topped-up wallet.
    EnsureUpgradeCoins(*row);
    row->UpdateUI();
    Highlight(row->gameObject());
    if (engine::RectTransform* box = descriptionContainer.Get()) {
        PlaceDescription(*box, row->transform(), descriptionContainerOffset);
        if (engine::RectTransform* title = tittleText.Get()) ClampTitle(*title, *box);
    }
    const engine::Button* upgrade = row->upgradeButton.Get();
    PointAt(upgrade != nullptr ? upgrade->transform() : row->transform());
    // Activate can run again without a DeActivate in between; the flag keeps the listener from
    // being added twice.
    if (!listening_) {
        EventDispacher<PlantTreeData>::AddListener(EventName::On_Upgrade_Tree,
                                                   Callback<PlantTreeData>(*this, &TapToUpgradeTreeTutorialStep::OnUpgradeTree));
        listening_ = true;
    }
}

void TapToUpgradeTreeTutorialStep::OnUpgradeTree(const PlantTreeData& data) {
    (void)data;
    // The manager is asked on every event, so an upgrade that arrives when this step may not act
    // lifts nothing.
    TutorialManager* manager = Manager();
    if (manager != nullptr && manager->CanActivate(type, false, false)) NextStep();
}

void TapToUpgradeTreeTutorialStep::NextStep() { LiftFirstBoardTree(); }

void TapToUpgradeTreeTutorialStep::DeActivate() {
    if (listening_) {
        // Built from the same object and method as the callback that was added; change the two
        // together.
        EventDispacher<PlantTreeData>::RemoveListener(EventName::On_Upgrade_Tree,
                                                      Callback<PlantTreeData>(*this, &TapToUpgradeTreeTutorialStep::OnUpgradeTree));
        listening_ = false;
    }
    ClearTechniques();
}

bool TapToUpgradeTreeTutorialStep::CanShow() { return GameSetting::ReadBool(world().preferences(), kKeyShow, false); }

void TapToUpgradeTreeTutorialStep::SetDataShow() { GameSetting::WriteBool(world().preferences(), kKeyShow, true); }

void TapToUpgradeTreeTutorialStep::Completed() {
    // Cleared even when there is no manager, so CanShow returns false from here on.
    GameSetting::WriteBool(world().preferences(), kKeyShow, false);
    if (TutorialManager* manager = Manager()) manager->CompletedCurrentStep();
}
