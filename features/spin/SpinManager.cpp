/*
 * Runs a prize wheel: it picks a segment by weight, turns the wheel to it over time and hands the
 * result to a reward popup. Free spins and video spins both get their target from SpinAngle, which
 * also sets currentSpinItem, then go through StartTurn to the SpinTheWheel coroutine, whose
 * completion argument selects the follow-up. The video's outcome callbacks raise flags that Update
 * acts on once the wheel is at rest. Start has to run before the video path and the completions,
 * since it creates the timer they dereference. Prizes are granted later, when the popup's claim
 * calls ReceiveSpinValue.
 */
#include "features/spin/SpinManager.h"

#include <cmath>

#include "ads/AdsGameManager.h"
#include "ads/FirebaseEventName.h"
#include "ads/MyFirebase.h"
#include "board/BoardManager.h"
#include "board/TreeManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/text/NumberText.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/powerups/PowerUpManager.h"
#include "features/spin/SpinCollaborators.h"
#include "features/spin/SpinTittleAnim.h"
#include "features/spin/WeightedPick.h"
#include "framework/GameConfigManager.h"
#include "framework/GameSetting.h"
#include "framework/SoundManager.h"

namespace {

std::string StateName(SpinManager::SpinState state) {
    switch (state) {
        case SpinManager::SpinState::Spinning: return "Spinning";
        case SpinManager::SpinState::RemainingWithVideo: return "RemainingWithVideo";
        case SpinManager::SpinState::ReadyToSpin: return "ReadyToSpin";
    }
    // Each enumerator returns above, so only a value cast from outside the enum gets here.
    return "?";
}

void SendEvent(const std::string& name) {
    if (MyFirebase* analytics = MyFirebase::Instance.Get()) analytics->SendLogEvent(name);
}

// A reference that yields no button is skipped, so the scene may leave a button unset.
void ShowButton(const engine::Ref<engine::Button>& button, bool shown, bool interactable) {
    if (engine::Button* b = button.Get()) {
        b->gameObject().SetActive(shown);
        b->SetInteractable(interactable);
    }
}

// What a power-up segment grants, and the words it is described by.
struct PowerUpSegment {
    PowerUpType kind;
    const char* description;
    const char* word;
};
// An empty optional doubles as the test for "not a power-up": SetRewardData and ReceiveSpinValue
// both branch on it. A new power-up type therefore needs a case here to be described and granted,
// and another in the reward popup, which keeps its own mapping.
std::optional<PowerUpSegment> PowerUpSegmentOf(SpinType type) {
    switch (type) {
        case SpinType::ActiveMiracleRain: return PowerUpSegment{PowerUpType::MiracleRain, "Apply MAKE IT RAIN in ", "MiracleRain"};
        case SpinType::ActiveBeLikeBee: return PowerUpSegment{PowerUpType::BeLikeBee, "Apply BE LIKE BEE in ", "BeLikeBee"};
        case SpinType::ActiveAntiBug: return PowerUpSegment{PowerUpType::AntiBug, "Apply ANTI BUG in ", "Antibug"};
        default: return std::nullopt;
    }
}

// The board is asked only while a TreeManager exists. With either one missing the income is 0, and
// a gold segment is then worth 0.
double TotalBoardIncome() {
    const BoardManager* board = TreeManager::Instance() != nullptr ? BoardManager::Instance() : nullptr;
    return board != nullptr ? board->TotalPlantTreeDps() : 0.0;
}

TimedPowerup* PowerUpOf(PowerUpType kind) {
    PowerUpManager* registry = PowerUpManager::Instance();
    return registry != nullptr ? registry->Get(kind) : nullptr;
}

}  // namespace

// --- life ---------------------------------------------------------------------------------------

void SpinManager::Awake() { instance = engine::Ref<SpinManager>(*this); }

void SpinManager::OnDestroy() {
    // Only the registered object clears the reference, so destroying an older wheel after a newer
    // one has woken does not unpublish the newer one.
    if (instance.Is(this)) instance.Reset();
}

