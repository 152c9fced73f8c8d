/*
 * Drives the bird's cycle from countdown to flight to reward. The countdown's completion decides
 * on a flight, and a crossing, a spin's chase or an opened box arms the next countdown, so each
 * path out of a flight has to end in ArmCountdown or the cycle stops. Flight and departure share
 * one tween, move_, and a tap's reward passes through currentItem, which the popup and the claim
 * read later. Callbacks that may run late hold a Ref to the bird and look it up again before using
 * it.
 */
#include "features/birdfly/BirdFlyManager.h"

#include <cmath>
#include <numbers>
#include <optional>

#include "ads/FirebaseEventName.h"
#include "ads/MyFirebase.h"
#include "board/BoardManager.h"
#include "board/BoardView.h"
#include "board/TreeManager.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawSystem.h"
#include "engine/text/NumberText.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "features/birdfly/BirdFlyBox.h"
#include "features/birdfly/ShortCountdown.h"
#include "features/powerups/PowerUpManager.h"
#include "features/spin/SpinCollaborators.h"
#include "features/spin/SpinRewardPopup.h"
#include "features/spin/WeightedPick.h"
#include "framework/GameConfigManager.h"
#include "framework/ObjectPoolManager.h"
#include "framework/SoundManager.h"
#include "shell/BaseScene.h"
#include "shell/Bootstrap.h"
#include "shell/ClickGate.h"
#include "shell/GameSceneLinks.h"
#include "shell/Menu.h"
#include "shell/Tab.h"
#include "shell/TutorialManager.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Without a board the box lands this far up the screen.
constexpr float kFallbackLandingViewportY = 0.25f;

struct PowerUpReward {
    PowerUpType kind;
    const char* description;
};
// Gold and AddenSpin give no value, which FillReward and ReceiveRewardValue take to mean that
// there is no power-up to look up.
std::optional<PowerUpReward> PowerUpRewardOf(BirdFlyType type) {
    switch (type) {
        case BirdFlyType::ActiveMiracleRain: return PowerUpReward{PowerUpType::MiracleRain, "Apply MAKE IT RAIN in "};
        case BirdFlyType::ActiveBeLikeBee: return PowerUpReward{PowerUpType::BeLikeBee, "Apply BE LIKE BEE in "};
        case BirdFlyType::ActiveAntiBug: return PowerUpReward{PowerUpType::AntiBug, "Apply ANTI BUG in "};
        default: return std::nullopt;
    }
}

TimedPowerup* PowerUpOf(PowerUpType kind) {
    PowerUpManager* registry = PowerUpManager::Instance();
    return registry != nullptr ? registry->Get(kind) : nullptr;
}

SoundManager* Sound() { return SoundManager::instance.Get(); }

void SendEvent(std::string_view name) {
    if (MyFirebase* analytics = MyFirebase::Instance.Get()) analytics->SendLogEvent(std::string(name));
}

// The cast comes before the multiplication, so the product is formed in 64 bits.
int64_t Seconds(int seconds) { return static_cast<int64_t>(seconds) * engine::kTicksPerSecond; }

}  // namespace

// --- life ---------------------------------------------------------------------------------------

void BirdFlyManager::Awake() {
    instance = engine::Ref<BirdFlyManager>(*this);
    const engine::Ref<BirdFlyManager> self(*this);
    // OnDestroy does not withdraw this query, so the lambda itself has to answer false once the
    // bird is gone.
    ClickGate::SetBirdClickingQuery([self] {
        const BirdFlyManager* bird = self.Get();
        return bird != nullptr && bird->clicking;
    });
    SpinCollaborators& spin = SpinCollaborators::Get();
    // The registrations are kept in hooks_, and OnDestroy ends them by clearing it.
    hooks_.push_back(spin.BirdFlying.Register([self] {
        const BirdFlyManager* bird = self.Get();
        return bird != nullptr && bird->currentState == BirdState::Flying;
    }));
    hooks_.push_back(spin.DiedBySpin.Register([self] {
        if (BirdFlyManager* bird = self.Get()) bird->DiedBySpin();
    }));
    hooks_.push_back(spin.BirdReceiveRewardValue.Register([self](bool x2Reward) {
        if (BirdFlyManager* bird = self.Get()) bird->ReceiveRewardValue(x2Reward);
    }));
}

