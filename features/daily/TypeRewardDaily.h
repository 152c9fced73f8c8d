#pragma once
// TypeRewardDaily: what one day of the daily reward gives. The values index the panel's icon list.

enum class TypeRewardDaily : int {
    COIN = 0,
    BOOSTER_BE_LIKE_BEE = 1,
    BOOSTER_RAIN = 2,  // Miracle Rain
    BOOSTER_ANTI = 3,  // Anti Bug
    TREE = 4,
};
