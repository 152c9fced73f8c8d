/*
 * Presents one gift and then grants it by timer, without waiting for a tap. OnOpen fills in the
 * texts for the gift's kind, AfterPresenting waits, a doubled gift first counts its amount up, and
 * OnClaim grants it and schedules the close. Coins and power-ups record the day from here through
 * the scheduler, while a daily tree is left to the tree catalogue. The level-up video tree has its
 * own entry and claim path, which ends by bringing the level-up bonus popup back. Both paths share
 * the received flag, so an opening grants at most once.
 */
#include "features/daily/DailyRewardPopup.h"

#include <string>

#include "ads/FirebaseEventName.h"
#include "ads/MyFirebase.h"
#include "board/LevelUpBonusPopUp.h"
#include "board/Tree.h"
#include "board/TreeManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "features/daily/DailyRewardController.h"
#include "features/offline/CoinReward.h"
#include "features/powerups/AntiBugPowerUp.h"
#include "features/powerups/BeLikeBeePowerUp.h"
#include "features/powerups/MiracleRainPowerUp.h"
#include "features/powerups/PowerUpActivator.h"
#include "features/powerups/PowerUpActivatorManager.h"
#include "features/powerups/PowerUpManager.h"
#include "framework/FlyViewManager.h"
#include "framework/GameSetting.h"
#include "framework/SoundManager.h"
#include "framework/StringExtension.h"
#include "framework/TaskUtil.h"
#include "shell/BaseScene.h"
#include "shell/Menu.h"

namespace {

// Ten steps of 0.1 s make the count-up last about one second.
constexpr int kCountUpSteps = 10;
// Shared by the shrink and the move of the flying icon, so both end together.
constexpr float kIconFlySeconds = 0.6f;

SoundManager* Sound() { return SoundManager::instance.Get(); }

// Null when there is no registry or the kind is not a power-up; callers must handle both.
AbstractPowerup* PowerUpOf(TypeRewardDaily type) {
    const PowerUpManager* registry = PowerUpManager::Instance();
    if (registry == nullptr) return nullptr;
    switch (type) {
        case TypeRewardDaily::BOOSTER_BE_LIKE_BEE: return registry->Get<BeLikeBeePowerUp>();
        case TypeRewardDaily::BOOSTER_RAIN: return registry->Get<MiracleRainPowerUp>();
        case TypeRewardDaily::BOOSTER_ANTI: return registry->Get<AntiBugPowerUp>();
        default: return nullptr;
    }
}

// Any kind other than the two tested falls through to MiracleRain, so call it for power-up gifts
// only.
PowerUpType KindOf(TypeRewardDaily type) {
    if (type == TypeRewardDaily::BOOSTER_BE_LIKE_BEE) return PowerUpType::BeLikeBee;
    if (type == TypeRewardDaily::BOOSTER_ANTI) return PowerUpType::AntiBug;
    return PowerUpType::MiracleRain;
}

// The catalogue's trees become durable at once: the claim they record is flushed already.
void SaveTreesNow() {
    if (TreeManager* trees = TreeManager::Instance()) trees->Save();
    // A failed flush is logged and not retried here.
    if (engine::World::HasCurrent() && !engine::World::Current().preferences().Save()) {
        engine::Log::Error("DailyRewardPopup: the granted tree could not be saved yet");
    }
}

void Send(std::string name) {
    if (MyFirebase* analytics = MyFirebase::Instance.Get()) analytics->SendLogEvent(name);
}

}  // namespace

// --- presenting -----------------------------------------------------------------------------------