void BirdFlyManager::OnDestroy() {
    hooks_.clear();
    // Cleared just when it still points here, so another bird that has published itself since
    // keeps its place.
    if (instance.Is(this)) instance.Reset();
}

void BirdFlyManager::Start() {
    currentState = BirdState::Died;
    // A list assigned before Start is kept. The pointer does not own the data.
    if (birdFlyData == nullptr) birdFlyData = &BirdFlyData::Instance();
    ArmCountdown(GameConfigManager::BirdConfig().birdStartDelay);
    const engine::Camera& camera = world().GetSystem<engine::DrawSystem>().camera();
    engine::Vector3 rest = BirdPosition();
    rest.y = camera.ViewportToWorld({0.0f, 0.75f}).y;
    SetBirdPosition(rest);
    // The x set in the scene fixes both ends of a flight, mirrored about world x 0. It has to be
    // positive, since StartFlight uses it unchanged as the start of a flight from the right.
    originBirdChildPos = rest;
    const engine::Vector2 lowerLeft = camera.ViewportToWorld({0.0f, 0.0f});
    const engine::Vector2 upperRight = camera.ViewportToWorld({1.0f, 1.0f});
    leftScreen = {lowerLeft.x, lowerLeft.y, 0};
    rightScreen = {upperRight.x, upperRight.y, 0};
}

void BirdFlyManager::Update() {
    // The timer is null until it is first armed. The span is read from the old timer before
    // ArmCountdown replaces it, and the whole span runs again, not the remainder.
    if (timer && ShortCountdown::ClockWentBack(*timer, world().clock().UtcNowTicks())) {
        engine::Log::Warning("BirdFlyManager: the wall clock went back; the countdown starts afresh");
        ArmCountdown(ShortCountdown::SpanSeconds(*timer));
    }
    CheckSoundEdge();
}

// --- the countdown --------------------------------------------------------------------------------

void BirdFlyManager::ArmCountdown(int seconds) {
    // The running countdown is stopped before its replacement is made, so that two of them cannot
    // both lead to a flight decision.
    if (timer && timer->isActive) timer->Invalidate();
    timer = Timer::Create(*this, std::string(Key) + "timer", false);
    if (timer->isActive) timer->Invalidate();  // stored by an earlier run: the bird starts afresh
    // The handler is attached before the timer is scheduled, so a completion finds it in place.
    timer->OnComplete += Callback<>(*this, &BirdFlyManager::FlightDecision);
    timer->ScheduleTimer(Seconds(seconds));
}

void BirdFlyManager::FlightDecision() {
    const TutorialManager* tutorial = TutorialManager::instance.Get();
    // A missing tutorial manager counts as a tutorial not yet done, which delays the flight.
    const bool tutorialDone = tutorial != nullptr && tutorial->TutorialDone();
    const bool spinPending = GameSceneLinks::Ask(GameSceneLinks::Get().WaitingToShowRewardPopup);
    if (tutorialDone && !spinPending) {
        StartFlight();
    } else {
        // Without this a refusal would be the last decision, because FlightDecision runs from the
        // countdown alone.
        ArmCountdown(GameConfigManager::BirdConfig().birdTimeRestart);
    }
}

// --- the flight -----------------------------------------------------------------------------------

void BirdFlyManager::StartFlight() {
    currentState = BirdState::Flying;
    stopBackgroundSound = false;
    isRight = engine::Random::Value01() >= 0.5f;
    startFlyPos = {isRight ? originBirdChildPos.x : -originBirdChildPos.x, originBirdChildPos.y, originBirdChildPos.z};
    // The end is derived before the start's height is shifted, so each height is drawn around the
    // rest height on its own. With rest (700, 400), a flight from the right and draws of -50 and
    // 200, the bird goes from (700, 350) to (-700, 600).
    endFlyPos = {-startFlyPos.x, startFlyPos.y, startFlyPos.z};
    startFlyPos.y += engine::Random::Range(-yRandomPos, yRandomPos);
    endFlyPos.y += engine::Random::Range(-yRandomPos, yRandomPos);
    const engine::Ref<BirdFlyManager> self(*this);
    MoveBird(startFlyPos, endFlyPos, GameConfigManager::BirdConfig().birdTotalSpeed, arcHeight, Callback<>(*this, [self] {
                 if (BirdFlyManager* bird = self.Get()) bird->ArmCountdown(GameConfigManager::BirdConfig().birdTimeRestart);
             }));
    if (engine::SkeletonAnimation* skeleton = birdSkeleton.Get()) {
        skeleton->SetMirror(isRight);
        skeleton->SetAnimation(0, flyingAnim, true);
    }
    if (SoundManager* sound = Sound()) sound->PlayBirdFlyBackgroundSound();
    SendEvent(FirebaseEventName::BIRD_IS_SHOW);
}

