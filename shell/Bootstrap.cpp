/*
 * Sets up the game scene's shared objects and runs every save through a table of replaceable
 * steps. The static entry points reach the live component through `instance`, while `savers` and
 * `collaborators` are static, so saving works even without a Bootstrap. Pausing and quitting both
 * settle the tutorial state first and then save; the exit popup saves behind an overlay and quits
 * after a delay. The tap gate and the banner delay are timers scheduled on the component.
 */
#include "shell/Bootstrap.h"

#include <exception>

#include "board/BoardManager.h"
#include "board/BoxTreeManager.h"
#include "board/LevelManager.h"
#include "board/TreeManager.h"
#include "engine/app/Application.h"
#include "engine/core/StaticState.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "framework/EventDispacher.h"
#include "framework/EventName.h"
#include "framework/Excute.h"
#include "framework/GameConfigManager.h"
#include "framework/GameController.h"
#include "framework/TaskUtil.h"
#include "shell/AdRoutes.h"
#include "shell/GameSceneLinks.h"
#include "shell/TutorialManager.h"

namespace {

// Statics outlive a World, so the reset also puts `savers` back to the defaults; otherwise an
// entry filled for the previous World would still be called in the next.
const engine::StaticState::Registration kReset([] {
    Bootstrap::instance.Reset();
    Bootstrap::collaborators = {};
    Bootstrap::savers = Bootstrap::Savers::Defaults();
});

// Only logs: Awake goes on to build the registries even when something is missing.
void RequireEarlier(bool exists, const char* what) {
    if (!exists) engine::Log::Error(std::string("Bootstrap: ") + what + " must exist before the game scene's registries");
}

}  // namespace

// Each entry looks its manager up when the save runs, not when the table is built, so a manager
// created or replaced later is still found. A manager that is null at that moment is passed over
// silently, unlike an empty entry, which RunSaveStep logs.
Bootstrap::Savers Bootstrap::Savers::Defaults() {
    Savers defaults;
    defaults.SaveTrees = [] {
        if (TreeManager* trees = TreeManager::Instance()) trees->Save();
    };
    // The board is made on first use, after the catalogue; without one it answers none (logged).
    defaults.SaveBoard = [] {
        if (BoardManager* board = BoardManager::Instance()) board->Save();
    };
    defaults.SaveLevel = [] { LevelManager::Instance().Save(); };
    defaults.SaveBoxTrees = [] {
        if (BoxTreeManager* box = BoxTreeManager::Instance()) box->Save();
    };
    defaults.SaveCoins = [] {
        if (GameController* wallet = GameController::instance.Get()) wallet->Save();
    };
    return defaults;
}

void Bootstrap::Awake() {
    instance = this;
    RequireEarlier(Excute::instance.Get() != nullptr, "the timer pump");
    RequireEarlier(GameController::instance.Get() != nullptr, "the wallet");
    RequireEarlier(GameConfigManager::Instance() != nullptr, "the tuning");
    TreeManager::InitInstance();
    GameSceneLinks::Run(collaborators.InitPowerUps, "the power-up registry");
}

void Bootstrap::Start() {
    TaskUtil::Schedule(*this, [self = engine::Ref<Bootstrap>(this)] {
        if (Bootstrap* bootstrap = self.Get()) bootstrap->SetFirstBannerState();
    }, kBannerDelaySeconds);
}

void Bootstrap::OnDestroy() {
    // The test keeps a Bootstrap that goes late from clearing the reference of a newer one that
    // has already taken over in Awake.
    if (instance.Is(this)) instance.Reset();
}

void Bootstrap::SetFirstBannerState() {
    const TutorialManager* tutorial = TutorialManager::instance.Get();
    // Without a tutorial manager the tutorial counts as not done, so the banner stays hidden.
    if (tutorial == nullptr || !tutorial->TutorialDone() || tutorial->TutorialShow()) {
        AdRoutes::HideBanner();
    } else {
        AdRoutes::ShowBanner();
    }
}

bool Bootstrap::CanClick() {
    const Bootstrap* bootstrap = instance.Get();
    return bootstrap == nullptr || bootstrap->_isCanClick;
}