void DailyRewardPopup::ShowHeader(const std::string& title, const engine::Sprite* image) {
    if (engine::Text* text = tittleText.Get()) text->SetText(title);
    // Without a sprite the picture already in the popup stays. The native size is applied after
    // the sprite because it is taken from it.
    if (engine::Image* picture = rewardImage.Get(); picture != nullptr && image != nullptr) {
        picture->SetSprite(image);
        picture->SetNativeSize();
    }
    if (engine::GameObject* glow = rewardGlow.Get()) {
        engine::Transform& turn = glow->transform();
        turn.SetLocalScale({0.2f, 0.2f, 1});
        engine::Tweens::Scale(turn, 1.0f, 0.35f).SetEase(engine::Ease::OutBack);
        // One full turn every 8 s without end; the linear ease keeps the speed even where one turn
        // runs into the next.
        engine::Tweens::RotateLocal(turn, -360.0f, 8.0f).SetEase(engine::Ease::Linear).SetLoops(-1);
    }
}

void DailyRewardPopup::ShowKind(engine::GameObject* container, engine::Text* description, engine::Text* reward,
                                const std::string& descriptionValue, const std::string& rewardValueText) {
    if (container != nullptr) container->SetActive(true);
    if (description != nullptr) description->SetText(descriptionValue);
    if (reward != nullptr) reward->SetText(rewardValueText);
    // Remembered for IETextAnim, which then animates the right texts without knowing the gift's
    // kind.
    currentDescriptionText = description;
    currentRewardText = reward;
}

void DailyRewardPopup::ShowTree() {
    if (engine::GameObject* card = cardDescriptionContainer.Get()) card->SetActive(true);
    const TreeManager* trees = TreeManager::Instance();
    const Tree* gift = trees != nullptr ? trees->GetTreeDailyReward() : nullptr;
    const engine::Sprite* picture = nullptr;
    std::string line;
    // Only these two tree names have a picture and a line of text. For another tree, or none, the
    // title is still set while the picture and card text stay as they were.
    if (gift != nullptr && gift->Name() == "OLLY") {
        picture = ollyTreeRewardSprite;
        line = "<color=#FEFFD7>+1</color> Olly seed";
    } else if (gift != nullptr && gift->Name() == "C-PAIN") {
        picture = sPainTreeRewardSprite;
        line = "<color=#FEFFD7>+1</color> C-Pain seed";
    }
    ShowHeader(treeRewardTittle, picture);
    if (engine::Text* text = cardDescriptionText.Get(); text != nullptr && !line.empty()) text->SetText(line);
}

void DailyRewardPopup::OnOpen(const ItemDailyReward& rewardItem, bool x2Value) {
    // Cleared at each opening so that OnClaim can grant again.
    received = false;
    x2Reward = x2Value;
    // The popup keeps its own copy, because the grant happens after this call has returned.
    currentRewardItem = rewardItem;
    switch (rewardItem.typeRewardDaily) {
        case TypeRewardDaily::COIN:
            // For coins the amount comes from the gift itself and is kept undoubled, even for a
            // doubled claim.
            rewardValue = rewardItem.value;
            ShowHeader("YOU HAVE RECEIVED DAILY GIFT", goldRewardSprite);
            ShowKind(goldDescriptionContainer.Get(), goldDescriptionText.Get(), goldRewardText.Get(), goldRewardDescription,
                     StringExtension::ToCurrency(rewardValue));
            break;
        case TypeRewardDaily::BOOSTER_BE_LIKE_BEE:
        case TypeRewardDaily::BOOSTER_RAIN:
        case TypeRewardDaily::BOOSTER_ANTI: {
            const AbstractPowerup* powerUp = PowerUpOf(rewardItem.typeRewardDaily);
            // For a power-up the value is its own active time, not the gift's value. A power-up
            // missing from the registry shows a duration of 0, and the popup still goes on to the
            // claim.
            rewardValue = powerUp != nullptr ? powerUp->ActivedTime() : 0;
            const std::string duration = StringExtension::TimeToString(rewardValue);
            if (rewardItem.typeRewardDaily == TypeRewardDaily::BOOSTER_BE_LIKE_BEE) {
                ShowHeader(beLikeBeeRewardTittle, beLikebeeRewardSprite);
                ShowKind(beLikeBeeDescriptionContainer.Get(), beLikeBeeDescriptionText.Get(), beLikeBeeRewardText.Get(),
                         beLikeBeeRewardDescription, duration);
            } else if (rewardItem.typeRewardDaily == TypeRewardDaily::BOOSTER_RAIN) {
                ShowHeader(miracleRainRewardTittle, miracleRainRewardSprite);
                ShowKind(miracleRainDescriptionContainer.Get(), miracleRainDescriptionText.Get(), miracleRainRewardText.Get(),
                         miracleRainRewardDescription, duration);
            } else {
                ShowHeader(antibugRewardTittle, antiBugRewardSprite);
                ShowKind(antibugDescriptionContainer.Get(), antiBugDescriptionText.Get(), antiBugRewardText.Get(), antibugRewardDescription,
                         duration);
            }
            break;
        }
        case TypeRewardDaily::TREE: ShowTree(); break;
    }
    if (SoundManager* sound = Sound()) sound->PlaySpinItemReward();
    AfterPresenting();
}