void BirdFlyManager::CheckSoundEdge() {
    // The flag limits the stop to once per flight; StartFlight clears it.
    if (stopBackgroundSound || currentState != BirdState::Flying) return;
    const float x = BirdPosition().x;
    // The far edge depends on the direction: a bird from the right, flying from x 700 to -700 with
    // the left edge at -540, goes silent at -540 while still moving.
    const bool pastEdge = isRight ? x <= leftScreen.x : x >= rightScreen.x;
    if (!pastEdge) return;
    stopBackgroundSound = true;
    if (SoundManager* sound = Sound()) sound->StopBirdFlyBackgroundSound();
}

// The bird walks from `from` to `to` with the default ease, lifted by `bow` x sin(pi t) on the way.
void BirdFlyManager::MoveBird(engine::Vector3 from, engine::Vector3 to, float seconds, float bow, Callback<> done) {
    // The previous move is ended first, otherwise two tweens would write the bird's position in
    // the same frame.
    move_.Kill();
    SetBirdPosition(from);
    const engine::Ref<BirdFlyManager> self(*this);
    // The tween runs a plain number from 0 to 1; getter and setter share it on the heap because
    // both outlive this call.
    auto progress = std::make_shared<float>(0.0f);
    move_ = engine::Tweens::To<float>(
        *this, [progress] { return *progress; },
        [self, progress, from, to, bow](float t) {
            *progress = t;
            BirdFlyManager* bird = self.Get();
            if (bird == nullptr) return;
            // The sine is 0 at both ends, so the bow does not shift start or goal. From y 350 to
            // 600 with a bow of 40, t = 0.5 gives 475 + 40 = 515.
            const engine::Vector3 at{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t + bow * std::sin(kPi * t), from.z};
            bird->SetBirdPosition(at);
        },
        1.0f, seconds);
    move_.OnComplete([done] { done(); });
}

void BirdFlyManager::Leave(Callback<> gone) {
    const engine::Transform* target = tapTargetPosition.Get();
    // The exit keeps the side chosen by StartFlight, so a flight must have set endFlyPos before.
    // Without a target the bird leaves at its present height.
    const engine::Vector3 exit{endFlyPos.x, target != nullptr ? target->position().y : BirdPosition().y, BirdPosition().z};
    MoveBird(BirdPosition(), exit, GameConfigManager::BirdConfig().birdTotalSpeedWhenDied, 0, std::move(gone));
}

void BirdFlyManager::DiedBySpin() {
    const engine::Ref<BirdFlyManager> self(*this);
    // The state stays Flying until the exit is over, so the BirdFlying hook goes on answering true
    // while the bird leaves.
    Leave(Callback<>(*this, [self] {
        if (BirdFlyManager* bird = self.Get()) bird->ResetTimerWhenOpenBox();
    }));
}

// --- the tap --------------------------------------------------------------------------------------

void BirdFlyManager::OnChildButtonClick() {
    if (currentState != BirdState::Flying) return;
    // Tested before the tap gate is asked, and needed by DrawReward, which takes an element of the
    // list without checking that there is one.
    if (birdFlyData == nullptr || birdFlyData->birdFlyItem.empty()) {
        engine::Log::Error("BirdFlyManager: no reward in BirdFly/BirdFlyData; the tap is ignored");
        return;
    }
    if (!Bootstrap::TryClick("Bird Child")) return;
    // Must be set before DropBox, which passes its y to the box as the landing height.
    smallestNearBottomScreenPos = LandingPoint();
    clicking = true;
    FreezeBoard();
    currentItem = DrawReward();
    // The reward has to be complete before DropBox, which opens the popup within the same call
    // when it gets no box.
    FillReward(*currentItem);
    if (engine::SkeletonAnimation* skeleton = birdSkeleton.Get()) skeleton->SetAnimation(0, tapAnim, true);
    DropBox();
    // No follow-up is passed: after a tap the countdown is armed by ResetTimerWhenOpenBox, not by
    // the end of the exit.
    Leave({});
    SendEvent(FirebaseEventName::TAP_BIRD);
    if (SoundManager* sound = Sound()) {
        sound->PlayBirdFlyWhenByTap();
        sound->StopBirdFlyBackgroundSound();
    }
}

