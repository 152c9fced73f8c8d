/*
 * Shows one prize, won on the wheel or from the bird, offers a rewarded video that multiplies it,
 * and pays it out once. Each OnOpen stores its prize and sets isBirdFlyReward, which tells
 * RewardValue, RewardPowerUp, RewardIsGold and Multiplier where to look. A rewarded video raises a
 * flag; Update then sets x2Reward and starts IETextAnim, which counts the amount up and calls
 * OnClaim by itself. OnClaim goes to ClaimBird or ClaimSpin, and both set received, the flag that
 * stops a second claim. Coins are paid here, while the wheel's cards and power-ups are granted by
 * SpinManager.
 */
#include "features/spin/SpinRewardPopup.h"

#include <string>

#include "ads/AdsGameManager.h"
#include "ads/FirebaseEventName.h"
#include "ads/MyFirebase.h"
#include "board/BoardManager.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Sprites.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/offline/CoinReward.h"
#include "features/powerups/PowerUpActivator.h"
#include "features/powerups/PowerUpActivatorManager.h"
#include "features/spin/SpinCollaborators.h"
#include "features/spin/SpinManager.h"
#include "framework/FlyAnimManager.h"
#include "framework/SoundManager.h"
#include "framework/StringExtension.h"
#include "shell/Menu.h"
#include "shell/Tab.h"
#include "shell/TutorialManager.h"

namespace {

constexpr float kInterstitialDelay = 0.2f;
// With the wait of 0.1 seconds after each step, the count-up takes about one second.
constexpr int kCountUpSteps = 10;

SoundManager* Sound() { return SoundManager::instance.Get(); }

double BoardIncome() {
    const BoardManager* board = BoardManager::Instance();
    return board != nullptr ? board->TotalPlantTreeDps() : 0;
}

// A missing ad manager counts as no video, which makes HideVideoWithoutAd hide the button.
bool VideoReady() {
    const BaseCorvane::AdsGameManager* ads = BaseCorvane::AdsGameManager::Instance.Get();
    return ads != nullptr && ads->IsVideoReady();
}

// Holds a Ref because the manager may be gone once the delay is over.
engine::Routine DelayedInterstitial(engine::Ref<BaseCorvane::AdsGameManager> ads) {
    co_await engine::WaitForSeconds(kInterstitialDelay);
    if (BaseCorvane::AdsGameManager* live = ads.Get()) live->ShowInterstitialWithCheckDelayTime({});
}

// The coins fly from the popup into the HUD's counter and are saved with the claim (CoinReward): the
// spin that won them was used up on disk already when the wheel stopped, so a kill during the flight
// must not lose them.
void PayGold(double amount, engine::Vector3 from) { CoinReward::Pay(amount, from, false, {}); }

void RequestInterstitial() {
    if (BaseCorvane::AdsGameManager* ads = BaseCorvane::AdsGameManager::Instance.Get()) {
        // The routine is started on the ad manager and not on the popup, because OnClaim closes
        // the popup straight afterwards and the delay must not depend on it.
        ads->StartRoutine(DelayedInterstitial(*ads));
    }
}

}  // namespace

void SpinRewardPopup::Start() { closing = false; }

// The multiplier counts only when multiplied is set; otherwise the factor is 1. A multiplier of 4
// thus pays four times the plain amount after a video and changes nothing without one. An income
// of 0 pays 0.
double SpinRewardPopup::GoldAmount(double boardIncome, bool multiplied, double multiplier) {
    return kGoldPerIncome * (multiplied ? multiplier : 1.0) * boardIncome;
}

// --- opening --------------------------------------------------------------------------------------

void SpinRewardPopup::ShowHeader(const std::string& title, const std::string& image) {
    if (engine::Text* text = tittleText.Get()) text->SetText(title);
    if (engine::Image* picture = rewardImage.Get()) {
        picture->SetSprite(engine::Sprites::Find(image));
        // Takes its size from the sprite, so it has to follow SetSprite.
        picture->SetNativeSize();
    }
    if (engine::GameObject* glow = rewardGlow.Get()) {
        engine::Transform& turn = glow->transform();
        // The small starting scale gives the next tween something to grow from: 0.2 to 1 in 0.35
        // seconds. The glow meanwhile makes one full turn every 8 seconds, and -1 repeats that
        // without end.
        turn.SetLocalScale({0.2f, 0.2f, 1});
        engine::Tweens::Scale(turn, 1.0f, 0.35f).SetEase(engine::Ease::OutBack);
        engine::Tweens::RotateLocal(turn, -360.0f, 8.0f).SetEase(engine::Ease::Linear).SetLoops(-1);
    }
}