void SpinManager::Start() {
    spinData = &SpinData::Instance();
    if (SoundManager* sound = SoundManager::instance.Get()) timeToSpin = sound->SpinClicpLength();
    // The timer has to exist before its isActive decides the state on the next line.
    MakeCountdown(false);
    spinState = timer->isActive ? SpinState::RemainingWithVideo : SpinState::ReadyToSpin;
    UpdateUI();
}

// Flags raised by the video callbacks stay up while the wheel turns and are handled one per frame,
// the completed video first. Each is lowered before it is acted on, so one video gives at most one
// turn or one resumed countdown.
void SpinManager::Update() {
    if (spinning) return;
    if (spinCompletedFromVideo) {
        spinCompletedFromVideo = false;
        if (const std::optional<float> target = SpinAngle()) {
            StartTurn(*target, Completion::Video);
            SendEvent(std::string(FirebaseEventName::WATCH_VIDEO_FOR_SPIN_KEY));
        } else {
            ResumeCountdown();  // the video spin cannot turn: the wait it interrupted goes on
        }
    } else if (watchVideoFailed) {
        watchVideoFailed = false;
        ResumeCountdown();
    }
}

// --- countdown ------------------------------------------------------------------------------------

void SpinManager::MakeCountdown(bool forceInit) {
    // Replaces the shared timer. Both handlers are attached here, before ResumeCountdown or
    // OnSpinCompleted schedules any time, so the new countdown never runs without them.
    timer = Timer::Create(*this, std::string(Key) + "timer", forceInit);
    timer->OnUpdate += Callback<>(*this, &SpinManager::OnCountdownUpdate);
    timer->OnComplete += Callback<>(*this, &SpinManager::OnCountdownComplete);
}

// Restarts the wait from spinRemainingtime, which OnVideoReady saved. The fraction is cut off:
// 12.9 seconds resume as 12, while 0.4 becomes 0 and counts as a finished wait.
void SpinManager::ResumeCountdown() {
    MakeCountdown(true);
    const int seconds = static_cast<int>(spinRemainingtime);
    engine::Log::Error("Reset Timer");
    if (seconds <= 0) {
        spinState = SpinState::ReadyToSpin;
        UpdateUI();
        return;
    }
    // spinState is not set on this path and keeps the value it already had.
    timer->ScheduleTimer(static_cast<int64_t>(seconds) * engine::kTicksPerSecond);
}

void SpinManager::OnCountdownUpdate() {
    if (!timer || !timer->isActive) return;
    // Ticks are cut to whole seconds first and then split: 3725 seconds give 1 hour, 2 minutes and
    // 5 seconds, each padded to two places.
    const int64_t total = timer->GetTimeLeft() / engine::kTicksPerSecond;
    const std::string text = engine::NumberText::FormatPadded((total / 3600) % 24, 2) + ":" +
                             engine::NumberText::FormatPadded((total / 60) % 60, 2) + ":" +
                             engine::NumberText::FormatPadded(total % 60, 2);
    for (const auto& label : {spinRemainingText, spinRemainingVideoText}) {
        if (engine::Text* t = label.Get()) t->SetText(text);
    }
}

void SpinManager::OnCountdownComplete() {
    spinState = SpinState::ReadyToSpin;
    UpdateUI();
}

// --- spins ----------------------------------------------------------------------------------------

void SpinManager::Spin() {
    engine::Log::Error("Spin spinState = " + StateName(spinState) + " spinning = " + engine::NumberText::FormatBool(spinning));
    const SpinCollaborators& scene = SpinCollaborators::Get();
    // The tap gate is asked only if the scene has set it, so an unset hook counts as open.
    if (spinState != SpinState::ReadyToSpin || spinning || (scene.IsCanClick.IsSet() && !scene.IsCanClick())) return;
    // Comes after the checks, so a refused tap starts no new wait.
    scene.StartWaitForCanClick("Spin");
    if (const std::optional<float> target = SpinAngle()) {
        StartTurn(*target, Completion::Free);
    } else {
        engine::Log::Error("Can't Spin");
    }
}