engine::Vector3 BirdFlyManager::LandingPoint() const {
    if (const BoardView* board = BoardView::instance.Get()) {
        if (const engine::RectTransform* row = board->GetSmallestItemNearBottomScreen()) return row->position();
    }
    const engine::Camera& camera = world().GetSystem<engine::DrawSystem>().camera();
    return {BirdPosition().x, camera.ViewportToWorld({0.5f, kFallbackLandingViewportY}).y, 0};
}

void BirdFlyManager::FreezeBoard() {
    Tab* tab = Tab::instance.Get();
    // When Close returns true, its callback does the disabling and this method is finished. With
    // no tab, a hidden one or a Close that returns false, the scroll is disabled directly below.
    if (tab != nullptr && tab->tabState != Tab::TabState::Hide &&
        tab->Close(Callback<>(*this, [] { GameSceneLinks::Run(GameSceneLinks::Get().DisableScrollRect, "DisableScrollRect"); }))) {
        return;
    }
    GameSceneLinks::Run(GameSceneLinks::Get().DisableScrollRect, "DisableScrollRect");
}

int BirdFlyManager::RandomItem(const std::vector<int>& weights) const { return WeightedPick::RandomItem(weights); }

BirdFlyItem* BirdFlyManager::DrawReward() {
    // The pointers lead into birdFlyItem itself, so FillReward's changes land in the loaded list.
    // The weights are copied in the same order, which lets the picked index serve both vectors.
    const std::vector<BirdFlyItem*> sorted = WeightedPick::SortByWeight(birdFlyData->birdFlyItem, [](const BirdFlyItem& item) { return item.weight; });
    std::vector<int> weights;
    weights.reserve(sorted.size());
    for (const BirdFlyItem* item : sorted) weights.push_back(item->weight);
    const int picked = RandomItem(weights);
    // A negative pick falls back to the first sorted item.
    return sorted[static_cast<size_t>(picked < 0 ? 0 : picked)];
}

void BirdFlyManager::FillReward(BirdFlyItem& item) const {
    if (item.type == BirdFlyType::Gold) {
        const BoardManager* board = TreeManager::Instance() != nullptr ? BoardManager::Instance() : nullptr;
        item.rewardDescription = "Nutries";
        // An income of 2.5 per second gives 600 x 2.5 = 1500; without a board the value is 0.
        item.rewardValue = kGoldSeconds * (board != nullptr ? board->TotalPlantTreeDps() : 0.0);
        engine::Log::Error("Bird gold " + engine::NumberText::FormatGeneral15(item.rewardValue));
    } else if (const std::optional<PowerUpReward> reward = PowerUpRewardOf(item.type)) {
        const TimedPowerup* powerUp = PowerUpOf(reward->kind);
        if (powerUp == nullptr) engine::Log::Error("BirdFlyManager: no power-up for the drawn reward");
        item.rewardDescription = reward->description;
        item.rewardValue = powerUp != nullptr ? powerUp->ActivedTime() : 0;
    }
}

void BirdFlyManager::DropBox() {
    ObjectPoolManager* pools = ObjectPoolManager::instance.Get();
    Pool* pool = pools != nullptr ? pools->FindPool(kPoolName) : nullptr;
    const engine::Transform* spawn = boxSpawnPos.Get();
    engine::GameObject* object =
        pool != nullptr ? pool->Spawn(pools->birdFlyBoxPrefab, spawn != nullptr ? spawn->position() : BirdPosition(), 0) : nullptr;
    BirdFlyBox* box = object != nullptr ? object->GetComponent<BirdFlyBox>() : nullptr;
    // Reached when the pool manager, the pool, the spawned object or its BirdFlyBox is missing.
    // The turn is closed here as IEOpenGift would close it, so clicking does not stay set.
    if (box == nullptr) {
        engine::Log::Error("BirdFlyManager: no gift box from the pool \"BirdFly\"; the reward follows at once");
        ResetTimerWhenOpenBox();
        OpenRewardPopup();
        return;
    }
    object->transform().SetLocalScale({1, 1, 1});
    // Set before Init, which reads it to mirror the skeleton.
    box->isRight = isRight;
    box->Init(smallestNearBottomScreenPos.y, *this);
}

