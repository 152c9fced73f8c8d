/*
 * Checks the gift list in one pass over its size, its tree days and its coin values, logging what
 * it finds and leaving the list untouched.
 */
#include "features/daily/ItemDailyAsset.h"

#include <algorithm>
#include <string>

#include "engine/log/Log.h"

bool ItemDailyAsset::Validate() const {
    // Only the size decides the result; the later checks still run on a wrong-sized list, so one
    // call logs all its problems.
    const bool complete = listDaily.size() == static_cast<size_t>(kDays);
    if (!complete) {
        engine::Log::Error("ItemDailyAsset: " + std::to_string(listDaily.size()) + " gifts instead of 14; the daily reward is not offered");
    }
    const auto trees = std::count_if(listDaily.begin(), listDaily.end(),
                                     [](const ItemDailyReward& gift) { return gift.typeRewardDaily == TypeRewardDaily::TREE; });
    if (trees > kGiftTrees) {
        engine::Log::Warning("ItemDailyAsset: " + std::to_string(trees) +
                             " TREE days but only two gift trees; a later TREE day is offered again at every run");
    }
    for (size_t i = 0; i < listDaily.size(); ++i) {
        const ItemDailyReward& gift = listDaily[i];
        // The negated comparison also catches a NaN value.
        if (gift.typeRewardDaily == TypeRewardDaily::COIN && !(gift.value > 0)) {
            engine::Log::Warning("ItemDailyAsset: day " + std::to_string(i + 1) + " gives no coins");
        }
    }
    return complete;
}
