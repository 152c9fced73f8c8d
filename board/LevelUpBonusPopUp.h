#pragma once
// LevelUpBonusPopUp: the popup every level-up opens ("Popups/LevelUpBonusPopup"), with the new
// level's maximum oxygen as its amount. It pays it on collect, or three times after a rewarded video
// (BonusPopup holds the shared rules; x3Button and _x3Reward are its video button and flag; the video
// names "WATCH_VIDEO_FOR_X3_LEVEL_UP").
//
// The gift-tree offer: shown when the gift has never been claimed ("KEY_SPECIAL_REWARD_POPUP_LEVEL_UP"
// false), the level is at least the tuning's LevelStartShowButtonRewardTree (default 5) and the
// catalogue still has the gift tree to give; otherwise bg2 and the button stay hidden.
// OnSpecialRewardClick (one request at a time, ignored once the reward was taken): CheckReloadVideo,
// then ShowVideo at once. A failed check or video releases the request. In the video's result: the
// request is released; on success (and only while the reward is not taken) the button takes its
// inactive look and stops taking taps, "Nhận cây khi xem video ở popup level up" is logged,
// GameSetting::currentLevelUpBonus takes the amount, "WATCH_VIDEO_REWARD_TREE_SPECIAL_LEVEL_UP" is
// named, 0.1 s later collaborators.OpenVideoTreeGift runs (the gift popup's owner queues its popup,
// which later reopens this one with currentLevelUpBonus), and this popup closes at once unpaid.
//
// After closing (at the moment of the fade, fadeTime later, hosted by the rate controller, which
// outlives the popup; without one, by the scene's popup owner, and the rate check is left out):
// - "Rate_Show_Key" true: with no video reward, CanShowAdsLevelUp, the pacing gate open and an
//   interstitial loaded, ShowInterstitialWithCheckDelayTime runs; otherwise
//   RateController::CheckAndShowRatePopup (the rate prompt's check).
// - "Rate_Show_Key" false: "Đã ấn button rate" is logged at once; the scheduled step shows the
//   interstitial through ShowInterstitialWithCheckDelayTime when there was no video reward and
//   CanShowAdsLevelUp holds, and does nothing otherwise.

#include <string>

#include "board/BonusPopup.h"
#include "board/ModelHook.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Image.h"

class LevelUpBonusPopUp : public BonusPopup {
public:
    static constexpr const char* Path = "Popups/LevelUpBonusPopup";
    static constexpr const char* KEY_SPECIAL_REWARD_POPUP_LEVEL_UP = "KEY_SPECIAL_REWARD_POPUP_LEVEL_UP";
    static constexpr float kGiftPopupDelay = 0.1f;

    // What the popup asks of parts that may not be in the scene; each owner keeps its ticket.
    struct Collaborators {
        ModelHook<void()> OpenVideoTreeGift{"LevelUpBonusPopUp.OpenVideoTreeGift"};

        void Clear() { OpenVideoTreeGift.Clear(); }
    };
    static Collaborators collaborators;

    engine::Ref<engine::GameObject>& x3Button = videoButton;
    bool& _x3Reward = videoReward;
    engine::TweenHandle& _x3ButtonAnim = videoButtonAnim;

    engine::Ref<engine::GameObject> bg2;
    engine::Ref<engine::Image> btnSpecialReward;
    engine::Ref<engine::Image> iconAdsSpecialReward;
    const engine::Sprite* spriteSpecialRewardOn = nullptr;
    const engine::Sprite* spriteIconAdsSpecialRewardOn = nullptr;
    const engine::Sprite* spriteSpecialRewardOff = nullptr;
    const engine::Sprite* spriteIconAdsSpecialRewardOff = nullptr;

    void OnSpecialRewardClick();
    // Whether the gift-tree offer is due at this opening.
    static bool ShowsGiftOffer();

    void OnEnable() override;

protected:
    void OnOpened() override;
    std::string VideoEventName() const override;
    void OnFading() override;

private:
    void ShowGiftVideo();
    void OnGiftVideoResult(bool watched);
    void ReleaseGiftRequest() { _isAllowClickButton = true; }
    void SetGiftButton(bool active);
    static void AfterClosed(bool videoTaken);
};
