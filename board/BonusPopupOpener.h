#pragma once
// BonusPopupOpener: the game scene's opener of the two coin-bonus popups. It answers the level
// model's level-up request (LevelData::collaborators.OpenLevelUpBonusPopup) and the planted trees'
// grown-popup request (Seam<TreeGrownOpener>); both are registered from Start and end with it.
//
// Rules:
// - A level-up opens "Popups/LevelUpBonusPopup" through the scene's popup stack; once it is open it
//   gets the coin counter to fly to and, as its amount, MaxOxigen of the level current at that
//   moment. A request made while another popup is open is dropped (no bonus).
// - OpenTreeGrownPopup(earning) (the planted trees' hand-off, Seam<TreeGrownOpener>) opens "Popups/TreeGrownPopup" the same way with that amount; a
//   dropped request clears GameSetting::WaittingToShowGrowPopup (the popup stack does it).
// - coinFlyTarget and coinFlyText are the HUD's coin counter (set in the scene).

#include "board/HookRegistration.h"
#include "board/TreeGrownOpener.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

class BaseScene;
class BonusPopup;

class BonusPopupOpener : public engine::Component, public TreeGrownOpener {
public:
    engine::Ref<BaseScene> baseScene;
    engine::Ref<engine::Transform> coinFlyTarget;
    engine::Ref<engine::Text> coinFlyText;

    bool OpenLevelUpBonusPopup();
    void OpenTreeGrownPopup(double earning) override;

    void Start() override;

private:
    void Fill(BonusPopup& popup) const;

    HookRegistration levelUpHook_;
};
