/*
 * Supplies the daily calendar's reward list, one entry per day, which BuildDailyRewardPanel stores
 * in the panel's manager.
 */
#include "content/features/DailyRewardLook.h"
#include "features/daily/ItemDailyAsset.h"

namespace content::features {

namespace {

ItemDailyReward Coins(float value, const char* view) { return {"Coins", false, value, view, TypeRewardDaily::COIN}; }
ItemDailyReward Gift(const char* name, const char* view, TypeRewardDaily type) { return {name, false, 0, view, type}; }

}  // namespace

ItemDailyAsset DailyGifts() {
    ItemDailyAsset asset;
    // Position decides the day. The two TREE entries stand 7th and 14th, where BuildGrid places
    // its wide cells and writes "Olly seed" and "C-Pain seed" by hand, so moving or renaming a
    // tree means changing both places.
    asset.listDaily = {
        Coins(500, "500"),
        Coins(1000, "1K"),
        Gift("Be Like Bee", "x1", TypeRewardDaily::BOOSTER_BE_LIKE_BEE),
        Coins(2500, "2.5K"),
        Gift("Miracle Rain", "x1", TypeRewardDaily::BOOSTER_RAIN),
        Coins(5000, "5K"),
        Gift("Olly", "Seed", TypeRewardDaily::TREE),
        Coins(10000, "10K"),
        Gift("Anti Bug", "x1", TypeRewardDaily::BOOSTER_ANTI),
        Coins(25000, "25K"),
        Gift("Be Like Bee", "x1", TypeRewardDaily::BOOSTER_BE_LIKE_BEE),
        Coins(50000, "50K"),
        Gift("Miracle Rain", "x1", TypeRewardDaily::BOOSTER_RAIN),
        Gift("C-Pain", "Seed", TypeRewardDaily::TREE),
    };
    return asset;
}

}  // namespace content::features
