/*
 * Adds a gift-tree video offer to the level-up popup and decides what follows once it has closed.
 * Opening settles whether the offer shows; a tap then runs through a chain of callbacks,
 * CheckReloadVideo to ShowGiftVideo to OnGiftVideoResult, with _isAllowClickButton false from the
 * tap until a result or failure releases it. A watched video hands the bonus on through
 * GameSetting and closes the popup. OnFading passes the rest to the static AfterClosed, which
 * chooses between an interstitial and the rate prompt.
 */
#include "board/LevelUpBonusPopUp.h"

#include "ads/AdsGameManager.h"
#include "ads/FirebaseEventName.h"
#include "ads/MyFirebase.h"
#include "board/LevelManager.h"
#include "board/TreeManager.h"
#include "engine/core/StaticState.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "framework/GameConfigManager.h"
#include "framework/GameSetting.h"
#include "framework/TaskUtil.h"
#include "shell/BaseScene.h"
#include "shell/RateController.h"

using BaseCorvane::AdsGameManager;

LevelUpBonusPopUp::Collaborators LevelUpBonusPopUp::collaborators;

namespace {

const engine::StaticState::Registration resetCollaborators([] { LevelUpBonusPopUp::collaborators.Clear(); });

bool ReadPreference(const char* key, bool defaultValue) {
    if (!engine::World::HasCurrent()) return defaultValue;
    return GameSetting::ReadBool(engine::World::Current().preferences(), key, defaultValue);
}

void SendEvent(std::string_view name) {
    if (MyFirebase* analytics = MyFirebase::Instance.Get()) analytics->SendLogEvent(std::string(name));
}

}  // namespace

void LevelUpBonusPopUp::OnEnable() {
    // The off look is read once from the placed image: SetGiftButton(true) later puts the on
    // sprite there, so reading again at the next enable would lose it.
    if (spriteSpecialRewardOff == nullptr && btnSpecialReward) spriteSpecialRewardOff = btnSpecialReward->sprite();
    if (spriteIconAdsSpecialRewardOff == nullptr && iconAdsSpecialReward) {
        spriteIconAdsSpecialRewardOff = iconAdsSpecialReward->sprite();
    }
}

bool LevelUpBonusPopUp::ShowsGiftOffer() {
    if (ReadPreference(KEY_SPECIAL_REWARD_POPUP_LEVEL_UP, false)) return false;
    const int giftLevel = GameConfigManager::Config().levelStartShowButtonRewardTree;
    // With a threshold of 5, level 4 gets no offer and level 5 goes on to the catalogue check.
    if (LevelManager::Instance().GetLevelData().currentLevelIndex < giftLevel) return false;
    const TreeManager* trees = TreeManager::Instance();
    return trees != nullptr && trees->HasVideoTree();
}

void LevelUpBonusPopUp::OnOpened() {
    const bool offer = ShowsGiftOffer();
    if (bg2) bg2->SetActive(offer);
    if (btnSpecialReward) btnSpecialReward->gameObject().SetActive(offer);
    if (offer) SetGiftButton(true);
}

void LevelUpBonusPopUp::SetGiftButton(bool active) {
    if (engine::Image* button = btnSpecialReward.Get()) {
        button->SetSprite(active ? spriteSpecialRewardOn : spriteSpecialRewardOff);
        button->SetRaycastTarget(active);
    }
    if (engine::Image* icon = iconAdsSpecialReward.Get()) {
        icon->SetSprite(active ? spriteIconAdsSpecialRewardOn : spriteIconAdsSpecialRewardOff);
        icon->SetRaycastTarget(active);
    }
}

std::string LevelUpBonusPopUp::VideoEventName() const {
    return std::string(FirebaseEventName::WATCH_VIDEO_FOR_X3_LEVEL_UP_KEY);
}

void LevelUpBonusPopUp::OnSpecialRewardClick() {
    if (_received || !_isAllowClickButton) return;
    _isAllowClickButton = false;
    AdsGameManager* ads = AdsGameManager::Instance.Get();
    if (ads == nullptr) {
        engine::Log::Error("LevelUpBonusPopUp: no ad manager, no video");
        ReleaseGiftRequest();
        return;
    }
    ads->CheckReloadVideo(Callback<>(*this, &LevelUpBonusPopUp::ShowGiftVideo),
                          Callback<>(*this, &LevelUpBonusPopUp::ReleaseGiftRequest));
}

void LevelUpBonusPopUp::ShowGiftVideo() {
    // Looked up again because the callback may arrive after the ad manager has gone.
    AdsGameManager* ads = AdsGameManager::Instance.Get();
    if (ads == nullptr) {
        ReleaseGiftRequest();
        return;
    }
    ads->ShowVideo(Callback<bool>(*this, &LevelUpBonusPopUp::OnGiftVideoResult),
                   Callback<>(*this, &LevelUpBonusPopUp::ReleaseGiftRequest));
}

void LevelUpBonusPopUp::OnGiftVideoResult(bool watched) {
    // Released before the result is examined, so an unwatched video leaves the button ready for
    // another try.
    ReleaseGiftRequest();
    if (!watched || _received) return;  // collected meanwhile: the bonus was already paid
    _received = true;
    SetGiftButton(false);
    engine::Log::Info("Nhận cây khi xem video ở popup level up");
    GameSetting::currentLevelUpBonus = _earning;
    SendEvent(FirebaseEventName::WATCH_VIDEO_REWARD_TREE_SPECIAL_LEVEL_UP);
    // The delay runs on the scene, not on this popup, which is closing; without a scene the gift
    // opens at once.
    if (BaseScene* host = parentScene.Get()) {
        TaskUtil::Schedule(*host, [] { collaborators.OpenVideoTreeGift(); }, kGiftPopupDelay);
    } else {
        collaborators.OpenVideoTreeGift();
    }
    Close();
}

void LevelUpBonusPopUp::OnFading() {
    // Copied now because the scheduled step runs after the fade, when this popup may be gone;
    // AfterClosed is static for the same reason.
    const bool videoTaken = videoReward;
    if (!RateController::RateShow()) engine::Log::Info("Đã ấn button rate");
    engine::Component* host = RateController::instance.Get();
    if (host == nullptr) host = parentScene.Get();
    if (host != nullptr) TaskUtil::Schedule(*host, [videoTaken] { AfterClosed(videoTaken); }, fadeTime);
}

void LevelUpBonusPopUp::AfterClosed(bool videoTaken) {
    AdsGameManager* ads = AdsGameManager::Instance.Get();
    const bool adAllowed = ads != nullptr && !videoTaken && ads->CanShowAdsLevelUp();
    // The flag is read anew here, after the fade. In this branch an interstitial that is not due
    // or not loaded gives way to the rate prompt, so at most one of them is asked for.
    if (RateController::RateShow()) {
        if (adAllowed && ads->IsDelayShowInterstitial() && ads->IsInterstitialReady()) {
            ads->ShowInterstitialWithCheckDelayTime({});
        } else if (RateController* rate = RateController::instance.Get()) {
            rate->CheckAndShowRatePopup();
        }
        return;
    }
    if (adAllowed) ads->ShowInterstitialWithCheckDelayTime({});
}