void DailyRewardPopup::AfterPresenting() {
    engine::Ref<DailyRewardPopup> self(*this);
    // A plain gift is claimed as soon as the delay ends; a doubled one goes through the count-up,
    // which calls OnClaim itself at its end. Either way the claim has a single caller.
    TaskUtil::Schedule(*this, Callback<>(*this, [this, self] {
                           if (!x2Reward) {
                               OnClaim();
                           } else {
                               StartRoutine(IETextAnim(self));
                           }
                       }),
                       kGrantDelay);
}

engine::Routine DailyRewardPopup::IETextAnim(engine::Ref<DailyRewardPopup> self) {
    DailyRewardPopup* popup = self.Get();
    if (popup == nullptr) co_return;
    if (SoundManager* sound = Sound()) sound->PlayTxtX3();
    // Kind and value are copied before the first wait, so the loop needs the popup only to reach
    // its text.
    const bool coins = popup->currentRewardItem && popup->currentRewardItem->typeRewardDaily == TypeRewardDaily::COIN;
    const double value = popup->rewardValue;
    // The description leaves its container so the growing amount does not move it.
    if (engine::Text* description = popup->currentDescriptionText.Get()) description->transform().SetParent(&popup->transform(), true);
    if (engine::Text* text = popup->currentRewardText.Get()) engine::Tweens::Scale(text->transform(), 1.2f, 0.1f);
    for (int k = 1; k <= kCountUpSteps; ++k) {
        // Resolved again after each wait, since the popup may have been destroyed meanwhile; the
        // routine then ends without claiming.
        popup = self.Get();
        if (popup == nullptr) co_return;
        // Starts one step above the base and ends at exactly double: a value of 500 shows 550 at k
        // = 1 and 1000 at k = 10. Only the text changes; rewardValue stays at 500.
        const double shown = value + value / kCountUpSteps * k;
        if (engine::Text* text = popup->currentRewardText.Get()) {
            text->SetText(coins ? StringExtension::ToCurrency(shown) : StringExtension::TimeToString(shown));
        }
        co_await engine::WaitForSeconds(0.1f);
    }
    popup = self.Get();
    if (popup == nullptr) co_return;
    if (engine::Text* text = popup->currentRewardText.Get()) engine::Tweens::Scale(text->transform(), 1.0f, 0.1f);
    // Longer than the 0.1 s shrink above, so the text is back at its normal size before the claim
    // runs.
    co_await engine::WaitForSeconds(0.25f);
    if ((popup = self.Get()) != nullptr) popup->OnClaim();
}

// --- granting -------------------------------------------------------------------------------------

void DailyRewardPopup::OnClaim() {
    // The second test also makes this a no-op in the video-tree form, which empties
    // currentRewardItem.
    if (received || !currentRewardItem) return;
    // Set before granting, so a repeated call cannot pay twice.
    received = true;
    switch (currentRewardItem->typeRewardDaily) {
        case TypeRewardDaily::COIN: ClaimCoins(); break;
        case TypeRewardDaily::TREE: ClaimTree(); break;
        default: ClaimPowerUp(); break;
    }
    // Reached for every kind, also when a grant below returned early, so the popup does not stay
    // open.
    CloseLater();
}

