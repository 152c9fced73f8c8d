#pragma once
// TreeViewItem: one row of the tree tab: a normal species with its icon, name, generation and level,
// income per second, one main action and the x10 button.
//
// Rules:
// - UpdateUI redraws from the species, the wallet, the level and the tutorial; a row without species
//   does nothing. The main action is the first state that holds: Planting (the skip-by-video button),
//   Can unlock (plant, priced), Locked (plant greyed, "Plant at Lv." unless the level or the video
//   gate is passed; the unlock-by-video button while it is offered), Maximum level ("Plant New"),
//   Upgradable (the price of the next level, greyed when the wallet cannot pay it).
// - CheckX10: below the last ten levels the button shows for 10 levels when the wallet buys at
//   least 10; within the last ten for the N levels it buys when N >= 2; hidden otherwise. Nothing
//   changes with no generation, while planting or during the single-upgrade tutorial step. Coin
//   changes re-check it only while it is shown.
// - The row pays for a planting: on "On_Start_Plant_Waitting" with its species' key it marks the
//   species planting and spends Tree::PlantCost once; "On_Stop_Plant_Waitting" clears the mark.
// - Upgrades: one level (OnUpgrade) or min(N, 10) levels (OnUpgradeX10); nothing while a tree-grown
//   popup waits or the wallet cannot pay one level. Each upgrade re-arms the tab badge.
// - Video buttons: the video callbacks only set a flag; the reward runs in the next Update.
// - HighLight flashes the background in hightLightColor and fades back over 1 s after 0.5 s.

#include <string>

#include "board/PlantButton.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Button;
class Image;
class Text;
struct Sprite;
}  // namespace engine
class Tree;

class TreeViewItem : public engine::Component {
public:
    static constexpr int kVibrationMilliseconds = 100;
    static constexpr int kTutorialUpgradeTaps = 9;
    static constexpr int kTutorialX10Taps = 4;

    engine::Ref<engine::Image> thisImage;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> levelTextWhenLocked;
    engine::Ref<engine::Text> dpsText;
    engine::Ref<engine::GameObject> dpsIcon;
    engine::Ref<engine::Text> upgradeText;
    engine::Ref<engine::Text> upgradeTittleText;
    engine::Ref<engine::Text> upgradeMultiText;
    engine::Ref<engine::Text> upgradeMultiTittle;
    engine::Ref<engine::Image> coinIcon;
    engine::Ref<engine::Text> unlockWithVideoProgressText;
    engine::Ref<engine::Image> unlockWithVideoProgressImage;
    engine::Ref<engine::Button> upgradeButton;
    engine::Ref<engine::Button> watchVideoButton;
    engine::Ref<engine::Button> plantButton;
    engine::Ref<engine::Button> x10Button;
    engine::Ref<engine::Button> unlockWithVideoButton;
    engine::Ref<PlantButton> plantButtonScript;
    const engine::Sprite* canUpgradeSprite = nullptr;
    const engine::Sprite* cannotUpgradeSprite = nullptr;
    const engine::Sprite* canUnlockAndPlantNewSprite = nullptr;
    const engine::Sprite* canNotUnlockAndPlantNewSprite = nullptr;
    engine::Color hightLightColor = engine::Color(1.0f, 0.93f, 0.55f, 1.0f);

    Tree* tree = nullptr;
    bool canShowNotification = true;
    bool hideByOptimize = false;
    int totalTapToUpgradeButton = 0;
    int totalTapToUpgradeX10Button = 0;
    bool isVideoUnlockTreeCompleted = false;
    bool isVideoCompleted = false;

    void Init(Tree& species);
    void UpdateUI();
    void OnCoinChanged(const double& coin);
    void CheckX10();
    void OnPlantButtonClick();
    void OnUpgrade();
    void OnUpgradeX10();
    void OnWatchVideo();
    void OnWatchVideoToUnlockButtonClick();
    void PlaySoundButtonUpgrade();
    void PlaySoundButtonX10();
    void PlaySoundButtonClick();
    void HighLight();
    double GetMaxUpgradeCost() const;
    void SetColor(engine::Color colour);
    void OnStartPlantWatting(const std::string& key);
    void OnStopPlantWaitting(const std::string& key);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void DrawLevelLine();
    void DrawPlanting();
    void DrawCanUnlock();
    void DrawLocked();
    void DrawMaxLevel();
    void DrawUpgradable();
    void BadgeCheck();
    void ShowOnly(engine::Button* shown);
    void PlaySkipVideo();
    void PlayUnlockVideo();
    void OnSkipVideoWatched(const bool& watched);
    void OnUnlockVideoWatched(const bool& watched);
    void GrantUnlockVideo();

    engine::TweenHandle highlightTween_;
    // Where the level and income lines are composed; a text is only replaced when its line changed,
    // so the refresh on every coin change allocates nothing.
    std::string line_;
};
