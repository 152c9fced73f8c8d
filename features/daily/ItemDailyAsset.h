#pragma once
// ItemDailyAsset: the fourteen gifts of the daily reward in day order (index 0 is day 1). The panel
// holds it; the scene fills it from the design data.
//
// Validate checks it when the panel takes it and logs, without changing it, what would keep the
// track from working as designed: not exactly fourteen gifts, a coin day worth nothing, more TREE
// days than there are gift trees to give (two), so a TREE day would be offered again at every run.
// It answers whether the list is usable (fourteen gifts).

#include <vector>

#include "features/daily/ItemDailyReward.h"

struct ItemDailyAsset {
    static constexpr int kDays = 14;
    static constexpr int kGiftTrees = 2;

    std::vector<ItemDailyReward> listDaily;

    bool Validate() const;
};