void SpinManager::SpinFromVideo() {
    if (spinning) return;
    const SpinCollaborators& scene = SpinCollaborators::Get();
    if (scene.CheckReloadVideo.IsSet()) {
        // The callback holds a Ref instead of a bare pointer because the wheel may be gone by the
        // time a video is ready. Get then yields null and nothing runs.
        scene.CheckReloadVideo([self = engine::Ref<SpinManager>(*this)] {
            if (SpinManager* spin = self.Get()) spin->OnVideoReady();
        });
    } else if (BaseCorvane::AdsGameManager* ads = BaseCorvane::AdsGameManager::Instance.Get()) {
        ads->CheckReloadVideo(Callback<>(*this, &SpinManager::OnVideoReady), {});
    }
}

void SpinManager::OnVideoReady() {
    engine::Log::Error("Pause Timer");
    // Has to be read before Invalidate cancels the countdown, because ResumeCountdown has no other
    // source for the seconds left.
    spinRemainingtime = timer->GetTimeLeftSeconds();
    timer->Invalidate();
    const SpinCollaborators& scene = SpinCollaborators::Get();
    if (scene.ShowVideo.IsSet()) {
        const engine::Ref<SpinManager> self(*this);
        scene.ShowVideo(
            [self](bool rewarded) {
                if (SpinManager* spin = self.Get()) spin->OnVideoWatched(rewarded);
            },
            [self] {
                if (SpinManager* spin = self.Get()) spin->OnVideoFailed();
            });
    } else if (BaseCorvane::AdsGameManager* ads = BaseCorvane::AdsGameManager::Instance.Get()) {
        ads->ShowVideo(Callback<bool>(*this, &SpinManager::OnVideoWatched), Callback<>(*this, &SpinManager::OnVideoFailed));
    } else {
        // Nobody can show the video, so it counts as failed and Update restarts the countdown
        // cancelled above.
        OnVideoFailed();
    }
}

void SpinManager::OnVideoWatched(bool rewarded) {
    // A video that ends without a reward takes the failure path, which brings the cancelled
    // countdown back.
    if (!rewarded) {
        OnVideoFailed();
        return;
    }
    engine::Log::Error("Spin video");
    spinCompletedFromVideo = true;
}

void SpinManager::OnVideoFailed() { watchVideoFailed = true; }

// --- the result -----------------------------------------------------------------------------------

int SpinManager::RandomItem(const std::vector<int>& weights) { return WeightedPick::RandomItem(weights); }

// This is more than a query: it sets currentSpinItem, writes the prize into the segment, may clear
// the first-spin flag and sends an analytics event. Call it once for each turn.
std::optional<float> SpinManager::SpinAngle() {
    if (spinData == nullptr) spinData = &SpinData::Instance();
    const std::vector<SpinItem>& items = spinData->spinItem;
    SpinItem* chosen = items.empty() ? nullptr : ChooseSegment();
    if (chosen == nullptr) {
        engine::Log::Error("SpinData: no segment to stop on");
        return std::nullopt;
    }
    currentSpinItem = chosen;
    engine::Log::Error("Current Spin " + std::string(SpinTypeName(chosen->type)));
    // chosen points into the asset's own list, not into the sorted copy, so the pointer difference
    // is the segment's place on the wheel.
    const auto index = static_cast<int>(chosen - items.data());
    const int step = 360 / static_cast<int>(items.size());
    // With 8 segments and 3 circles, index 3 gives 3 * 45 + 3 * 360 = 1215 degrees.
    return static_cast<float>(index * step + circleSpin * 360);
}

