/*
 * Runs the closing step of the tutorial in two stages that share the tutorial manager's current
 * step. Activate lifts the booster row and hooks its upgrade button; Completed swaps the
 * instruction box for the well-done note and records the end of the tutorial; CompletedButtonClick
 * then gives the board back and completes the step. When the row or its button can't be found,
 * Activate runs both closing stages itself, so the player is never left with nothing to tap.
 */
#include "features/tutorial/UpgradeBoosterTutorialStep.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "features/powerups/PowerUpItemView.h"
#include "features/powerups/PowerUpManager.h"
#include "features/powerups/PowerUpViewManager.h"
#include "framework/EventDispacher.h"
#include "framework/EventName.h"
#include "framework/GameSetting.h"
#include "shell/AdRoutes.h"
#include "shell/GameSceneLinks.h"
#include "shell/Tab.h"
#include "shell/TutorialManager.h"

void UpgradeBoosterTutorialStep::Activate() {
    const Tab* bar = Tab::instance.Get();
    if (bar == nullptr || bar->tabState != Tab::TabState::PowerUp) {
        MoveOn(TutorialType::TapToOpenBoosterMenu, "the power-up panel is closed");
        return;
    }
    if (PowerUpManager* registry = PowerUpManager::Instance()) registry->ResetWatchingTimer();
    const PowerUpViewManager* views = PowerUpViewManager::instance.Get();
    PowerUpItemView* row = views != nullptr ? views->GetMiracleRainItem() : nullptr;
    engine::Button* upgrade = row != nullptr ? row->upgradeButton.Get() : nullptr;
    if (engine::GameObject* done = wellDoneContainerTrans.Get()) done->SetActive(false);
    // FinishTutorial must come along with CompletedButtonClick here: the latter only closes the
    // step, while the flag, the HUD buttons and the done mark are set by the former.
    if (upgrade == nullptr) {
        engine::Log::Warning("Tutorial step UpgradeBooster: no Miracle Rain row; the tutorial ends here");
        FinishTutorial();
        CompletedButtonClick();
        return;
    }
    miraclaRainItem = *row;
    row->UpdateUI();
    Hook(*upgrade);
    Highlight(row->gameObject());
    if (engine::GameObject* box = containerTrans.Get()) {
        box->SetActive(true);
        // The row's height is in world units but the offset is in this object's local units, so
        // half the height is divided by the world scale. A row 2 high at scale 0.01 gives 1 / 0.01
        // = 100, plus the default 50, so 150. The lower bound of 1e-6 keeps a zero scale from
        // dividing by zero.
        PlaceDescription(box->transform(), row->transform(), offset + WorldHeightOf(row->transform()) * 0.5f /
                                                                          std::max(1e-6f, transform().lossyScale().y));
    }
    PointAt(upgrade->transform());
}

void UpgradeBoosterTutorialStep::Completed() {
    TutorialManager* manager = Manager();
    if (manager == nullptr || !manager->CanActivate(type, false, false)) return;
    if (engine::GameObject* box = containerTrans.Get()) box->SetActive(false);
    if (engine::GameObject* done = wellDoneContainerTrans.Get()) done->SetActive(true);
    FinishTutorial();
    ClearTechniques();
}

// Runs at the upgrade tap, not at the note's button, so the step's flag is already cleared while
// the note is still up.
void UpgradeBoosterTutorialStep::FinishTutorial() {
    TutorialManager* manager = Manager();
    if (manager == nullptr) return;
    manager->ShowEveryHudButton();
    EventDispacher<>::Dispatch(EventName::On_Button_Show);
    GameSetting::WriteBool(world().preferences(), kKeyShow, false);
    manager->SetTutorialDone(true);
    engine::Log::Info("Tutorial done");
}

void UpgradeBoosterTutorialStep::CompletedButtonClick() {
    TutorialManager* manager = Manager();
    // A press does nothing unless this step is the current one.
    if (manager == nullptr || manager->CurrentTutorialType() != type) return;
    GameSceneLinks::Run(GameSceneLinks::Get().EnableScrollRect, "the board's scrolling");
    if (Tab* bar = Tab::instance.Get()) bar->Close();
    if (const PowerUpManager* registry = PowerUpManager::Instance()) registry->CheckNotification();
    manager->CompletedCurrentStep();
    AdRoutes::ShowBanner();
}

bool UpgradeBoosterTutorialStep::CanShow() { return GameSetting::ReadBool(world().preferences(), kKeyShow, true); }
