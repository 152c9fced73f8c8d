/*
 * Handles the exit popup's buttons. No ends the back key's flow and closes the popup; Yes settles
 * the tutorial, schedules the reminders and hands over to Bootstrap, which saves and quits.
 */
#include "shell/ExitPopup.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "framework/SoundManager.h"
#include "shell/Bootstrap.h"
#include "shell/CheckQuitGame.h"
#include "shell/GameSceneLinks.h"

namespace {
// Does nothing when no CheckQuitGame is alive.
void EndExitFlow() {
    if (CheckQuitGame* check = CheckQuitGame::instance.Get()) check->isShowPopup = false;
}
}  // namespace

void ExitPopup::OnOpen() {
    if (SoundManager* sound = SoundManager::instance.Get()) sound->PlayShowHidePopup();
}

void ExitPopup::OnClose() {
    if (SoundManager* sound = SoundManager::instance.Get()) sound->PlayShowHidePopup();
    Close();
}

void ExitPopup::PlaySoundButtonClick() {
    if (SoundManager* sound = SoundManager::instance.Get()) sound->PlaySoundButton();
}

void ExitPopup::OnNoButtonClick() {
    EndExitFlow();
    OnClose();
}

// Leaves the popup open and the exit flow marked as running, since the game is about to quit.
void ExitPopup::OnYesButtonClick() {
    engine::Log::Error(gameObject().name() + " OnYesButtonClick");
    Bootstrap::CheckBugTutorial();
    const GameSceneLinks& links = GameSceneLinks::Get();
    GameSceneLinks::Run(links.InvokeBugNotify, "the bug reminder");
    // Tested and called directly because GameSceneLinks::Run takes only actions without arguments;
    // the log line keeps Run's wording.
    if (links.BoosterAndEarningOfflineNotification) {
        links.BoosterAndEarningOfflineNotification(true);
    } else {
        engine::Log::Info("GameSceneLinks: nothing to run for the booster and away reminders");
    }
    if (Bootstrap* bootstrap = Bootstrap::instance.Get()) {
        bootstrap->SaveGameFromExitPopup();
    } else {
        engine::Log::Error("ExitPopup: no Bootstrap to save and quit");
    }
}