// Besides filling the texts, this records which pair is on display. Update later moves that
// description and IETextAnim counts up in that reward text, so neither needs to know the kind of
// prize. Any of the three pointers may be null.
void SpinRewardPopup::ShowKind(engine::GameObject* container, engine::Text* description, engine::Text* reward,
                               const std::string& descriptionValue, const std::string& rewardValue) {
    if (container != nullptr) container->SetActive(true);
    if (description != nullptr) description->SetText(descriptionValue);
    if (reward != nullptr) reward->SetText(rewardValue);
    currentDescriptionText = description;
    currentRewardText = reward;
}

// Only ever hides the button. One that OnOpen has already hidden for another reason stays hidden
// even when a video is ready.
void SpinRewardPopup::HideVideoWithoutAd() {
    if (engine::GameObject* video = claimX2ButtonObj.Get(); video != nullptr && !VideoReady()) video->SetActive(false);
}

// The yoyo loop swings the button between its own scale and 1.05, a quarter of a second each way,
// until Update kills the tween by its target.
void SpinRewardPopup::StartPulse() {
    if (engine::GameObject* video = claimX2ButtonObj.Get()) {
        x2ButtonAnim = engine::Tweens::Scale(video->transform(), 1.05f, 0.25f).SetLoops(-1, engine::LoopType::Yoyo);
    }
}

// Opens the popup for a prize from the wheel. The flags are reset before anything is shown, and
// the stored item is what the count-up and the claim read later. spinFree is kept for the ad
// decision after the claim.
void SpinRewardPopup::OnOpen(const SpinRewardItem& rewardItem, bool spinFreeParam) {
    x2Reward = false;
    received = false;
    isBirdFlyReward = false;
    spinFree = spinFreeParam;
    currentRewardItem = rewardItem;
    ShowHeader(rewardItem.rewardTittle, rewardItem.rewardImage);
    // Only the power-up cases use this text, where rewardValue is a length of time. For gold the
    // same field is an amount of coins.
    const std::string duration = StringExtension::TimeToString(rewardItem.rewardValue);
    switch (rewardItem.rewardType) {
        case SpinType::Gold:
            ShowKind(goldDescriptionContainer.Get(), goldDescriptionText.Get(), goldRewardText.Get(), rewardItem.rewardDescription,
                     StringExtension::ToCurrency(rewardItem.rewardValue));
            break;
        case SpinType::CollectCard:
            // A card has no amount to count up, so it does not go through ShowKind and no pair of
            // texts is recorded for it.
            if (engine::GameObject* card = cardDescriptionContainer.Get()) card->SetActive(true);
            if (engine::Text* text = cardDescriptionText.Get()) text->SetText(rewardItem.rewardDescription);
            break;
        case SpinType::ActiveMiracleRain:
            ShowKind(miracleRainDescriptionContainer.Get(), miracleRainDescriptionText.Get(), miracleRainRewardText.Get(),
                     rewardItem.rewardDescription, duration);
            break;
        case SpinType::ActiveBeLikeBee:
            ShowKind(beLikeBeeDescriptionContainer.Get(), beLikeBeeDescriptionText.Get(), beLikeBeeRewardText.Get(),
                     rewardItem.rewardDescription, duration);
            break;
        case SpinType::ActiveAntiBug:
            ShowKind(antibugDescriptionContainer.Get(), antiBugDescriptionText.Get(), antiBugRewardText.Get(),
                     rewardItem.rewardDescription, duration);
            break;
        // The wheel settles an extra spin itself without opening the popup, so there is nothing to
        // show here.
        case SpinType::AddenSpin: break;
    }
    if (rewardItem.rewardType == SpinType::CollectCard) {
        if (engine::GameObject* card = cardRewardImageObj.Get()) card->SetActive(true);
        // A card cannot be doubled, so the video is not offered even when one is ready.
        if (engine::GameObject* video = claimX2ButtonObj.Get()) video->SetActive(false);
        x2Reward = false;
    } else {
        HideVideoWithoutAd();
    }
    if (SoundManager* sound = Sound()) sound->PlaySpinItemReward();
    StartPulse();
}

