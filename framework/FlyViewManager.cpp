#include "framework/FlyViewManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/StaticState.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "framework/GameController.h"

namespace {

const engine::StaticState::Registration resetInstance([] { FlyViewManager::instance.Reset(); });

}  // namespace

void FlyViewManager::Awake() { instance = *this; }

std::vector<FlyViewManager::Coin> FlyViewManager::SplitCoins(double n, bool bigCoin) {
    std::vector<Coin> coins;
    if (!std::isfinite(n) || n <= 0) return coins;
    const int count = bigCoin ? kBigCoinCount : kCoinCount;
    if (n <= count) {
        for (int index = 0; index < n; ++index) coins.push_back({index, 1.0});
        return coins;
    }
    const double each = std::floor(n / count);
    const double rest = n - each * count;
    for (int index = 1; index < count; ++index) coins.push_back({index, each});
    coins.push_back({count, each + rest});
    return coins;
}

void FlyViewManager::Collect(double n, engine::Vector3 start, bool bigCoin, Callback<> callBack) {
    if (!std::isfinite(n) || n < 0) {
        engine::Log::Error("FlyViewManager: ignoring a collection of " + std::to_string(n));
        n = 0;
    }
    coinFake += n;
    const std::vector<Coin> split = SplitCoins(n, bigCoin);
    std::vector<uint64_t> ids;
    for (const Coin& coin : split) {
        ids.push_back(++nextId_);
        owed_.push_back({nextId_, coin.value, false});
    }
    const engine::Ref<FlyViewManager> self(*this);
    if (!split.empty()) StartRoutine(IESpawnCoins(self, std::move(ids), start, split));
    if (!callBack.IsEmpty()) StartRoutine(IEWaitAllLanded(self, std::move(callBack)));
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

engine::Routine FlyViewManager::IESpawnCoins(engine::Ref<FlyViewManager> self, std::vector<uint64_t> coins,
                                             engine::Vector3 start, std::vector<Coin> split) {
    for (size_t i = 0; i < split.size(); ++i) {
        if (i > 0) co_await engine::WaitForSeconds(kCoinStagger);
        self->SpawnCoin(coins[i], split[i], start);
    }
}

engine::Routine FlyViewManager::IEWaitAllLanded(engine::Ref<FlyViewManager> self, Callback<> callBack) {
    co_await engine::WaitUntil([self] { return self && self->owed_.empty(); });
    callBack();
}

void FlyViewManager::SpawnCoin(uint64_t id, const Coin& coin, engine::Vector3 start) {
    if (!flyObj.IsValid()) {
        // Without a coin to show, the coin lands at once so its value is not lost.
        Land(id, {});
        return;
    }
    engine::GameObject& made = world().Instantiate(flyObj, &gameObject());
    ObjFly* fly = made.GetComponent<ObjFly>();
    if (fly == nullptr) fly = &made.AddComponent<ObjFly>();
    if (engine::Transform* parent = flyObjParent.Get()) made.transform().SetParent(parent, true);
    made.transform().SetPosition(start);
    const engine::Vector3 local = made.transform().localPosition();
    made.transform().SetLocalPosition({local.x, local.y, 0});
    made.transform().SetLocalScale(engine::Vector3::One());
    const engine::Ref<ObjFly> ref(*fly);
    listFlyObj.push_back(ref);

    const engine::Vector3 scatter{start.x + engine::Random::Range(-1.0f, 1.0f), start.y + engine::Random::Range(-1.0f, 1.0f),
                                  start.z};
    fly->FlySlowDownTo(scatter, kScatterSeconds);
    StartRoutine(IEFlyCoin(engine::Ref<FlyViewManager>(*this), ref, id, coin.index));
}

engine::Routine FlyViewManager::IEFlyCoin(engine::Ref<FlyViewManager> self, engine::Ref<ObjFly> coin, uint64_t id, int index) {
    co_await engine::WaitForSeconds(kScatterSeconds);
    ObjFly* fly = coin.Get();
    if (fly == nullptr) co_return;
    Callback<> landed(*self, [self, coin, id] { self->Land(id, coin); });
    if (engine::Transform* target = self->targetTrans.Get()) {
        fly->FlyTo(*target, kFlySeconds, std::move(landed), index);
    } else {
        fly->FlyTo(fly->transform().position(), kFlySeconds, std::move(landed));
    }
}

FlyViewManager::Owed* FlyViewManager::FindOwed(uint64_t id) {
    const auto found = std::find_if(owed_.begin(), owed_.end(), [id](const Owed& coin) { return coin.id == id; });
    return found == owed_.end() ? nullptr : &*found;
}

void FlyViewManager::Land(uint64_t id, engine::Ref<ObjFly> coin) {
    Owed* owed = FindOwed(id);
    if (owed != nullptr) {
        coinFake -= owed->value;
        if (!owed->paid) Credit(owed->value);
        owed_.erase(owed_.begin() + (owed - owed_.data()));
    }
    PulseCounter();
    std::erase_if(listFlyObj, [&coin](const engine::Ref<ObjFly>& flying) { return !flying || flying == coin; });
    if (ObjFly* landed = coin.Get()) world().Destroy(landed->gameObject());
}

void FlyViewManager::PulseCounter() {
    engine::Text* text = storeSth.Get();
    if (text == nullptr) return;
    pulse_.Kill();
    engine::Transform& counter = text->transform();
    pulse_ = engine::Tweens::Sequence(counter)
                 .Append(engine::Tweens::Scale(counter, kPulseScale, kPulseSeconds))
                 .Append(engine::Tweens::Scale(counter, 1.0f, kPulseSeconds));
}

void FlyViewManager::Credit(double value) const {
    if (GameController* wallet = GameController::instance.Get()) {
        wallet->AddCoin(value);
        return;
    }
    engine::Log::Error("FlyViewManager: no wallet to credit " + std::to_string(value) + " coins to");
}

void FlyViewManager::PayEverythingOwed(bool save) {
    double value = 0;
    for (Owed& coin : owed_) {
        if (coin.paid) continue;
        coin.paid = true;
        value += coin.value;
    }
    if (value == 0) return;
    Credit(value);
    if (!save) return;
    if (const GameController* wallet = GameController::instance.Get()) wallet->SetCoin();
    if (engine::World::HasCurrent()) engine::World::Current().preferences().Save();
}

void FlyViewManager::OnApplicationPause(bool paused) {
    if (paused) PayEverythingOwed(true);
}

void FlyViewManager::OnApplicationQuit() { PayEverythingOwed(true); }

void FlyViewManager::OnDestroy() {
    PayEverythingOwed(true);
    if (instance.Is(this)) instance.Reset();
}
