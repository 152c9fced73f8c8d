/*
 * Draws the daily track from the stored day count and turns the player's first claim into a
 * request for the gift popup. Activation lays the cells out once; Show only animates the panel in.
 * A plain claim goes straight to Claim, a doubled one gets there through two video callbacks, and
 * _isClickClaim lets just one of them through. Hide then reads the count again, picks the gift and
 * hands it to the scheduler, leaving the recording to the popup.
 */
#include "features/daily/DailyRewardManager.h"

#include <string>

#include "ads/AdsGameManager.h"
#include "ads/FirebaseEventName.h"
#include "ads/MyFirebase.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/daily/DailyRewardController.h"
#include "features/daily/DailyRewardTrack.h"
#include "features/daily/ItemDaily.h"
#include "framework/SoundManager.h"

namespace {

// Zero-based cell indexes, so index 6 is labelled "Day 7" and index 13 "Day 14".
constexpr int kDay7 = 6;
constexpr int kDay14 = 13;

SoundManager* Sound() { return SoundManager::instance.Get(); }

bool IsLarge(int index) { return index == kDay7 || index == kDay14; }

bool IsPowerUp(TypeRewardDaily type) {
    return type == TypeRewardDaily::BOOSTER_BE_LIKE_BEE || type == TypeRewardDaily::BOOSTER_RAIN || type == TypeRewardDaily::BOOSTER_ANTI;
}

// Null for a position the cell does not have; the helpers below pass this on, so a cell with fewer
// children is drawn as far as it goes.
engine::GameObject* Child(engine::GameObject& cell, size_t index) { return index < cell.childCount() ? &cell.child(index) : nullptr; }

void SetShown(engine::GameObject& cell, size_t index, bool shown) {
    if (engine::GameObject* child = Child(cell, index)) child->SetActive(shown);
}

template <class T>
T* ChildComponent(engine::GameObject& cell, size_t index) {
    engine::GameObject* child = Child(cell, index);
    return child != nullptr ? child->GetComponent<T>() : nullptr;
}

// The claimed frame with its tick: the tick only on a day already claimed (today shows the frame).
void SetClaimedFrame(engine::GameObject& cell, size_t index, bool shown, bool ticked) {
    engine::GameObject* frame = Child(cell, index);
    if (frame == nullptr) return;
    frame->SetActive(shown);
    if (frame->childCount() > 0) frame->child(0).SetActive(ticked);
}

}  // namespace

void DailyRewardManager::Awake() { instance = *this; }

void DailyRewardManager::OnDestroy() {
    // Cleared only while it still points here, so destroying an old panel does not drop a newer
    // one that has already registered.
    if (instance.Is(this)) instance.Reset();
}

void DailyRewardManager::OnEnable() {
    // Activation can happen more than once; a second layout would stack further endless pulses on
    // the same cell and button.
    if (laidOut_) return;
    laidOut_ = true;
    LayOut();
}

// --- the grid -------------------------------------------------------------------------------------

void DailyRewardManager::LayOut() {
    dailyRewardData.Validate();
    const int count = DailyRewardTrack::CountDay(world().preferences());
    // The count works as the index of the last claimed day. With a count of 4, cells 0 to 4 (Day 1
    // to Day 5) are claimed and today is index 5, Day 6. The all-claimed test changes only how the
    // cells look: _indexDayClaimed and the doubled button below still follow the real count.
    const int today = isTestAllClaimed ? DailyRewardTrack::kLastDayIndex : count + 1;
    if (engine::GameObject* cells = grid.Get()) {
        for (size_t i = 0; i < cells->childCount(); ++i) {
            engine::GameObject& cell = cells->child(i);
            if (ItemDaily* item = cell.GetComponent<ItemDaily>()) item->indexDay = static_cast<int>(i);
            LayOutCell(cell, static_cast<int>(i), isTestAllClaimed ? DailyRewardTrack::kLastDayIndex : count, today);
        }
    }
    _indexDayClaimed = count + 1;
    SetClaimX2Button(count);
}