// Returns a pointer into spinData's list, with the prize fields already filled in by
// SetRewardData, or null when no segment can be picked. The sorted list holds pointers, so
// removing cards from it leaves the asset's list and its indices intact.
SpinItem* SpinManager::ChooseSegment() {
    const TreeManager* trees = TreeManager::Instance();
    const bool cardLeft = trees != nullptr && trees->CanReceivedCardTree();
    std::vector<SpinItem*> sorted = WeightedPick::SortByWeight(spinData->spinItem, [](const SpinItem& s) { return s.weight; });
    auto firstCard = [](const std::vector<SpinItem*>& list) -> SpinItem* {
        for (SpinItem* item : list) {
            if (item->type == SpinType::CollectCard) return item;
        }
        return nullptr;
    };
    SpinItem* chosen = nullptr;
    // A percentage of 30 lets the draws 0 to 29 pass. cardLeft is tested last, so the random
    // number is used up even when no card can be given.
    if (GameSetting::FakeSpecialTree() && engine::Random::Range(0, 100) < GameConfigManager::Config().percentSpecialTreeFake && cardLeft) {
        chosen = firstCard(sorted);
    }
    std::erase_if(sorted, [&](const SpinItem* item) { return !cardLeft && item->type == SpinType::CollectCard; });
    if (chosen == nullptr) {
        engine::Preferences& preferences = world().preferences();
        // The flag is cleared even if the list holds no card, so the first-spin card is not
        // carried over to a later spin.
        if (GameSetting::ReadBool(preferences, FirstSpinKey, true)) {
            chosen = firstCard(sorted);
            GameSetting::WriteBool(preferences, FirstSpinKey, false);
        }
        if (chosen == nullptr) chosen = PickWeighted(sorted);
    }
    // SetRewardData rejects a card before it sends its event, so analytics hears only of the
    // replacement segment.
    if (chosen != nullptr && !SetRewardData(*chosen)) {
        std::erase_if(sorted, [](const SpinItem* item) { return item->type == SpinType::CollectCard; });
        chosen = PickWeighted(sorted);
        // The result needs no check: SetRewardData returns false only for a card segment, and
        // those were just removed.
        if (chosen != nullptr) SetRewardData(*chosen);
    }
    return chosen;
}

// weights is built in the order of sorted, so the index drawn from it fits both lists. A negative
// index stands for no pick.
SpinItem* SpinManager::PickWeighted(const std::vector<SpinItem*>& sorted) const {
    std::vector<int> weights;
    weights.reserve(sorted.size());
    for (const SpinItem* item : sorted) weights.push_back(item->weight);
    const int picked = RandomItem(weights);
    return picked < 0 ? nullptr : sorted[static_cast<size_t>(picked)];
}

// Writes into the asset's item itself, from which SpinRewardItem::From copies once the wheel has
// stopped. It returns false only when a card segment finds no tree.
bool SpinManager::SetRewardData(SpinItem& item) {
    std::string word;
    if (item.type == SpinType::Gold) {
        item.rewardDescription = "Nutries";
        // An income of 50 gives 30000. This is the figure the popup displays; its claim works out
        // the paid sum again from the income at that moment.
        item.rewardValue = 600 * TotalBoardIncome();
        engine::Log::Error("Gold " + engine::NumberText::FormatGeneral15(item.rewardValue));
        word = "Gold";
    } else if (item.type == SpinType::AddenSpin) {
        // Only the event's word is needed, because both completions handle an extra spin without
        // opening the popup.
        word = "SpinAgain";
    } else if (item.type == SpinType::CollectCard) {
        TreeManager* trees = TreeManager::Instance();
        const Tree* tree = trees != nullptr ? trees->RandomCollectCard() : nullptr;
        if (tree == nullptr) return false;
        item.rewardDescription = "+1 <color=#FEFFD7>" + tree->Name() + "</color>";
        item.rewardImage = tree->cardRewardIcon;
        word = "SpecialCardTree";
    } else if (const std::optional<PowerUpSegment> segment = PowerUpSegmentOf(item.type)) {
        const TimedPowerup* powerUp = PowerUpOf(segment->kind);
        if (powerUp == nullptr) engine::Log::Error("Spin: no power-up for " + std::string(SpinTypeName(item.type)));
        item.rewardDescription = segment->description;
        // A missing power-up does not reject the segment: it can still win, with a value of 0.
        item.rewardValue = powerUp != nullptr ? powerUp->ActivedTime() : 0;
        word = segment->word;
    }
    SendEvent(FirebaseEventName::Fill(FirebaseEventName::SPIN_ITEM_NAME_KEY, word));
    return true;
}