void DailyRewardPopup::ClaimCoins() {
    // The base amount and the doubled flag go to CoinAmount together, so passing an already
    // doubled value would double it twice. The day is recorded from the callback given to Pay, not
    // directly here.
    CoinReward::Pay(CoinAmount(rewardValue, x2Reward), transform().position(), false, [this] { SaveDailyClaimData(); });
}

void DailyRewardPopup::ClaimPowerUp() {
    const TypeRewardDaily type = currentRewardItem->typeRewardDaily;
    if (AbstractPowerup* powerUp = PowerUpOf(type)) {
        if (x2Reward) {
            powerUp->ActivateXn(2);
        } else {
            powerUp->Activate(false);
        }
        // Needed after either form of activation, plain or doubled.
        powerUp->StartWaiting();
    } else {
        engine::Log::Error("DailyRewardPopup: the power-up of this gift is not in the game; the day is still counted");
    }
    FlyPictureToIndicator(KindOf(type));
    // Comes after the activation and also runs when the power-up was missing, so such a gift does
    // not block the track.
    SaveDailyClaimData();
}

void DailyRewardPopup::ClaimTree() {
    Menu* hud = Menu::instance.Get();
    if (hud == nullptr) {
        engine::Log::Error("DailyRewardPopup: no HUD to grant the tree from; the day is offered again at the next run");
        return;
    }
    // Hosted by the HUD, since this popup closes on its own timer and the grant must not depend on
    // it. The callback captures nothing of the popup and looks the catalogue up when it runs;
    // without a catalogue nothing is granted or saved.
    TaskUtil::Schedule(*hud, Callback<>(*hud, [] {
                           TreeManager* trees = TreeManager::Instance();
                           if (trees == nullptr) return;
                           trees->ClaimTreeDailyReward();
                           SaveTreesNow();
                       }),
                       kTreeGrantDelay);
}

void DailyRewardPopup::SaveDailyClaimData() {
    DailyRewardController* controller = DailyRewardController::Instance.Get();
    if (controller == nullptr) {
        engine::Log::Error("DailyRewardPopup: no scheduler; the claim is not recorded");
        return;
    }
    // The new count is the zero-based index of the day just claimed, so one is added for the
    // event: a count of 5 is reported as day 6, matching the "Day 6" label in the panel.
    const int day = controller->SaveDayReward() + 1;
    std::string name(FirebaseEventName::DAILY_REWARD_DAY_INDEX);
    // The event name must contain "{0}"; without it find returns npos and replace throws.
    name.replace(name.find("{0}"), 3, std::to_string(day));
    Send(name);
}

void DailyRewardPopup::FlyPictureToIndicator(PowerUpType kind) {
    const PowerUpActivatorManager* indicators = PowerUpActivatorManager::Instance.Get();
    PowerUpActivator* indicator = indicators != nullptr ? indicators->Find(kind) : nullptr;
    FlyViewManager* layer = FlyViewManager::instance.Get();
    const engine::Image* picture = rewardImage.Get();
    // The flight is only decoration: when a piece is missing it is skipped and the caller still
    // records the day.
    if (indicator == nullptr || layer == nullptr || picture == nullptr) return;
    // The copy is made in the fly layer rather than in the popup, so it can finish its flight
    // after the popup has closed.
    engine::Image& copy = engine::UiFactory::MakeImage(layer->gameObject(), "DailyRewardIcon", {160, 160}, engine::Color::White(), picture->sprite());
    copy.SetRaycastTarget(false);
    copy.transform().SetPosition(picture->transform().position());
    engine::Ref<engine::GameObject> flying(copy.gameObject());
    engine::Tweens::Scale(copy.transform(), 0.35f, kIconFlySeconds).SetEase(engine::Ease::InQuad);
    // The target position is read once, at the start; an indicator that moves later is not
    // followed.
    engine::Tweens::Move(copy.transform(), indicator->transform().position(), kIconFlySeconds)
        .SetEase(engine::Ease::InQuad)
        .OnComplete([flying] {
            // Only the move removes the copy. The shrink has the same length, so it is finished by
            // then as well.
            if (engine::GameObject* done = flying.Get()) done->world().Destroy(*done);
        });
}