void SpinRewardPopup::SetSpriteForXnButton() {
    engine::Image* label = xnButtonImage.Get();
    if (label == nullptr) return;
    // Only 3, 4 and 5 have a sprite; any other value leaves the button as it was. birdXnValue is
    // not set by OnOpen, so it must hold its value before the popup is opened for the bird.
    if (birdXnValue == 3) label->SetSprite(x3Sprite);
    if (birdXnValue == 4) label->SetSprite(x4Sprite);
    if (birdXnValue == 5) label->SetSprite(x5Sprite);
}

// Opens the popup for a prize from the bird. spinFree is left alone, because only
// RunSpinAfterClaim reads it and a bird's claim does not go there.
void SpinRewardPopup::OnOpen(const BirdFlyRewardItem& rewardItem) {
    x2Reward = false;
    received = false;
    isBirdFlyReward = true;
    currentBirdFlyRewardItem = rewardItem;
    SetSpriteForXnButton();
    ShowHeader(rewardItem.rewardTittle, rewardItem.rewardImage);
    const std::string duration = StringExtension::TimeToString(rewardItem.rewardValue);
    switch (rewardItem.rewardType) {
        case BirdFlyType::Gold:
            ShowKind(goldDescriptionContainer.Get(), goldDescriptionText.Get(), goldRewardText.Get(), rewardItem.rewardDescription,
                     StringExtension::ToCurrency(rewardItem.rewardValue));
            break;
        case BirdFlyType::ActiveMiracleRain:
            ShowKind(miracleRainDescriptionContainer.Get(), miracleRainDescriptionText.Get(), miracleRainRewardText.Get(),
                     rewardItem.rewardDescription, duration);
            break;
        case BirdFlyType::ActiveBeLikeBee:
            ShowKind(beLikeBeeDescriptionContainer.Get(), beLikeBeeDescriptionText.Get(), beLikeBeeRewardText.Get(),
                     rewardItem.rewardDescription, duration);
            break;
        case BirdFlyType::ActiveAntiBug:
            ShowKind(antibugDescriptionContainer.Get(), antiBugDescriptionText.Get(), antiBugRewardText.Get(),
                     rewardItem.rewardDescription, duration);
            break;
        case BirdFlyType::AddenSpin:
            // Nothing to count up: the video is not offered.
            if (engine::GameObject* video = claimX2ButtonObj.Get()) video->SetActive(false);
            break;
    }
    HideVideoWithoutAd();
    if (SoundManager* sound = Sound()) sound->PlaySpinItemReward();
    StartPulse();
}

// --- the video multiplier -------------------------------------------------------------------------

void SpinRewardPopup::OnVideoX2ButtonClick() {
    // Once the prize is claimed, a late click must not start a video for it.
    if (received) return;
    if (BaseCorvane::AdsGameManager* ads = BaseCorvane::AdsGameManager::Instance.Get()) {
        ads->CheckReloadVideo(Callback<>(*this, &SpinRewardPopup::OnVideoReady), {});
    }
}

void SpinRewardPopup::OnVideoReady() {
    BaseCorvane::AdsGameManager* ads = BaseCorvane::AdsGameManager::Instance.Get();
    // Without a ready video the click ends here, and the popup stays open with its plain reward
    // still to be claimed.
    if (ads == nullptr || !ads->IsVideoReady()) return;
    ads->ShowVideo(Callback<bool>(*this, &SpinRewardPopup::OnVideoWatched), Callback<>(*this, &SpinRewardPopup::OnVideoFailed));
}

void SpinRewardPopup::OnVideoWatched(bool rewarded) {
    // An unrewarded video leaves the flag down, so x2Reward stays false and the claim pays the
    // plain prize.
    if (rewarded) watchVideoCompleted = true;
}

// The bird's factor varies with birdXnValue, while a wheel prize is always doubled.
double SpinRewardPopup::Multiplier() const { return isBirdFlyReward ? birdXnValue : 2.0; }

double SpinRewardPopup::RewardValue() const {
    if (isBirdFlyReward) return currentBirdFlyRewardItem ? currentBirdFlyRewardItem->rewardValue : 0;
    return currentRewardItem ? currentRewardItem->rewardValue : 0;
}

