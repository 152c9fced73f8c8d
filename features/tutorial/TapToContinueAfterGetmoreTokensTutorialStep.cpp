/*
 * Gives the player a coin gift and leads on to the tree upgrades. Activate works out the amount
 * once and keeps it in addenCoin, so the sum shown is the sum Completed pays out. Completed picks
 * one of three ways to pay, and each of them ends in OnCoinsLanded, which starts the next step.
 * The callbacks belong to the manager and call a static function, so they read nothing from this
 * step.
 */
#include "features/tutorial/TapToContinueAfterGetmoreTokensTutorialStep.h"

#include "board/TreeViewManager.h"
#include "engine/ui/Text.h"
#include "framework/FlyViewManager.h"
#include "framework/GameController.h"
#include "framework/SoundManager.h"
#include "framework/StringExtension.h"
#include "framework/TaskUtil.h"
#include "engine/log/Log.h"
#include "shell/Menu.h"
#include "shell/TutorialManager.h"

void TapToContinueAfterGetmoreTokensTutorialStep::Activate() {
    const TreeViewManager* list = TreeViewManager::instance.Get();
    addenCoin = list != nullptr ? list->GetFirstTreeUpgradeMaxLevelCost() : 0.0;
    if (engine::Text* text = rewardText.Get()) text->SetText(StringExtension::ToCurrency(addenCoin));
    if (engine::GameObject* box = rewardContainer.Get()) box->SetActive(true);
    FadeIn();
}

void TapToContinueAfterGetmoreTokensTutorialStep::Completed() {
    TutorialManager* manager = Manager();
    if (manager == nullptr || !manager->CanActivate(type, false, false)) return;
    FlyViewManager* fly = FlyViewManager::instance.Get();
    const Menu* menu = Menu::instance.Get();
    engine::GameObject* box = rewardContainer.Get();
    if (addenCoin <= 0.0) {
        // Nothing to fly (the tree list has no row): the chain goes on at once.
        engine::Log::Warning("Tutorial step TapToContinueAfterGetMoreTokens: no coins to give");
        // Scheduled rather than called directly, because CompletedCurrentStep further down has to
        // close this step before OnCoinsLanded activates the next one.
        TaskUtil::Schedule(*manager, Callback<>(*manager, [] { OnCoinsLanded(); }), 0.0f);
    } else if (fly != nullptr && menu != nullptr && menu->coinFlyTargetText && menu->coinFlyTargetObject) {
        fly->StoreSth(*menu->coinFlyTargetText.Get());
        fly->SetTargetTran(menu->coinFlyTargetObject.Get()->transform());
        fly->FlyObjParent(fly->transform());
        // The coins start from the reward box, or from the step's own position when no box is set.
        const engine::Vector3 from = box != nullptr ? box->transform().position() : transform().position();
        fly->Collect(addenCoin, from, false, Callback<>(*manager, [] { OnCoinsLanded(); }));
    } else {
        engine::Log::Warning("Tutorial step TapToContinueAfterGetMoreTokens: no coin fly in the scene; the coins go to the wallet at once");
        // Here the wallet is credited directly, as no coin will land to do it.
        if (GameController* wallet = GameController::instance.Get()) wallet->AddCoin(addenCoin);
        TaskUtil::Schedule(*manager, Callback<>(*manager, [] { OnCoinsLanded(); }), 0.0f);
    }
    manager->CompletedCurrentStep();
    if (SoundManager* sound = SoundManager::instance.Get()) sound->PlayCollectOxy();
    if (box != nullptr) box->SetActive(false);
}

void TapToContinueAfterGetmoreTokensTutorialStep::OnCoinsLanded() {
    TutorialManager* manager = Manager();
    if (manager == nullptr) return;
    // The upgrade step's flag reads false by default, so it is armed before the tab step that
    // leads to it.
    manager->SetTutorialStepDataShow(TutorialType::TapToUpgradeTree);
    manager->Activate(TutorialType::TapToOpenPlantMenuAfterGetMoreTokens);
}