void DailyRewardPopup::CloseLater() { TaskUtil::Schedule(*this, Callback<>(*this, [this] { Close(); }), kCloseDelay); }

// --- the level-up video tree ----------------------------------------------------------------------

void DailyRewardPopup::OnOpenByReceivedTreeWithVideo() {
    if (SoundManager* sound = Sound()) sound->PlaySpinItemReward();
    const TreeManager* trees = TreeManager::Instance();
    const Tree* tree = trees != nullptr ? trees->GetVideoTree() : nullptr;
    received = false;
    // With no gift set, OnClaim does nothing, and this form can be claimed only through
    // OnClaimVideoTree.
    currentRewardItem.reset();
    if (tree != nullptr) {
        if (engine::GameObject* card = cardDescriptionContainer.Get()) card->SetActive(true);
        // Only OCTUS has a picture and text here; another tree gets the title alone. Without any
        // tree nothing is filled in, yet the claim below is still scheduled.
        ShowHeader(treeRewardTittle, tree->Name() == "OCTUS" ? octusTreeRewardSprite : nullptr);
        if (engine::Text* text = cardDescriptionText.Get(); text != nullptr && tree->Name() == "OCTUS") {
            text->SetText("<color=#FEFFD7>+1</color> Octus seed");
        }
    }
    TaskUtil::Schedule(*this, Callback<>(*this, [this] { OnClaimVideoTree(); }), kVideoTreeDelay);
}

void DailyRewardPopup::OnClaimVideoTree() {
    if (received) return;
    received = true;
    if (TreeManager* trees = TreeManager::Instance()) {
        trees->ClaimVideoTree();
        // Written before SaveTreesNow, so that its flush of the preferences covers this flag too.
        if (engine::World::HasCurrent()) GameSetting::WriteBool(world().preferences(), LevelUpBonusPopUp::KEY_SPECIAL_REWARD_POPUP_LEVEL_UP, true);
        SaveTreesNow();
    }
    Menu* hud = Menu::instance.Get();
    if (hud == nullptr) {
        engine::Log::Error("DailyRewardPopup: no HUD; the level-up bonus does not come back");
    } else {
        // Hosted by the HUD because this popup closes right below, before the delay has run out.
        // The bonus popup is queued through the scene, which is read only when the delay ends.
        TaskUtil::Schedule(*hud, Callback<>(*hud, [hud] {
                               BaseScene* scene = hud->baseScene.Get();
                               if (scene == nullptr) return;
                               scene->QueuePopup<LevelUpBonusPopUp>(*hud, LevelUpBonusPopUp::Path,
                                                                    Callback<LevelUpBonusPopUp&>(*hud, [hud](LevelUpBonusPopUp& popup) {
                                                                        // The fly target and text are handed over before
                                                                        // OnOpen, so the popup has them when it opens.
                                                                        // Without a target object its own setting is kept.
                                                                        if (engine::GameObject* target = hud->coinFlyTargetObject.Get()) {
                                                                            popup.coinFlyTarget = target->transform();
                                                                        }
                                                                        popup.coinFlyText = hud->coinFlyTargetText;
                                                                        popup.OnOpen(GameSetting::currentLevelUpBonus);
                                                                    }));
                           }),
                           kCloseDelay);
    }
    // Closes at once, unlike OnClaim, and also when the catalogue or the HUD was missing.
    Close();
}
