#pragma once
// ItemDailyReward: one day's gift of the daily reward, as the designers set it: its kind, the coin
// amount of a coin day (`value`) and the text on the day's cell (`valueView`). `isClaim` is only the
// panel's in-memory mark of a claimed day; the gift list itself never changes.

#include <string>

#include "features/daily/TypeRewardDaily.h"

struct ItemDailyReward {
    std::string name;
    bool isClaim = false;
    float value = 0;
    std::string valueView;
    TypeRewardDaily typeRewardDaily = TypeRewardDaily::COIN;

    // The multi-line form the claim's log line prints.
    std::string ToString() const;
};
