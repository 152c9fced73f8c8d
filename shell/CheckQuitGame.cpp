/*
 * Watches the back key each frame and leads from it through an interstitial to the exit popup.
 * `isShowPopup` marks the flow as under way from the key press on, and CanStartExit refuses a
 * second start while it is set. The flag is shared with ExitPopup, which clears it through
 * `instance`.
 */
#include "shell/CheckQuitGame.h"

#include "engine/core/StaticState.h"
#include "engine/input/Input.h"
#include "shell/AdRoutes.h"
#include "shell/ExitPopup.h"
#include "shell/GameSceneLinks.h"
#include "shell/TutorialManager.h"

namespace {
const engine::StaticState::Registration kReset([] { CheckQuitGame::instance.Reset(); });
}

void CheckQuitGame::Awake() { instance = this; }

void CheckQuitGame::OnDestroy() {
    if (instance.Is(this)) instance.Reset();
}

bool CheckQuitGame::CanStartExit() const {
    if (isShowPopup) return false;
    const TutorialManager* tutorial = TutorialManager::instance.Get();
    if (tutorial == nullptr || tutorial->TutorialShow() || !tutorial->TutorialDone()) return false;
    const GameSceneLinks& links = GameSceneLinks::Get();
    // A link nobody has filled answers false and so does not block the exit, whereas a missing
    // tutorial manager does.
    if (GameSceneLinks::Ask(links.IsShowDaily)) return false;
    const BaseScene* scene = baseScene.Get();
    if (scene != nullptr && !scene->currentPopups.empty()) return false;
    return !GameSceneLinks::Ask(links.WaitingToShowRewardPopup);
}

void CheckQuitGame::Update() {
    if (!engine::Input::Current().GetKeyDown(engine::Key::Escape) || !CanStartExit()) return;
    // Set before the interstitial is requested, so that further key presses while it shows cannot
    // start a second flow.
    isShowPopup = true;
    AdRoutes::ShowInterstitial(Callback<>(*this, [this] { OpenExitPopup(); }));
}

void CheckQuitGame::TestShowQuitPopup() { OpenExitPopup(); }

void CheckQuitGame::OpenExitPopup() {
    BaseScene* scene = baseScene.Get();
    const bool requested =
        scene != nullptr && scene->OpenPopup<ExitPopup>(kExitPopupPath, Callback<ExitPopup&>(*this, [this](ExitPopup& popup) {
            // However the popup goes, the exit flow ends with it.
            popup.onReleased += Callback<>(*this, [this] { isShowPopup = false; });
            popup.OnOpen();
        }));
    // A missing scene or a refused request never runs the callback above, so no onReleased hook
    // exists to clear the flag.
    if (!requested) isShowPopup = false;
}
