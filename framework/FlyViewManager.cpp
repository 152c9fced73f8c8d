/*
 * Turns a reward into records in owed_, one per coin, and drives each from waiting through scatter
 * and homing to its landing, all from Update. Collect appends records, Advance moves one, and Land
 * erases it, credits it unless it is already paid and hands its object back to idle_. The record,
 * not the coin object, carries the value, so a missing or destroyed object still ends in Land.
 * PayEverythingOwed can mark records paid ahead of their landing, which is why Land checks that
 * flag.
 */
#include "framework/FlyViewManager.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/tween/Ease.h"
#include "framework/GameController.h"

namespace {

const engine::StaticState::Registration resetInstance([] { FlyViewManager::instance.Reset(); });

// Calls `each` with every coin of the split, in leaving order (see the header for the rule).
template <class Each>
void ForEachCoin(double n, bool bigCoin, Each&& each) {
    // NaN compares false with everything, so n <= 0 alone would let it through to the split.
    if (!std::isfinite(n) || n <= 0) return;
    const int count = bigCoin ? FlyViewManager::kBigCoinCount : FlyViewManager::kCoinCount;
    if (n <= count) {
        for (int index = 0; index < n; ++index) each(FlyViewManager::Coin{index, 1.0});
        return;
    }
    // For n = 25.5 and 10 coins, each_value is 2 and rest is 5.5: nine coins carry 2 and the last
    // 7.5, so the fraction is kept.
    const double each_value = std::floor(n / count);
    const double rest = n - each_value * count;
    for (int index = 1; index < count; ++index) each(FlyViewManager::Coin{index, each_value});
    each(FlyViewManager::Coin{count, each_value + rest});
}

}  // namespace

void FlyViewManager::Awake() { instance = *this; }

std::vector<FlyViewManager::Coin> FlyViewManager::SplitCoins(double n, bool bigCoin) {
    std::vector<Coin> coins;
    ForEachCoin(n, bigCoin, [&coins](const Coin& coin) { coins.push_back(coin); });
    return coins;
}

void FlyViewManager::Collect(double n, engine::Vector3 start, bool bigCoin, Callback<> callBack) {
    if (!std::isfinite(n) || n < 0) {
        engine::Log::Error("FlyViewManager: ignoring a collection of " + std::to_string(n));
        // The rejected amount becomes a collection without coins, so its callback is still queued
        // below and runs once nothing is in flight.
        n = 0;
    }
    coinFake += n;
    // Coins of earlier collections may still be in owed_, so this marks where the new batch
    // begins. If no coin is added it equals the final size and the spawn at the end is skipped.
    const size_t first = owed_.size();
    const uint64_t collection = ++nextCollection_;
    float wait = 0.0f;
    ForEachCoin(n, bigCoin, [&](const Coin& coin) {
        Owed owed;
        owed.id = ++nextId_;
        owed.collection = collection;
        owed.value = coin.value;
        owed.index = coin.index;
        owed.wait = wait;
        owed.start = start;
        owed_.push_back(owed);
        wait += kCoinStagger;
    });
    if (!callBack.IsEmpty()) waiters_.push_back(std::move(callBack));
    // The first coin leaves at once.
    if (first < owed_.size() && !Spawn(owed_[first])) Land(first);
}

void FlyViewManager::CollectInCenter(double n, bool bigCoin, Callback<> callBack) {
    if (n == 0) return;
    Collect(n, {0, 0, 0}, bigCoin, std::move(callBack));  // the camera looks at the world origin
}

size_t FlyViewManager::CoinsInFlight() const { return owed_.size(); }

double FlyViewManager::ValueOwed() const {
    double sum = 0;
    for (const Owed& coin : owed_) {
        if (!coin.paid) sum += coin.value;
    }
    return sum;
}

void FlyViewManager::Update() {
    const float dt = engine::Time::DeltaTime();
    // Land erases the record at i and the next one slides into its place, so i moves on only when
    // nothing landed.
    for (size_t i = 0; i < owed_.size();) {
        if (Advance(owed_[i], dt)) {
            Land(i);
        } else {
            ++i;
        }
    }
    StepPulse(dt);
    // Kept after the loop, so a callback that calls Collect cannot grow owed_ while it is being
    // walked.
    RunWaitersOnceAllLanded();
}

