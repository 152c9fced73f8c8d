#pragma once
// FlyViewManager: the coin-reward effect. A claimed amount does not land in the wallet at once: a
// burst of coins springs out where it was earned, scatters, and flies along a curve into the HUD's
// coin counter; the wallet (GameController::AddCoin) is credited coin by coin as they arrive and the
// counter pulses each time. A scene singleton: `instance` is set when it is created.
//
// How a caller pays a reward:
//   fly.StoreSth(menu.coinFlyTargetText);
//   fly.SetTargetTran(menu.coinFlyTargetObject->transform());
//   fly.FlyObjParent(fly.transform());
//   fly.Collect(amount, popupPosition, bigCoin, Callback<>(*this, &Me::OnCoinsLanded));
//
// Splitting (SplitCoins): the count is 15 coins with bigCoin, else 10.
// - n <= count: coins worth exactly 1 while index < n, indices 0, 1, 2, ...: a whole n gives n coins,
//   a fractional n its round-up (2.5 flies and credits 3).
// - n > count: g = floor(n / count), rest = n - g * count; indices 1 .. count-1 are worth g and the
//   last, index count, g + rest, so the coins add up to n exactly (25 -> 9 x 2 + 7).
// - 0 (or a negative or non-finite amount, logged) flies nothing.
// Coins leave at once and then one every 0.03 s of game time. Each coin: taken from the pool (made
// from `flyObj` under the manager the first time), moved under `flyObjParent` keeping its place, put at the start with local z 0 and
// scale one; it scatters to start + (x, y) with x, y uniform in [-1, 1] world units over 0.5 s,
// then flies to the target along the curve (ObjFly) over 0.5 s with its index. On arrival: coinFake
// falls by its value, the wallet is credited with it, the counter text scales to 1.2 and back in
// 0.25 s + 0.25 s (OutQuad), and the coin is switched off and goes back to the pool. The manager
// going destroys its pooled coins and those still flying, wherever they are parented.
// The callback runs once no coin of any collection is in flight any more (checked each frame, so
// an overlapping collection's coins hold it back), and not at all if the manager goes first.
//
// Every coin pays exactly once, however its flight ends, and a reward is never only in memory for
// long:
// - when the last coin of a collection lands (the reward is complete), the balance is written to the
//   store and the store saved, so a kill after that loses none of it (no waiting for a save-all);
// - pause and quit credit every coin still in flight (or yet to leave) at once, write the balance to
//   the store and save it; those coins still fly to the counter but credit nothing when they land;
// - when the manager is destroyed (the scene torn down) the coins still owed are credited the same
//   way before they go, through GameController::Deposit, which reaches the balance even when the
//   wallet is torn down in the same pass (whichever of the two goes first);
// - a coin whose target has gone lands where the target was last seen and still pays;
// - a coin whose object is gone before it lands (its parent destroyed) pays at once.
// Without a wallet (no GameController ever made) the value is logged as lost rather than silently
// dropped.
//
// Once warm a flight makes no heap allocations: the coins come from the manager's own pool (landed
// coins are switched off and reused, never destroyed), one Update drives every coin in flight, the
// counter pulse and the waiting callbacks, and the records live in vectors that keep their capacity.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "framework/Callback.h"
#include "framework/FlyPath.h"
#include "framework/ObjFly.h"

class FlyViewManager : public engine::Component {
public:
    static inline engine::Ref<FlyViewManager> instance;

    static constexpr int kCoinCount = 10;
    static constexpr int kBigCoinCount = 15;
    static constexpr float kCoinStagger = 0.03f;
    static constexpr float kScatterSeconds = 0.5f;
    static constexpr float kFlySeconds = 0.5f;
    static constexpr float kPulseScale = 1.2f;
    static constexpr float kPulseSeconds = 0.25f;

    // One coin of a split: its index (it picks the side the curve bows to) and its value.
    struct Coin {
        int index = 0;
        double value = 0;
    };
    using Receive = Callback<double>;

    engine::Prefab flyObj;                 // the coin template (set in the scene)
    engine::Ref<engine::Text> storeSth;    // the counter text that pulses
    engine::Ref<engine::Transform> targetTrans;
    engine::Ref<engine::Transform> flyObjParent;
    float storeTimeShow = 0.0f;
    std::vector<engine::Ref<ObjFly>> listFlyObj;
    double coinFake = 0;

    void StoreSth(engine::Text& text) { storeSth = text; }
    void SetTargetTran(engine::Transform& target) { targetTrans = target; }
    void FlyObjParent(engine::Transform& parent) { flyObjParent = parent; }

    virtual void Collect(double n, engine::Vector3 start, bool bigCoin, Callback<> callBack);
    void CollectInCenter(double n, bool bigCoin, Callback<> callBack);

    static std::vector<Coin> SplitCoins(double n, bool bigCoin);
    // Coins in flight or waiting to leave.
    size_t CoinsInFlight() const;
    // The value of those coins that has not been credited yet.
    double ValueOwed() const;
    // Credits every coin not yet paid at once, writes the balance and saves the store, as a pause
    // does; the coins still fly but credit nothing when they land. For grants that must be durable
    // together with the record that they were made (a daily gift, away earnings).
    void PayOwedNow() { PayEverythingOwed(true); }

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    enum class Stage : uint8_t {
        Waiting,  // not left yet: `wait` seconds to go
        Scatter,  // springing out around the start
        Home,     // on the curve into the counter
    };
    // One coin's worth, from its split to its landing.
    struct Owed {
        uint64_t id = 0;
        uint64_t collection = 0;  // the Collect it came from
        double value = 0;
        bool paid = false;
        int index = 0;
        Stage stage = Stage::Waiting;
        float wait = 0.0f;
        engine::Vector3 start;
        FlyPath path;
        engine::Ref<ObjFly> coin;
    };

    // Moves one coin on by dt; true once it has landed (or can no longer fly).
    bool Advance(Owed& owed, float dt);
    // Takes a coin from the pool and sends it scattering; false when there is no coin to show.
    bool Spawn(Owed& owed);
    void Land(size_t at);
    bool IsLastOfItsCollection(const Owed& landed) const;
    ObjFly* TakeCoin();
    void ReturnCoin(ObjFly& coin);
    void PulseCounter();
    void StepPulse(float dt);
    void RunWaitersOnceAllLanded();
    // Credits every coin not yet paid, writes the balance and saves the store.
    void PayEverythingOwed(bool save);
    void SaveBalance() const;
    void Credit(double value) const;

    std::vector<Owed> owed_;
    std::vector<engine::Ref<ObjFly>> idle_;     // landed coins, switched off, to reuse
    std::vector<Callback<>> waiters_;           // run once nothing is in flight
    std::vector<Callback<>> runningWaiters_;    // the batch being run (its capacity is kept)
    engine::Ref<engine::Transform> pulsed_;     // the counter being pulsed
    engine::Vector3 pulseFrom_;
    float pulseTime_ = -1.0f;                   // < 0: no pulse
    uint64_t nextId_ = 0;
    uint64_t nextCollection_ = 0;
};
