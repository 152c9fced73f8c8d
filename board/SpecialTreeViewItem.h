#pragma once
// SpecialTreeViewItem: one row of the special-tree tab. It draws the species it is bound to — a
// special species (unlocked by collecting cards) or a granted gift species — and offers its one main
// action. Rows are re-bound to other species whenever the list re-sorts, so nothing here belongs to a
// species for longer than one binding.
//
// Rules:
// - UpdateUI: nothing without a species. Icon and name are the species' own (the asset name, which
//   players read) when it has a generation, cards or is a gift; a special species with neither shows
//   lockedAndDontHaveCardSprite and "?". A special species without a generation shows its card count
//   and "Collect <color=#FFFED7>N</color> pieces to unlock"; a gift without one shows its seed line.
// - Level line: the generation, "/", the generation, " LV." and the level; while planting or without
//   a generation it is "Seed" for a gift and empty for a special species. Income per second likewise
//   empty while planting or without a generation, and its container hidden with it.
// - Main action, first state that holds: Planting (skip by video); no generation and plantable (all
//   cards, or any granted gift): "Plant" with no price, and the tab badge (every redraw, while badges
//   are allowed and the special tab is not open); maximum level (only maxUpgradeObj); upgradable
//   (the next level's price, greyed and not interactable when the wallet cannot pay it); cards
//   missing: greyed "Not yet" with the information button.
// - Plantings are free: "On_Start_Plant_Waitting" with the row's key only marks the species planting;
//   "On_Stop_Plant_Waitting" clears the mark; "On_Collected_Card" redraws a row without generation.
// - OnCoinChanged redraws only a species with a generation (and re-checks x10 while it is shown).
// - CheckX10: nothing without a generation or while planting; below the last ten levels it shows
//   x10 when the wallet buys 10 levels, within the last ten xN when it buys N >= 2; hidden otherwise.
// - Upgrades: one level or min(N, 10) levels; nothing while a tree-grown popup waits or when the
//   wallet cannot pay one level.
// - The skip video: the species' key is taken when the video is asked for; the video's callback only
//   sets a flag, and the next Update raises "On_Watch_Video_Completed_From_TreeView" with that key,
//   so a re-sort in between cannot hand the skip to another species. A failed video grants nothing.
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

class SpecialTreeViewItem : public engine::Component {
public:
    static constexpr int kVibrationMilliseconds = 100;

    engine::Ref<engine::Image> thisImage;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> dpsText;
    engine::Ref<engine::Text> upgradeText;
    engine::Ref<engine::Text> upgradeTittleText;
    engine::Ref<engine::Text> upgradeMultiText;
    engine::Ref<engine::Text> upgradeMultiTittle;
    engine::Ref<engine::Image> coinIcon;
    engine::Ref<engine::Text> cardText;
    engine::Ref<engine::Text> descriptionlockedText;
    engine::Ref<engine::Text> giftTreeSeedLockedText;
    engine::Ref<engine::GameObject> cardIcon;
    engine::Ref<engine::GameObject> dpsContainer;
    engine::Ref<engine::GameObject> maxUpgradeObj;
    engine::Ref<engine::Button> upgradeButton;
    engine::Ref<engine::Button> watchVideoButton;
    engine::Ref<engine::Button> plantButton;
    engine::Ref<engine::Button> x10Button;
    engine::Ref<PlantButton> plantButtonScript;
    const engine::Sprite* canUpgradeSprite = nullptr;
    const engine::Sprite* cannotUpgradeSprite = nullptr;
    const engine::Sprite* canUnlockAndPlantNewSprite = nullptr;
    const engine::Sprite* canNotUnlockAndPlantNewSprite = nullptr;
    const engine::Sprite* lockedAndDontHaveCardSprite = nullptr;
    engine::Color hightLightColor = engine::Color(1.0f, 0.93f, 0.55f, 1.0f);

    Tree* tree = nullptr;
    bool hideByOptimize = false;
    bool isVideoCompleted = false;

    void Init(Tree& species);
    void UpdateUI();
    void OnCoinChanged(const double& coin);
    void CheckX10();
    void HighLight();
    void SetColor(engine::Color colour);

    void OnPlantButtonClick();
    void OnUpgrade();
    void OnUpgradeX10();
    void OnWatchVideo();
    void PlaySoundButtonUpgrade();
    void PlaySoundButtonX10();
    void PlaySoundButtonClick();

    engine::GameObject* GetButtonCard() const { return cardIcon.Get(); }
    engine::GameObject* GetDescriptionText() const;

    void OnStartPlantWaitting(const std::string& key);
    void OnStopPlantWaitting(const std::string& key);
    void OnCollectedCard(const std::string& key);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void DrawLooks(bool known);
    void DrawLevelLine();
    void DrawPlanting();
    void DrawPlantable();
    void DrawMaxLevel();
    void DrawUpgradable();
    void DrawCardsMissing();
    void ShowOnly(engine::GameObject* shown);
    void PlaySkipVideo();
    void OnSkipVideoWatched(const bool& watched);

    std::string videoTreeKey_;  // the species the asked-for skip video belongs to
    engine::TweenHandle highlightTween_;
};