bool Bootstrap::TryClick(const std::string& label) {
    if (!CanClick()) return false;
    if (Bootstrap* bootstrap = instance.Get()) bootstrap->StartWaitForCanClick(label);
    return true;
}

// Closes the tap gate and restarts its timer. Stopping the earlier routine matters: with calls at
// 0 s and 0.06 s the gate reopens at 0.16 s, whereas the first timer left running would reopen it
// at 0.1 s.
void Bootstrap::StartWaitForCanClick(const std::string& nameParam) {
    if (!nameParam.empty()) engine::Log::Info("StartWaitForCanClick nameParam = " + nameParam);
    _isCanClick = false;
    StopRoutine(canClickRoutine_);
    canClickRoutine_ = TaskUtil::Schedule(*this, [self = engine::Ref<Bootstrap>(this)] {
        if (Bootstrap* bootstrap = self.Get()) bootstrap->_isCanClick = true;
    }, kCanClickSeconds);
}

// Contains the failure of one step, whatever type it throws, so that SaveGame reaches the steps
// after it.
void Bootstrap::RunSaveStep(const char* what, const std::function<void()>& save) {
    if (!save) {
        engine::Log::Info(std::string("Bootstrap SaveGame: no ") + what + " in the game; skipped");
        return;
    }
    try {
        save();
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Bootstrap SaveGame: saving the ") + what + " failed: " + error.what());
    } catch (...) {
        engine::Log::Error(std::string("Bootstrap SaveGame: saving the ") + what + " failed");
    }
}

void Bootstrap::SaveGame() {
    RunSaveStep("trees", savers.SaveTrees);
    RunSaveStep("board", savers.SaveBoard);
    RunSaveStep("level", savers.SaveLevel);
    RunSaveStep("power-ups", savers.SavePowerUps);
    RunSaveStep("tree box", savers.SaveBoxTrees);
    RunSaveStep("coins", savers.SaveCoins);
    // The flush comes last so that it includes whatever the steps before it put into the
    // preferences.
    RunSaveStep("preferences flush", [] { engine::World::Current().preferences().Save(); });
    engine::Log::Error("Bootstrap SaveGame");
}

void Bootstrap::CheckBugTutorial() {
    if (TutorialManager* tutorial = TutorialManager::instance.Get()) {
        // Read once, before anything below can move the tutorial on, so both tests judge the same
        // step.
        const bool bugIsCurrent = tutorial->CurrentTutorialType() == TutorialType::BugTutorial;
        if (tutorial->TutorialDone() || bugIsCurrent) tutorial->ShowEveryHudButton();
        if (tutorial->TutorialShow() && bugIsCurrent && tutorial->CanActivate(TutorialType::BugTutorial, true, true)) {
            engine::Log::Error("Bug Activate");
            tutorial->CompletedCurrentStep();
        }
    }
    // Raised after the flags and the step have been updated, so listeners see the new state, and
    // outside the null test, so it goes out without a tutorial manager too.
    EventDispacher<>::Dispatch(EventName::On_Button_Show);
}

void Bootstrap::OnApplicationPause(bool paused) {
    if (!paused) return;
    engine::Log::Error(gameObject().name() + " OnApplicationPause " + (paused ? "True" : "False"));
    // Must come before SaveGame, so that the board is saved with the dragged tree back in place.
    GameSceneLinks::Run(GameSceneLinks::Get().ApplyDataWhenPause, "the dragged tree");
    CheckBugTutorial();
    SaveGame();
}

void Bootstrap::OnApplicationQuit() {
    engine::Log::Error(gameObject().name() + " OnApplicationQuit");
    CheckBugTutorial();
    SaveGame();
}

void Bootstrap::SaveGameFromExitPopup() {
    if (engine::GameObject* overlay = uiLoadingSaveData.Get()) overlay->SetActive(true);
    SaveGame();
    // SaveGame has already returned here; the delay leaves the overlay some frames on screen
    // before the game quits.
    TaskUtil::Schedule(*this, [] { engine::Application::Quit(); }, delayForSaveData);
}