// Gold and extra spins match neither branch, since the popup pays the coins. currentSpinItem is
// not cleared, so the caller must claim once for each result; the popup ensures that with its
// received flag.
void SpinManager::ReceiveSpinValue(bool x2Reward) {
    if (currentSpinItem == nullptr) return;
    if (currentSpinItem->type == SpinType::CollectCard) {
        if (TreeManager* trees = TreeManager::Instance()) trees->ReceiveCollectCardValue();
        TreeManager::collaborators.SortListSpecialTree();
    } else if (const std::optional<PowerUpSegment> segment = PowerUpSegmentOf(currentSpinItem->type)) {
        TimedPowerup* powerUp = PowerUpOf(segment->kind);
        if (powerUp == nullptr) return;
        if (x2Reward) {
            powerUp->ActivateXn(2);
        } else {
            powerUp->Activate(false);
        }
        powerUp->StartWaiting();
    }
}

// --- the turn -------------------------------------------------------------------------------------

void SpinManager::StartTurn(float target, Completion completion) {
    if (target == 1.0f) {
        engine::Log::Error("Can't Spin");
        return;
    }
    StartRoutine(SpinTheWheel(engine::Ref<SpinManager>(*this), timeToSpin, target, completion));
}

void SpinManager::SetWheel(float degrees) {
    // The angle is stored even without a wheel transform, because SpinTheWheel takes its start
    // from this field and not from the transform.
    wheelAngle_ = degrees;
    if (engine::Transform* wheel = spinItemContainer.Get()) wheel->SetLocalRotation(degrees);
}

// The wheel may be destroyed during any wait, so the routine holds a Ref, fetches the pointer
// again after each co_await and ends when it is null.
engine::Routine SpinManager::SpinTheWheel(engine::Ref<SpinManager> self, float duration, float target, Completion completion) {
    const SpinCollaborators& scene = SpinCollaborators::Get();
    if (scene.BirdFlying()) scene.DiedBySpin();
    if (SoundManager* sound = SoundManager::instance.Get()) sound->PlaySpin();
    scene.UpdateSpinNotification(false);
    SpinManager* spin = self.Get();
    // Set before the first co_await, so that Spin, SpinFromVideo, ResetWheel and UpdateUI hold
    // back for the whole turn.
    spin->spinning = true;
    spin->waitingToShowRewardPopup = true;
    spin->ShowButtons(false, false, true);
    scene.SetTabCanClose(false);

    // fmod keeps the sign, hence the two folds: -30 becomes 330, and 1215 left by the last turn
    // becomes 135. With the default three circles the target is at least 1080, so the range stays
    // positive: from 135 to 1080 the wheel turns 945 degrees.
    const float start = std::fmod(std::fmod(spin->wheelAngle_, 360.0f) + 360.0f, 360.0f);
    const float range = target - start;
    // t stays below duration inside the loop, so the end position has to be set after it. A
    // duration of 0 skips the loop, and with it the division, and the wheel jumps to the target.
    for (float t = 0; t < duration; t += engine::Time::DeltaTime()) {
        spin->SetWheel(start + range * spin->animationCurve(t / duration));
        co_await engine::NextFrame();
        spin = self.Get();
        if (spin == nullptr) co_return;
    }
    spin->SetWheel(start + range);
    // Has to be false before the completion runs, because UpdateUI does nothing while it is set.
    spin->spinning = false;
    co_await engine::WaitForSeconds(kResultDelay);
    spin = self.Get();
    if (spin == nullptr) co_return;
    SpinCollaborators::Get().SetTabCanClose(true);
    if (completion == Completion::Free) {
        spin->OnSpinCompleted();
    } else {
        spin->OnSpinCompletedFromVideo();
    }
}

