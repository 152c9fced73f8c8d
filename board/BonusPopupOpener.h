#pragma once
// BonusPopupOpener: the game scene's opener of the two coin-bonus popups. It answers the level
// model's level-up request (LevelData::collaborators.OpenLevelUpBonusPopup, registered from Start,
// ended with this component) and the planted trees' grown-popup request (OpenTreeGrownPopup).
//
// Rules:
// - A level-up opens "Popups/LevelUpBonusPopup" through the scene's popup stack; once it is open it
//   gets the coin counter to fly to and, as its amount, MaxOxigen of the level current at that
//   moment. A request made while another popup is open is dropped (no bonus).
// - OpenTreeGrownPopup(earning) opens "Popups/TreeGrownPopup" the same way with that amount; a
//   dropped request clears GameSetting::WaittingToShowGrowPopup (the popup stack does it).
// - coinFlyTarget and coinFlyText are the HUD's coin counter (set in the scene).

#include "board/HookRegistration.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

class BaseScene;
class BonusPopup;

class BonusPopupOpener : public engine::Component {
public:
    engine::Ref<BaseScene> baseScene;
    engine::Ref<engine::Transform> coinFlyTarget;
    engine::Ref<engine::Text> coinFlyText;

    bool OpenLevelUpBonusPopup();
    bool OpenTreeGrownPopup(double earning);

    void Start() override;

private:
    void Fill(BonusPopup& popup) const;

    HookRegistration levelUpHook_;
};