void DailyRewardManager::LayOutCell(engine::GameObject& cell, int index, int count, int today) {
    // A cell beyond the gift list stays as the scene made it.
    if (index >= static_cast<int>(dailyRewardData.listDaily.size())) return;
    ItemDailyReward& gift = dailyRewardData.listDaily[static_cast<size_t>(index)];
    // The flag is only ever raised here, so a gift already marked as claimed in the data is drawn
    // as claimed whatever the count says.
    if (index <= count) gift.isClaim = true;
    const bool claimed = gift.isClaim;
    const bool large = IsLarge(index);
    const std::string dayText = "Day " + std::to_string(index + 1);
    if (large) {
        SetShown(cell, 0, claimed);
        SetShown(cell, 1, !claimed);
        if (engine::Text* text = ChildComponent<engine::Text>(cell, 2)) text->SetText(dayText);
        SetClaimedFrame(cell, 3, claimed, claimed);
    } else {
        SetShown(cell, 1, !claimed);
        if (engine::Image* cover = ChildComponent<engine::Image>(cell, 1); cover != nullptr && IsPowerUp(gift.typeRewardDaily)) {
            cover->SetSprite(bgLockBooster);
        }
        SetClaimedFrame(cell, 2, claimed, claimed);
        if (engine::Text* text = ChildComponent<engine::Text>(cell, 3)) text->SetText(dayText);
        const auto kind = static_cast<size_t>(gift.typeRewardDaily);
        // A kind without an entry in iconValue leaves the cell's icon unchanged instead of reading
        // past the end.
        if (engine::Image* icon = ChildComponent<engine::Image>(cell, 4); icon != nullptr && kind < iconValue.size()) {
            icon->SetSprite(iconValue[kind]);
        }
        if (engine::Text* value = ChildComponent<engine::Text>(cell, 5)) {
            value->SetText(gift.valueView);
            if (claimed) value->SetColor(colorTextUnlocked);
        }
    }
    // Must come last: MarkToday overrides the frame, tick and text colour set above for an
    // unclaimed cell.
    if (index == today) MarkToday(cell, large);
}

void DailyRewardManager::MarkToday(engine::GameObject& cell, bool large) {
    if (large) {
        // The opened gift is switched on at once, so it is already in place when the cover fades
        // away.
        SetShown(cell, 0, true);
        SetClaimedFrame(cell, 3, true, false);
    } else {
        SetClaimedFrame(cell, 2, true, false);
        if (engine::Text* value = ChildComponent<engine::Text>(cell, 5)) value->SetColor(colorTextUnlocked);
    }
    // The cover is child 1 in both cell layouts, so one fade serves both.
    if (engine::Image* cover = ChildComponent<engine::Image>(cell, 1)) {
        engine::UiTweens::Fade(*cover, 0.0f, kCoverFadeSeconds).SetDelay(kCoverDelay);
    }
    todayPulse_ = engine::Tweens::Scale(cell.transform(), 1.06f, 0.5f).SetLoops(-1, engine::LoopType::Yoyo).SetEase(engine::Ease::InOutSine);
    engine::Ref<engine::GameObject> today(cell);
    engine::Ref<DailyRewardManager> self(*this);
    // The cover fades from 0.5 s to 0.8 s, so the sound and particles at 1.0 s follow once the
    // gift is uncovered. The sequence holds references rather than pointers, as the cell or panel
    // may be gone by then.
    engine::Tweens::Sequence(cell).AppendInterval(kTodayEffectDelay).AppendCallback([today, self] {
        engine::GameObject* live = today.Get();
        DailyRewardManager* panel = self.Get();
        if (live == nullptr || panel == nullptr) return;
        if (SoundManager* sound = Sound()) sound->PlayProgressCompleted();
        if (panel->dailyParticle.IsValid()) panel->world().Instantiate(panel->dailyParticle, live);
    });
}

void DailyRewardManager::SetClaimX2Button(int count) {
    engine::GameObject* x2 = btnClaimX2.Get();
    if (x2 == nullptr) return;
    // Compares the last claimed index, not today's: counts 5 and 12 mean that today is index 6 or
    // 13.
    const bool bigDay = count == kDay7 - 1 || count == kDay14 - 1;
    if (bigDay) {
        x2->SetActive(false);
        if (engine::Image* image = x2->GetComponent<engine::Image>()) {
            image->SetSprite(bgClaimX2Off);
            image->SetRaycastTarget(false);
        }
        return;
    }
    x2->SetActive(true);
    engine::Tweens::Scale(x2->transform(), 1.1f, 0.25f).SetLoops(-1, engine::LoopType::Yoyo);
}