void SpinManager::OnSpinCompleted() {
    const SpinRewardItem result = SpinRewardItem::From(*currentSpinItem);
    if (result.rewardType == SpinType::AddenSpin) {
        ExtraSpin();
        return;
    }
    engine::Preferences& preferences = world().preferences();
    GameSetting::WriteBool(preferences, ShowAdsClaimKey, true);
    if (const auto& open = SpinCollaborators::Get().OpenRewardPopup; open.IsSet()) {
        open(result, true);
    } else {
        engine::Log::Error("Spin: no reward popup in the scene");
        waitingToShowRewardPopup = false;
    }
    MakeCountdown(true);
    timer->ScheduleTimer(static_cast<int64_t>(GameConfigManager::Config().timeToSpinReload) * engine::kTicksPerSecond);
    spinState = SpinState::RemainingWithVideo;
    // CanSpinFromVideo answers true on this value, until a video spin with a prize writes 0.
    preferences.SetInt(VideoCountKey, 1);
    UpdateUI();
}

void SpinManager::OnSpinCompletedFromVideo() {
    // Has to come before ExtraSpin, which cancels the countdown again. In the other order the wait
    // would run on beside a spin that is ready.
    ResumeCountdown();
    const SpinRewardItem result = SpinRewardItem::From(*currentSpinItem);
    engine::Preferences& preferences = world().preferences();
    GameSetting::WriteBool(preferences, ShowAdsClaimKey, false);
    if (result.rewardType == SpinType::AddenSpin) {
        ExtraSpin();
        return;
    }
    if (const auto& open = SpinCollaborators::Get().OpenRewardPopup; open.IsSet()) {
        open(result, false);
    } else {
        engine::Log::Error("Spin: no reward popup in the scene");
        waitingToShowRewardPopup = false;
    }
    preferences.SetInt(VideoCountKey, 0);
    UpdateUI();
}

void SpinManager::ExtraSpin() {
    if (SoundManager* sound = SoundManager::instance.Get()) sound->PlaySpinItemAgain();
    // After a video spin the countdown has just been resumed, and it would otherwise keep running.
    timer->Invalidate();
    spinState = SpinState::ReadyToSpin;
    UpdateUI();
    world().preferences().SetInt(VideoCountKey, 1);
    waitingToShowRewardPopup = false;
}

// --- the panel ------------------------------------------------------------------------------------

void SpinManager::ResetWheel() {
    if (!spinning) SetWheel(0);
}

void SpinManager::RandomTittleAnim() {
    // Range leaves out its upper bound, so the + 1 keeps the last animation in the draw.
    if (SpinTittleAnim* title = tittleSkeleton.Get()) title->Play(engine::Random::Range(1, SpinTittleAnim::kAnimationCount + 1));
}

bool SpinManager::ShowAdsWhenReceivedReward() const {
    // Before any spin has written the key the answer is true, the same as after a free spin.
    return GameSetting::ReadBool(world().preferences(), ShowAdsClaimKey, true);
}

bool SpinManager::CanSpinFromVideo() const {
    const engine::Preferences& preferences = world().preferences();
    // A store without the key counts as allowed, so the first video spin needs no earlier free
    // spin.
    return !preferences.HasKey(VideoCountKey) || preferences.GetInt(VideoCountKey, 1) == 1;
}

void SpinManager::UpdateUI() {
    // SpinTheWheel has already set the buttons for the turn, and a refresh in the middle of it
    // must not bring the spin button back.
    if (spinning) return;
    if (spinState == SpinState::RemainingWithVideo) {
        ShowButtons(true, false, false);
    } else if (spinState == SpinState::ReadyToSpin) {
        const SpinCollaborators& scene = SpinCollaborators::Get();
        if (scene.CanShowNotification() && !scene.SpinPanelOpen()) scene.UpdateSpinNotification(true);
        ShowButtons(false, true, false);
    }
}

// Sets all four buttons together, so none keeps its look from the state before. remainingButton is
// hidden in every case.
void SpinManager::ShowButtons(bool video, bool spin, bool turning) {
    ShowButton(watchVideoButton, video, true);
    ShowButton(spinButton, spin, true);
    ShowButton(spinningButton, turning, false);
    ShowButton(remainingButton, false, false);
}
