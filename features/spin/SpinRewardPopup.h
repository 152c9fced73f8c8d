#pragma once
// SpinRewardPopup: the popup at "Popups/SpinRewardPopup" that shows one reward of the spin wheel or
// of the bird's gift box and grants it, once.
//
// Rules:
// - OnOpen fills the title, the reward image and the one description container of the reward's kind
//   (gold: the amount as currency; power-ups: the effect length as a duration; a card: its line
//   only). A card never offers the video; the video button hides when no rewarded video is ready
//   (and for a bird extra spin, whose count-up would have no text).
// - The video multiplies the reward: x2 for a spin, the bird's configured factor for the bird. Its
//   reward only sets watchVideoCompleted; the next frame counts the shown amount up in ten 0.1 s
//   steps to the multiplied value and then claims.
// - OnClaim runs once: a spin clears the wheel's pending-result flag and grants the non-coin part
//   through SpinManager::ReceiveSpinValue; the bird through the bird's hook. Gold is worth
//   (600 or, doubled, 1200; the bird: 600 x factor) times the board income taken at the claim, and
//   flies into the HUD's coin counter (straight to the wallet without the coin-fly effect); it is
//   credited and saved at the claim (CoinReward), so a kill while it flies loses none of it. A
//   power-up reward (already running once granted) sends a shrinking copy of the reward image to
//   that power-up's effect indicator under the HUD (FlyAnimManager; nothing flies without the
//   manager, the HUD or the indicator). After a spin reward the tutorial's special-tree step may start, and
//   up to two interstitial requests follow 0.2 s later (an undoubled reward after the tutorial:
//   one when the bug step has shown, one for a free spin, each only while "ShowAdsClaimKey" holds).
//   Then the popup closes.

#include <optional>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "features/spin/BirdFlyRewardItem.h"
#include "features/spin/SpinRewardItem.h"
#include "features/powerups/PowerUpType.h"
#include "shell/Popup.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Sprite;
}  // namespace engine

class SpinRewardPopup : public Popup {
public:
    static constexpr const char* kPath = "Popups/SpinRewardPopup";
    static constexpr double kGoldPerIncome = 600;

    engine::Ref<engine::Text> tittleText;
    engine::Ref<engine::Image> rewardImage;
    engine::Ref<engine::GameObject> cardRewardImageObj;
    engine::Ref<engine::GameObject> claimX2ButtonObj;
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
    engine::Ref<engine::Image> xnButtonImage;
    const engine::Sprite* x3Sprite = nullptr;
    const engine::Sprite* x4Sprite = nullptr;
    const engine::Sprite* x5Sprite = nullptr;
    // The reward's glow: it pops in at the opening and then turns slowly for as long as the popup is up.
    engine::Ref<engine::GameObject> rewardGlow;
    // The bird's video multiplier (its tuning's birdXnValue), set by the bird before OnOpen.
    int birdXnValue = 2;

    std::optional<SpinRewardItem> currentRewardItem;
    std::optional<BirdFlyRewardItem> currentBirdFlyRewardItem;
    bool isBirdFlyReward = false;
    bool spinFree = false;
    bool x2Reward = false;
    bool received = false;
    bool watchVideoCompleted = false;
    engine::Ref<engine::Text> currentRewardText;
    engine::Ref<engine::Text> currentDescriptionText;
    engine::TweenHandle x2ButtonAnim;

    void Start() override;
    void Update() override;

    void OnOpen(const SpinRewardItem& rewardItem, bool spinFreeParam);
    void OnOpen(const BirdFlyRewardItem& rewardItem);
    void OnClaim();
    void OnVideoX2ButtonClick();

    // The gold a claim credits: the base 600 times the board income, times the multiplier when the
    // video was watched (2 for a spin, the bird's factor for the bird).
    static double GoldAmount(double boardIncome, bool multiplied, double multiplier);

private:
    void ShowHeader(const std::string& title, const std::string& image);
    void ShowKind(engine::GameObject* container, engine::Text* description, engine::Text* reward,
                  const std::string& descriptionValue, const std::string& rewardValue);
    void HideVideoWithoutAd();
    void StartPulse();
    void SetSpriteForXnButton();
    void OnVideoReady();
    void OnVideoWatched(bool rewarded);
    void OnVideoFailed() {}
    void ClaimSpin();
    void ClaimBird();
    void RunSpinAfterClaim();
    double Multiplier() const;
    double RewardValue() const;
    bool RewardIsGold() const;
    std::optional<PowerUpType> RewardPowerUp() const;
    void FlyRewardToIndicator() const;
    static engine::Routine IETextAnim(engine::Ref<SpinRewardPopup> self);
};
