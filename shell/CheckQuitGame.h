#pragma once
// CheckQuitGame: turns the back key in the game scene into the exit flow: an interstitial (when one
// is loaded), then the exit popup.
//
// Rules:
// - Every frame in which the back key goes down, the flow starts only when all six hold: the flow
//   is not under way (isShowPopup), no tutorial step shows, the tutorial is done, the daily reward
//   is not showing, no popup is open in `baseScene`, and no spin reward waits to be shown.
// - Starting it sets isShowPopup and asks for an interstitial whose completion opens
//   "Popups/ExitPopup" through baseScene (dimmed) and then runs the popup's OnOpen.
// - isShowPopup is cleared by the popup's No button, and also when the popup request is dropped or
//   the popup is released any other way (its onReleased), so the back key never stays dead.
// - TestShowQuitPopup opens the exit popup directly (nothing calls it).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "shell/BaseScene.h"

class CheckQuitGame : public engine::Component {
public:
    static inline engine::Ref<CheckQuitGame> instance;
    static constexpr const char* kExitPopupPath = "Popups/ExitPopup";

    engine::Ref<BaseScene> baseScene;
    bool isShowPopup = false;

    // The six conditions under which the back key starts the exit flow.
    bool CanStartExit() const;
    void TestShowQuitPopup();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OpenExitPopup();
};