// --- the box and the reward -----------------------------------------------------------------------

void BirdFlyManager::OnBoxOpened(BirdFlyBox& box) { StartRoutine(IEOpenGift(*this, box)); }

// Static, with both Refs taken by value: the coroutine keeps its own copies across the wait and
// looks up bird and box afterwards, since either may be gone by then.
engine::Routine BirdFlyManager::IEOpenGift(engine::Ref<BirdFlyManager> self, engine::Ref<BirdFlyBox> box) {
    co_await engine::WaitForSeconds(kGiftDelay);
    BirdFlyManager* bird = self.Get();
    if (bird == nullptr) co_return;
    // A box that has vanished merely skips the return to the pool; the countdown and the popup
    // still follow.
    if (BirdFlyBox* opened = box.Get()) {
        ObjectPoolManager* pools = ObjectPoolManager::instance.Get();
        if (Pool* pool = pools != nullptr ? pools->FindPool(kPoolName) : nullptr) pool->DeSpawn(opened->gameObject());
    }
    bird->ResetTimerWhenOpenBox();
    bird->OpenRewardPopup();
}

void BirdFlyManager::ResetTimerWhenOpenBox() {
    // ArmCountdown replaces a countdown that is still running, so this may be called at any point
    // of the cycle.
    ArmCountdown(GameConfigManager::BirdConfig().birdNewTimeRestart);
    clicking = false;
    currentState = BirdState::Died;
}

BirdFlyRewardItem BirdFlyManager::GetRewardItem() const {
    // Before the first draw the result is a default-made item.
    if (currentItem == nullptr) return {};
    return {currentItem->type, currentItem->rewardImage, currentItem->rewardTittle, currentItem->rewardDescription, currentItem->rewardValue};
}

void BirdFlyManager::OpenRewardPopup() {
    BaseScene* scene = baseScene.Get();
    if (scene == nullptr) {
        if (const Menu* menu = Menu::instance.Get()) scene = menu->baseScene.Get();
    }
    if (scene == nullptr) {
        engine::Log::Error("BirdFlyManager: no scene to open the reward popup in; the reward is lost");
        return;
    }
    // Copied now, so a popup that waits in the queue keeps this reward even if a later tap
    // rewrites the item's fields.
    const BirdFlyRewardItem reward = GetRewardItem();
    Callback<SpinRewardPopup&> fill(*this, [reward](SpinRewardPopup& popup) {
        popup.birdXnValue = GameConfigManager::BirdConfig().birdXnValue;
        popup.OnOpen(reward);
    });
    // Opening is tried just when no panel is up; if that fails too, the popup is queued with the
    // same fill callback.
    if (scene->currentPanels.empty() && scene->OpenPopup<SpinRewardPopup>(SpinRewardPopup::kPath, fill)) return;
    scene->QueuePopup<SpinRewardPopup>(*this, SpinRewardPopup::kPath, fill);
}

void BirdFlyManager::ReceiveRewardValue(bool xnValue) {
    if (currentItem != nullptr) {
        // For Gold and AddenSpin nothing is activated here, and the method goes straight on to the
        // scrolling.
        if (const std::optional<PowerUpReward> reward = PowerUpRewardOf(currentItem->type)) {
            if (TimedPowerup* powerUp = PowerUpOf(reward->kind)) {
                if (xnValue) {
                    powerUp->ActivateXn(GameConfigManager::BirdConfig().birdXnValue);
                } else {
                    powerUp->Activate(false);
                }
                powerUp->StartWaiting();
            }
        }
    }
    const GameSceneLinks& links = GameSceneLinks::Get();
    // Undoes FreezeBoard whatever the reward was, even with no item drawn, because a tap stops the
    // board for all reward types.
    if (!GameSceneLinks::Ask(links.IsMover)) GameSceneLinks::Run(links.EnableScrollRect, "EnableScrollRect");
}

// --- the bird's place -----------------------------------------------------------------------------

void BirdFlyManager::SetBirdPosition(engine::Vector3 position) {
    // Without a bird transform the position is not written and BirdPosition gives the zero vector,
    // yet the moves still run their time and call their follow-ups.
    if (engine::Transform* bird = birdChildRect.Get()) bird->SetPosition(position);
}

engine::Vector3 BirdFlyManager::BirdPosition() const {
    const engine::Transform* bird = birdChildRect.Get();
    return bird != nullptr ? bird->position() : engine::Vector3{};
}