bool FlyViewManager::Advance(Owed& owed, float dt) {
    if (owed.stage == Stage::Waiting) {
        owed.wait -= dt;
        // True only when the wait is over and no coin could be made, which sends the record
        // straight to Land. After a successful spawn the result is false and the path takes its
        // first step in a later call.
        return owed.wait <= 0.0f && !Spawn(owed);
    }
    ObjFly* coin = owed.coin.Get();
    if (coin == nullptr) return true;  // its object went with its parent: it pays now
    const bool arrived = owed.path.Step(dt);
    coin->SetPosition(owed.path.position());
    if (!arrived) return false;
    // Arriving in Home is the landing; arriving in Scatter falls through and swaps in the second
    // path.
    if (owed.stage == Stage::Home) return true;
    owed.stage = Stage::Home;
    if (engine::Transform* target = targetTrans.Get()) {
        owed.path = FlyPath::ToTarget(coin->Position(), target, kFlySeconds, owed.index);
    } else {
        // Without a target the coin stays where it is for kFlySeconds and then lands like the
        // others.
        owed.path = FlyPath::ToPoint(coin->Position(), coin->Position(), kFlySeconds);
    }
    return false;
}

bool FlyViewManager::Spawn(Owed& owed) {
    ObjFly* coin = TakeCoin();
    if (coin == nullptr) return false;  // without a coin to show, it lands at once so its value is not lost
    engine::Transform& placed = coin->transform();
    if (engine::Transform* parent = flyObjParent.Get(); parent != nullptr && placed.parent() != parent) {
        placed.SetParent(parent, true);
    }
    placed.SetPosition(owed.start);
    // Local z can only be cleared once the world position is set, because that placement may give
    // the coin another depth under its parent.
    const engine::Vector3 local = placed.localPosition();
    placed.SetLocalPosition({local.x, local.y, 0});
    placed.SetLocalScale(engine::Vector3::One());
    coin->gameObject().SetActive(true);
    owed.coin = *coin;
    owed.stage = Stage::Scatter;
    listFlyObj.push_back(owed.coin);
    const engine::Vector2 scatter{owed.start.x + engine::Random::Range(-1.0f, 1.0f),
                                  owed.start.y + engine::Random::Range(-1.0f, 1.0f)};
    owed.path = FlyPath::ToPoint(coin->Position(), scatter, kScatterSeconds);
    return true;
}

void FlyViewManager::Land(size_t at) {
    // A copy, because the erase removes this slot while the rest of the method still needs the
    // record.
    const Owed owed = owed_[at];
    owed_.erase(owed_.begin() + static_cast<std::ptrdiff_t>(at));
    coinFake -= owed.value;
    if (!owed.paid) {
        Credit(owed.value);
        if (IsLastOfItsCollection(owed)) SaveBalance();
    }
    PulseCounter();
    // The sweep also drops handles whose objects were destroyed elsewhere, so they do not pile up
    // in the list.
    std::erase_if(listFlyObj, [&owed](const engine::Ref<ObjFly>& flying) { return !flying || flying == owed.coin; });
    if (ObjFly* coin = owed.coin.Get()) ReturnCoin(*coin);
}

// Valid only after the landed record has left owed_; otherwise it would match itself and the
// answer would be false.
bool FlyViewManager::IsLastOfItsCollection(const Owed& landed) const {
    return std::none_of(owed_.begin(), owed_.end(), [&landed](const Owed& other) { return other.collection == landed.collection; });
}

// Pops pooled handles until a live one turns up, discarding those whose objects are gone. A new
// coin is made only when the pool runs dry, and the result is null if flyObj is not valid either.
ObjFly* FlyViewManager::TakeCoin() {
    while (!idle_.empty()) {
        const engine::Ref<ObjFly> pooled = idle_.back();
        idle_.pop_back();
        if (ObjFly* coin = pooled.Get()) return coin;
    }
    if (!flyObj.IsValid()) return nullptr;
    engine::GameObject& made = world().Instantiate(flyObj, &gameObject());
    ObjFly* coin = made.GetComponent<ObjFly>();
    return coin != nullptr ? coin : &made.AddComponent<ObjFly>();
}

