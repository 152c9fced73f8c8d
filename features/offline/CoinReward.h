#pragma once
// CoinReward: pays a reward in coins so that the payment and the record that it was made become
// durable together. The coins fly from `from` into the HUD's coin counter (FlyViewManager::Collect,
// the counter and target taken from the Menu); then `record` runs (it writes what says the reward
// was given: a daily claim, the new leaving moment); then every coin still in flight is credited
// at once and the store is saved. No frame runs in between, so a kill leaves either both or
// neither. Without the fly effect or the counter the coins go straight to the wallet.

#include <functional>

#include "engine/core/Math.h"

class CoinReward {
public:
    static void Pay(double amount, engine::Vector3 from, bool bigCoin, const std::function<void()>& record);
};