// Empty for gold, cards and extra spins, and also before a prize has been stored.
// FlyRewardToIndicator relies on this to do nothing for them.
std::optional<PowerUpType> SpinRewardPopup::RewardPowerUp() const {
    if (isBirdFlyReward) {
        if (!currentBirdFlyRewardItem) return std::nullopt;
        switch (currentBirdFlyRewardItem->rewardType) {
            case BirdFlyType::ActiveMiracleRain: return PowerUpType::MiracleRain;
            case BirdFlyType::ActiveBeLikeBee: return PowerUpType::BeLikeBee;
            case BirdFlyType::ActiveAntiBug: return PowerUpType::AntiBug;
            default: return std::nullopt;
        }
    }
    if (!currentRewardItem) return std::nullopt;
    switch (currentRewardItem->rewardType) {
        case SpinType::ActiveMiracleRain: return PowerUpType::MiracleRain;
        case SpinType::ActiveBeLikeBee: return PowerUpType::BeLikeBee;
        case SpinType::ActiveAntiBug: return PowerUpType::AntiBug;
        default: return std::nullopt;
    }
}

void SpinRewardPopup::FlyRewardToIndicator() const {
    const std::optional<PowerUpType> kind = RewardPowerUp();
    FlyAnimManager* fly = FlyAnimManager::instance.Get();
    const engine::Image* picture = rewardImage.Get();
    const Menu* hud = Menu::instance.Get();
    const PowerUpActivatorManager* indicators = PowerUpActivatorManager::Instance.Get();
    // The flight is only for show, so one missing piece drops it without touching the claim. For a
    // wheel prize, ReceiveSpinValue has been called before this point.
    if (!kind || fly == nullptr || picture == nullptr || hud == nullptr || indicators == nullptr) return;
    const PowerUpActivator* indicator = indicators->Find(*kind);
    if (indicator == nullptr) return;
    fly->FlyTo(*picture, picture->transform().position(), indicator->transform().position(), &hud->transform(), true, {});
}

bool SpinRewardPopup::RewardIsGold() const {
    if (isBirdFlyReward) return currentBirdFlyRewardItem && currentBirdFlyRewardItem->rewardType == BirdFlyType::Gold;
    return currentRewardItem && currentRewardItem->rewardType == SpinType::Gold;
}

void SpinRewardPopup::Update() {
    // If the player claims before the video's flag is seen, received keeps the count-up from
    // starting for a prize already paid.
    if (!watchVideoCompleted || received) return;
    watchVideoCompleted = false;
    // Has to be set before the count-up starts, because the claim at its end passes this flag on
    // to decide how much is granted.
    x2Reward = true;
    // Ends the endless pulse from StartPulse.
    if (engine::GameObject* video = claimX2ButtonObj.Get()) engine::Tweens::KillTarget(video->transform());
    if (SoundManager* sound = Sound()) sound->PlayTxtX3();
    // The description leaves its container so the growing amount does not move it.
    if (engine::Text* description = currentDescriptionText.Get()) description->transform().SetParent(&transform(), true);
    StartRoutine(IETextAnim(*this));
    if (isBirdFlyReward) {
        std::string name(FirebaseEventName::BIRD_WATCH_VIDEO_Xn);
        // The placeholder gives way to the factor, so a birdXnValue of 4 puts a 4 into the event's
        // name. The constant must contain {0}: without it find returns npos and replace throws.
        name.replace(name.find("{0}"), 3, std::to_string(birdXnValue));
        if (MyFirebase* analytics = MyFirebase::Instance.Get()) analytics->SendLogEvent(name);
    }
}

// Counts the displayed amount up to the multiplied one and then claims without a tap. The popup
// may be gone after any wait, so the pointer is fetched and tested again each time before it is
// used.
engine::Routine SpinRewardPopup::IETextAnim(engine::Ref<SpinRewardPopup> self) {
    SpinRewardPopup* popup = self.Get();
    if (popup == nullptr) co_return;
    const double value = popup->RewardValue();
    const bool gold = popup->RewardIsGold();
    // This is what the video adds on top of the plain value. For a value of 100, a bird factor of
    // 4 adds 300 and a wheel prize adds 100. In the bird's case step 5 shows 100 + 30 * 5 = 250
    // and step 10 shows the full 400.
    const double extra = popup->isBirdFlyReward ? value * (popup->birdXnValue - 1) : value;
    if (engine::Text* text = popup->currentRewardText.Get()) engine::Tweens::Scale(text->transform(), 1.2f, 0.1f);
    for (int k = 1; k <= kCountUpSteps; ++k) {
        popup = self.Get();
        if (popup == nullptr) co_return;
        if (engine::Text* text = popup->currentRewardText.Get()) {
            const double shown = value + extra / kCountUpSteps * k;
            text->SetText(gold ? StringExtension::ToCurrency(shown) : StringExtension::TimeToString(shown));
        }
        co_await engine::WaitForSeconds(0.1f);
    }
    popup = self.Get();
    if (popup == nullptr) co_return;
    if (engine::Text* text = popup->currentRewardText.Get()) engine::Tweens::Scale(text->transform(), 1.0f, 0.1f);
    // Longer than the 0.1 second tween above, so the text is back at its normal size and the final
    // amount can be read before the claim closes the popup.
    co_await engine::WaitForSeconds(0.25f);
    popup = self.Get();
    if (popup == nullptr) co_return;
    engine::Log::Info("Changed Text Done");
    // If the player has claimed during the count-up, received is set and this call does nothing.
    popup->OnClaim();
}