void FlyViewManager::ReturnCoin(ObjFly& coin) {
    coin.gameObject().SetActive(false);
    idle_.push_back(coin);
}

void FlyViewManager::PulseCounter() {
    engine::Text* text = storeSth.Get();
    if (text == nullptr) return;
    pulsed_ = text->transform();
    // Taking the current scale lets a coin that lands in mid-pulse restart the growth from there
    // without a jump.
    pulseFrom_ = text->transform().localScale();
    pulseTime_ = 0.0f;
}

// The counter scales to kPulseScale and back, each half over kPulseSeconds with the tweens' OutQuad.
void FlyViewManager::StepPulse(float dt) {
    if (pulseTime_ < 0.0f) return;
    engine::Transform* counter = pulsed_.Get();
    if (counter == nullptr) {
        pulseTime_ = -1.0f;
        return;
    }
    pulseTime_ += dt;
    const engine::Vector3 peak = engine::Vector3::One() * kPulseScale;
    if (pulseTime_ < kPulseSeconds) {
        const float e = engine::EaseValue(engine::Ease::OutQuad, pulseTime_ / kPulseSeconds);
        counter->SetLocalScale(pulseFrom_ + (peak - pulseFrom_) * e);
    } else if (pulseTime_ < 2.0f * kPulseSeconds) {
        // The way back aims at scale one, not pulseFrom_, which may hold a mid-pulse value. At
        // pulseTime_ 0.375 the half is 0.5 through, OutQuad gives 0.75 and the scale is 1.2 - 0.2
        // * 0.75 = 1.05.
        const float e = engine::EaseValue(engine::Ease::OutQuad, (pulseTime_ - kPulseSeconds) / kPulseSeconds);
        counter->SetLocalScale(peak + (engine::Vector3::One() - peak) * e);
    } else {
        counter->SetLocalScale(engine::Vector3::One());
        pulseTime_ = -1.0f;
    }
}

void FlyViewManager::RunWaitersOnceAllLanded() {
    if (!owed_.empty() || waiters_.empty()) return;
    runningWaiters_.swap(waiters_);  // a callback may start a new collection with its own callback
    // A callback may destroy this manager; once the handle is empty, the method returns without
    // touching a member again.
    const engine::Ref<FlyViewManager> self(*this);
    for (const Callback<>& callBack : runningWaiters_) {
        callBack();
        if (!self) return;
    }
    runningWaiters_.clear();
}

void FlyViewManager::Credit(double value) const {
    if (GameController::Deposit(value)) return;
    engine::Log::Error("FlyViewManager: no wallet to credit " + std::to_string(value) + " coins to");
}

// Each unpaid record is flagged and the sum credited in one go, so a later Land or a repeated call
// adds nothing for it. With three coins of 2 outstanding, 6 is credited now and the three landings
// credit nothing.
void FlyViewManager::PayEverythingOwed(bool save) {
    double value = 0;
    for (Owed& coin : owed_) {
        if (coin.paid) continue;
        coin.paid = true;
        value += coin.value;
    }
    if (value == 0) return;
    Credit(value);
    if (save) SaveBalance();
}

void FlyViewManager::SaveBalance() const {
    // The balance has to be in the store before the store is saved, or the save would miss it.
    if (const GameController* wallet = GameController::instance.Get()) wallet->SetCoin();
    if (engine::World::HasCurrent()) engine::World::Current().preferences().Save();
}

void FlyViewManager::OnApplicationPause(bool paused) {
    if (paused) PayEverythingOwed(true);
}

void FlyViewManager::OnApplicationQuit() { PayEverythingOwed(true); }

void FlyViewManager::OnDestroy() {
    PayEverythingOwed(true);
    // Coins living under another parent go with the manager.
    for (const Owed& owed : owed_) {
        if (ObjFly* coin = owed.coin.Get()) world().Destroy(coin->gameObject());
    }
    for (const engine::Ref<ObjFly>& pooled : idle_) {
        if (ObjFly* coin = pooled.Get()) world().Destroy(coin->gameObject());
    }
    // Another manager may have taken over instance in its Awake, so only the one it still refers
    // to clears it.
    if (instance.Is(this)) instance.Reset();
}