// --- showing and claiming -------------------------------------------------------------------------

void DailyRewardManager::Show() {
    if (engine::Image* dim = bgAlpha.Get()) dim->SetRaycastTarget(true);
    // Scaled to zero before being switched on, so the panel is not seen at full size before the
    // tween starts.
    transform().SetLocalScale({0, 0, 1});
    gameObject().SetActive(true);
    engine::Tweens::Scale(transform(), 1.0f, kShowSeconds).SetEase(engine::Ease::OutBack);
    if (SoundManager* sound = Sound()) sound->PlayShowHidePopup();
}

void DailyRewardManager::OnClaim(engine::GameObject* /*button*/) { Claim(false); }

void DailyRewardManager::OnClaimX2(engine::GameObject* /*button*/) {
    // Stops a video from starting once a claim has been made. A plain claim made while the video
    // is being prepared still wins, because Claim tests the same flag again.
    if (_isClickClaim) return;
    if (BaseCorvane::AdsGameManager* ads = BaseCorvane::AdsGameManager::Instance.Get()) {
        ads->CheckReloadVideo(Callback<>(*this, &DailyRewardManager::OnVideoReady), {});
    }
}

void DailyRewardManager::OnVideoReady() {
    // Looked up again, since this runs as a later callback and the ads manager may have gone in
    // between.
    if (BaseCorvane::AdsGameManager* ads = BaseCorvane::AdsGameManager::Instance.Get()) {
        ads->ShowVideo(Callback<bool>(*this, &DailyRewardManager::OnVideoWatched), {});
    }
}

void DailyRewardManager::OnVideoWatched(bool watched) {
    if (watched) Claim(true);
}

void DailyRewardManager::OnClickItemDaily(engine::GameObject* cell) {
    const ItemDaily* item = cell != nullptr ? cell->GetComponent<ItemDaily>() : nullptr;
    engine::Log::Info("OnClickItemDaily itemDaily.indexDay = " + std::to_string(item != nullptr ? item->indexDay : -1));
}

void DailyRewardManager::Claim(bool x2) {
    // Nothing in this class clears the flag, so a panel instance accepts one claim in its
    // lifetime.
    if (_isClickClaim) return;
    if (SoundManager* sound = Sound()) sound->PlaySoundButton();
    _isClickClaim = true;
    Hide(x2);
}

void DailyRewardManager::Hide(bool x2) {
    DailyRewardController* controller = DailyRewardController::Instance.Get();
    if (controller != nullptr) controller->isShowDaily = false;
    if (SoundManager* sound = Sound()) sound->PlayShowHidePopup();
    if (engine::Image* dim = bgAlpha.Get()) dim->SetRaycastTarget(false);
    gameObject().SetActive(false);
    if (x2) {
        if (MyFirebase* analytics = MyFirebase::Instance.Get()) analytics->SendLogEvent(std::string(FirebaseEventName::DAILY_REWARD_WATCH_X2));
    }
    // Read again rather than taken from the layout, as a claim may have been recorded while the
    // panel was up. If the layout saw 4 and the count is now 5, the gift is index 6 instead of 5.
    const int count = DailyRewardTrack::CountDay(world().preferences());
    _indexDayClaimed = count + 1;
    // The track and the list are tested separately, because the list may hold fewer gifts than the
    // track has days; the second test keeps the index below in range.
    if (!DailyRewardTrack::Offerable(count) || _indexDayClaimed >= static_cast<int>(dailyRewardData.listDaily.size())) {
        engine::Log::Warning("DailyRewardManager: no day left to claim; no gift popup");
        return;
    }
    const ItemDailyReward& gift = dailyRewardData.listDaily[static_cast<size_t>(_indexDayClaimed)];
    engine::Log::Info(std::string("\nClaim isX2 = ") + (x2 ? "True" : "False"));
    engine::Log::Info("\nClaim OK dailyRewardData.listDaily[indexDay]" + gift.ToString());
    if (controller == nullptr) {
        engine::Log::Error("DailyRewardManager: no scheduler; the gift is offered again at the next run");
        return;
    }
    controller->OpenGiftPopup(gift, x2);
}