// --- the claim ------------------------------------------------------------------------------------

void SpinRewardPopup::OnClaim() {
    // Guards the whole claim, Close included, so a tap and the end of the count-up cannot both
    // pay.
    if (received) return;
    if (isBirdFlyReward) {
        ClaimBird();
    } else {
        ClaimSpin();
    }
    Close();
}

void SpinRewardPopup::ClaimBird() {
    const SpinCollaborators& scene = SpinCollaborators::Get();
    // This method itself pays only coins. Anything else about the bird's prize is left to this
    // hook, which gets x2Reward to know whether the video was watched and may be unset.
    if (scene.BirdReceiveRewardValue.IsSet()) scene.BirdReceiveRewardValue(x2Reward);
    received = true;
    if (SoundManager* sound = Sound()) sound->PlaySoundButton();
    if (RewardIsGold()) {
        PayGold(GoldAmount(BoardIncome(), x2Reward, Multiplier()), transform().position());
    }
    FlyRewardToIndicator();
}

void SpinRewardPopup::ClaimSpin() {
    if (SpinManager* wheel = SpinManager::instance.Get()) {
        // Once the popup has opened, the wheel does not lower this flag itself, so the claim has
        // to.
        wheel->SetWaitingToShowRewardPopup(false);
        // Grants a card or a power-up and ignores gold, so the payment below is the only one for
        // coins.
        wheel->ReceiveSpinValue(x2Reward);
    }
    received = true;
    if (SoundManager* sound = Sound()) sound->PlaySoundButton();
    if (RewardIsGold()) {
        // Multiplier is 2 here but counts only with x2Reward set, so without the video the plain
        // amount is paid.
        PayGold(GoldAmount(BoardIncome(), x2Reward, Multiplier()), transform().position());
    }
    FlyRewardToIndicator();
    RunSpinAfterClaim();
}

void SpinRewardPopup::RunSpinAfterClaim() {
    TutorialManager* tutorial = TutorialManager::instance.Get();
    if (tutorial != nullptr && tutorial->CanActivate(TutorialType::TapToOpenSpecialPlantMenu, true, false)) {
        if (Tab* tab = Tab::instance.Get()) {
            engine::Ref<TutorialManager> steps(*tutorial);
            // The tutorial step starts from the callback, after the tab has closed. The Ref covers
            // the case that the tutorial manager is gone by then.
            tab->Close(Callback<>(*tutorial, [steps] {
                if (TutorialManager* live = steps.Get()) live->Activate(TutorialType::TapToOpenSpecialPlantMenu);
            }));
        }
    }
    // No interstitial follows a reward video that was just watched, nor one before the tutorial is
    // done. A missing tutorial manager also ends here, which the use of the pointer further down
    // relies on.
    if (x2Reward || tutorial == nullptr || !tutorial->TutorialDone()) return;
    const BaseCorvane::AdsGameManager* ads = BaseCorvane::AdsGameManager::Instance.Get();
    const SpinManager* wheel = SpinManager::instance.Get();
    // ShowAdsWhenReceivedReward is false after a video spin, so a player who has watched a video
    // for the spin gets no further ad at the claim. A missing ad manager or wheel also means no
    // ad.
    const bool adsAllowed = ads != nullptr && ads->CanShowAdsAfterClaimSpinReward() && wheel != nullptr && wheel->ShowAdsWhenReceivedReward();
    if (!adsAllowed) return;
    if (tutorial->CanActivate(TutorialType::BugTutorial, true, true)) RequestInterstitial();
    if (spinFree) RequestInterstitial();
}
