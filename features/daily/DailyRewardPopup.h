#pragma once
// DailyRewardPopup: the popup at "Popups/DailyRewardPopup" that presents one gift and grants it by
// itself: a day of the daily reward (OnOpen), or the gift tree the level-up popup gives for a video
// (OnOpenByReceivedTreeWithVideo).
//
// Rules:
// - OnOpen(gift, x2) fills the title, the picture and the container of the gift's kind (coins: the
//   amount as currency; power-ups: the effect length of that power-up as a duration; a tree: the
//   tree the catalogue would give now, "OLLY" and then "C-PAIN"; with none left the template's
//   picture and text stay), plays the reward sound and 1.5 s later grants; a doubled gift first
//   counts its amount up in ten 0.1 s steps to twice the value.
// - OnClaim grants once (`received`):
//   coins: the amount (twice when doubled) flies into the coin counter, and the claim is recorded
//   in the same step, so the coins and the claim are saved together (CoinReward);
//   power-ups: ActivateXn(2) when doubled, else Activate(false), then StartWaiting; a copy of the
//   picture flies to the power-up's effect indicator; then the claim is recorded;
//   a tree: 1.75 s later, hosted by the HUD, the catalogue grants it (which records the claim
//   through its hook) and the trees are saved at once; a doubled tree is still one tree.
//   Recording a coin or power-up claim names "DAILY_REWARD_DAY_{0}" with the day number (tree days
//   name nothing). The popup closes 0.5 s after the grant.
// - OnOpenByReceivedTreeWithVideo shows "OCTUS" when the catalogue still has it; 1 s later
//   OnClaimVideoTree grants it (the catalogue records a daily claim), saves the trees, marks the
//   level-up gift as taken ("KEY_SPECIAL_REWARD_POPUP_LEVEL_UP"), and 0.5 s later, hosted by the
//   HUD, the level-up popup comes back (queued) with the pending bonus; this popup closes at once.
//   Without the tree it only brings the level-up popup back, so the bonus is not lost.

#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "features/daily/ItemDailyReward.h"
#include "features/powerups/PowerUpType.h"
#include "shell/Popup.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Sprite;
}  // namespace engine

class DailyRewardPopup : public Popup {
public:
    static constexpr const char* kPath = "Popups/DailyRewardPopup";
    static constexpr float kGrantDelay = 1.5f;
    static constexpr float kTreeGrantDelay = 1.75f;
    static constexpr float kVideoTreeDelay = 1.0f;
    static constexpr float kCloseDelay = 0.5f;

    engine::Ref<engine::Text> tittleText;
    engine::Ref<engine::Image> rewardImage;
    engine::Ref<engine::GameObject> goldDescriptionContainer;
    engine::Ref<engine::GameObject> cardDescriptionContainer;
    engine::Ref<engine::GameObject> miracleRainDescriptionContainer;
    engine::Ref<engine::GameObject> beLikeBeeDescriptionContainer;
    engine::Ref<engine::GameObject> antibugDescriptionContainer;
    engine::Ref<engine::Text> goldDescriptionText;
    engine::Ref<engine::Text> goldRewardText;
    engine::Ref<engine::Text> cardDescriptionText;
    engine::Ref<engine::Text> miracleRainDescriptionText;
    engine::Ref<engine::Text> miracleRainRewardText;
    engine::Ref<engine::Text> beLikeBeeDescriptionText;
    engine::Ref<engine::Text> beLikeBeeRewardText;
    engine::Ref<engine::Text> antiBugDescriptionText;
    engine::Ref<engine::Text> antiBugRewardText;
    engine::Ref<engine::GameObject> rewardGlow;  // turns behind the picture while the popup is up

    const engine::Sprite* goldRewardSprite = nullptr;
    const engine::Sprite* antiBugRewardSprite = nullptr;
    const engine::Sprite* beLikebeeRewardSprite = nullptr;
    const engine::Sprite* miracleRainRewardSprite = nullptr;
    const engine::Sprite* sPainTreeRewardSprite = nullptr;
    const engine::Sprite* octusTreeRewardSprite = nullptr;
    const engine::Sprite* ollyTreeRewardSprite = nullptr;

    std::string miracleRainRewardTittle = "MIRACLE RAIN, PLANT GROW FASTER";
    std::string beLikeBeeRewardTittle = "BE LIKE BEE, PLANT GROW FASTER";
    std::string antibugRewardTittle = "ANTI BUG, PLANT GROW FASTER";
    std::string treeRewardTittle = "YOU HAVE FOUND A SPECIAL SEED\nKEEP WORKING!!";
    std::string goldRewardDescription = "Nutries";
    std::string miracleRainRewardDescription = "Apply MAKE IT RAIN in ";
    std::string beLikeBeeRewardDescription = "Apply BE LIKE BEE in ";
    std::string antibugRewardDescription = "Apply ANTI BUG in ";

    std::optional<ItemDailyReward> currentRewardItem;
    bool x2Reward = false;
    bool received = false;
    double rewardValue = 0;
    engine::Ref<engine::Text> currentRewardText;
    engine::Ref<engine::Text> currentDescriptionText;

    void OnOpen(const ItemDailyReward& rewardItem, bool x2Value);
    void OnOpenByReceivedTreeWithVideo();
    void OnClaim();
    void OnClaimVideoTree();

    // The coins a coin gift credits: its value, twice when doubled.
    static double CoinAmount(double value, bool x2) { return x2 ? 2 * value : value; }

private:
    void ShowHeader(const std::string& title, const engine::Sprite* image);
    void ShowKind(engine::GameObject* container, engine::Text* description, engine::Text* reward, const std::string& descriptionValue,
                  const std::string& rewardValueText);
    void ShowTree();
    void AfterPresenting();
    void ClaimCoins();
    void ClaimPowerUp();
    void ClaimTree();
    void SaveDailyClaimData();
    void FlyPictureToIndicator(PowerUpType kind);
    void CloseLater();
    static engine::Routine IETextAnim(engine::Ref<DailyRewardPopup> self);
};
