/*
 * Connects the requests for the two bonus popups to the scene's popup stack. Start registers both
 * entry points; each request then opens its popup through BaseScene, with a callback that hands
 * over the HUD references with Fill before OnOpen sets the amount. Without a scene nothing opens
 * and an error is logged.
 */
#include "board/BonusPopupOpener.h"

#include "board/LevelData.h"
#include "board/LevelManager.h"
#include "board/LevelUpBonusPopUp.h"
#include "board/Seam.h"
#include "board/TreeGrownPopup.h"
#include "engine/log/Log.h"
#include "framework/GameSetting.h"
#include "shell/BaseScene.h"

void BonusPopupOpener::Start() {
    levelUpHook_ = LevelData::collaborators.OpenLevelUpBonusPopup.Register([this] { OpenLevelUpBonusPopup(); });
    Seam<TreeGrownOpener>::Register(*this);
}

void BonusPopupOpener::Fill(BonusPopup& popup) const {
    popup.coinFlyTarget = coinFlyTarget;
    popup.coinFlyText = coinFlyText;
}

bool BonusPopupOpener::OpenLevelUpBonusPopup() {
    BaseScene* scene = baseScene.Get();
    if (scene == nullptr) {
        engine::Log::Error("BonusPopupOpener: no popup owner; the level-up bonus popup is not opened");
        return false;
    }
    return scene->OpenPopup<LevelUpBonusPopUp>(LevelUpBonusPopUp::Path,
                                               Callback<LevelUpBonusPopUp&>(*this, [this](LevelUpBonusPopUp& popup) {
                                                   Fill(popup);
                                                   popup.OnOpen(LevelManager::Instance().CurrentLevel().MaxOxigen());
                                               }));
}

void BonusPopupOpener::OpenTreeGrownPopup(double earning) {
    BaseScene* scene = baseScene.Get();
    if (scene == nullptr) {
        engine::Log::Error("BonusPopupOpener: no popup owner; the tree-grown popup is not opened");
        // The popup stack, which clears the flag for a dropped request, is not reached on this
        // path, so it is cleared by hand.
        GameSetting::WaittingToShowGrowPopup = false;
        return;
    }
    scene->OpenPopup<TreeGrownPopup>(TreeGrownPopup::Path,
                                            Callback<TreeGrownPopup&>(*this, [this, earning](TreeGrownPopup& popup) {
                                                // `earning` is captured by value, so the callback
                                                // does not depend on this method still running.
                                                Fill(popup);
                                                popup.OnOpen(earning);
                                            }));
}
