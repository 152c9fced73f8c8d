// The four power-ups' numbers: value, effect length, recharge and upgrade price by level, their
// descriptions, and an upgrade charging the wallet.

#include <string>

#include <gtest/gtest.h>

#include "tests/features/powerups/PowerUpFixture.h"

namespace powerup_test {
namespace {

using Formulas = PowerUpTest;

// Pins the balancing numbers by setting a level on the upgrader and reading back what the power-up
// derives from it. The timed kinds share one table; Scarecrow has its own test because its value
// depends on the board income and it has no effect length. The upgrade test joins the parts: the
// price leaves the wallet, the level rises and the value follows. Power-ups start at level 1,
// which the description and wallet tests rely on.
TEST_F(Formulas, TimedPowerUpsRunAndRechargeByLevel) {
    struct Case {
        const char* name;
        PowerUpType kind;
        int level;
        int effectSeconds;
        int rechargeSeconds;
        double price;  // of the step from this level
    };
    // For Miracle Rain and Be Like Bee the recharge is a fixed time plus the effect: 300 + 6 = 306
    // s for the rain at level 2. Anti Bug's two times grow apart: at level 10 the effect is 60 +
    // 10^1.35 = 82.4 s, rounded up to 83, against a recharge of 319 s.
    const Case cases[] = {
        {"Miracle Rain level 1", PowerUpType::MiracleRain, 1, 5, 5 * 60 + 5, 500},
        {"Miracle Rain level 2", PowerUpType::MiracleRain, 2, 6, 5 * 60 + 6, 2378},
        {"Anti Bug level 1", PowerUpType::AntiBug, 1, 61, 5 * 60 + 1, 900},
        {"Anti Bug level 2", PowerUpType::AntiBug, 2, 63, 5 * 60 + 2, 4281},
        {"Anti Bug level 10", PowerUpType::AntiBug, 10, 83, 5 * 60 + 19, 160045},
        // The exponent 1.35 is a double here: with the single-precision one this level runs 8223 s.
        {"Anti Bug level 790", PowerUpType::AntiBug, 790, 8222, 5 * 60 + 5846, 2977854437},
        {"Be Like Bee level 1", PowerUpType::BeLikeBee, 1, 10, 4 * 60 + 10, 750},
        {"Be Like Bee level 2", PowerUpType::BeLikeBee, 2, 11, 4 * 60 + 11, 4392},
        // The price exponent is the single-precision 2.55: the double 2.55 would ask 1558432.
        {"Be Like Bee level 20", PowerUpType::BeLikeBee, 20, 29, 4 * 60 + 29, 1558431},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TimedPowerup& powerUp = *Registry().Get(c.kind);
        SetLevel(powerUp, c.level);
        EXPECT_EQ(static_cast<int>(powerUp.ActivedTime()), c.effectSeconds);
        EXPECT_EQ(powerUp.RechargeSeconds(), c.rechargeSeconds);
        // GetCost without an argument prices the step from the current level, so the level must be
        // set first.
        EXPECT_EQ(powerUp.upgrader->GetCost(), c.price);
    }
}

// 100 at level 1 gives 8, a share of 8%; 1234 at level 10 gives 432, about 35%. The share grows
// with the level, and the expected results are whole numbers.
TEST_F(Formulas, ScarecrowEarnsAShareOfTheBoardIncomeWhileAway) {
    struct Case {
        double boardIncome;
        int level;
        double perSecond;
    };
    const Case cases[] = {{100, 1, 8}, {33, 2, 4}, {0, 5, 0}, {1234, 10, 432}};
    for (const Case& c : cases) {
        EXPECT_EQ(ScareCrowPowerUp::ValueFor(c.boardIncome, c.level), c.perSecond) << c.boardIncome << " at level " << c.level;
    }
    EXPECT_EQ(Registry().ScareCrowValue(), 0);  // an empty board earns nothing
    EXPECT_EQ(Scarecrow().ActivedTime(), 0);
    EXPECT_EQ(Scarecrow().upgrader->GetCost(1), 1000);
    EXPECT_EQ(Scarecrow().upgrader->GetCost(2), 4757);
}

TEST_F(Formulas, PricesFollowTheTuningMultiplierBeforeRounding) {
    // Changed before Rain() creates the registry. The config component is made anew with each
    // test's World, so the other tests keep the default.
    GameConfigManager::instance->gameconfig.GameBalancingUpgradesPricesMultiplayer = 0.5;
    EXPECT_EQ(Rain().upgrader->GetCost(2), 1189);  // 2378.41 * 0.5 = 1189.2
    EXPECT_EQ(Bee().upgrader->GetCost(1), 375);    // 375 exactly
}

// The values are those of level 1: Anti Bug's 61 s appears as 01:01, while the other two timed
// power-ups print plain seconds.
TEST_F(Formulas, DescriptionsShowTheCurrentValue) {
    EXPECT_EQ(Rain().Description(),
              "<color=#FDFFD7>10</color><color=#FFCA7E> tap/secs in </color><color=#FDFFD7>5</color><color=#FFCA7E> secs</color>");
    EXPECT_EQ(AntiBug().Description(),
              "<color=#FFCA7E>No bug in </color><color=#FDFFD7>01:01</color><color=#FFCA7E> while away</color>");
    EXPECT_EQ(Bee().Description(),
              "<color=#FDFFD7>X3</color><color=#FFCA7E> income in </color><color=#FDFFD7>10</color><color=#FFCA7E> secs</color>");
    EXPECT_EQ(Scarecrow().Description(), "<color=#FDFFD7>0</color><color=#FFCA7E> nutries/s while are away</color>");
}

TEST_F(Formulas, AnUpgradeChargesTheWalletExactlyItsPrice) {
    scene.wallet->AddCoin(900);
    // One coin short of the level 1 price of 900.
    EXPECT_FALSE(AntiBug().CanUpgrade(899, 1));
    ASSERT_TRUE(AntiBug().CanUpgrade(scene.wallet->GetCoin(), 1));
    EXPECT_EQ(AntiBug().Upgrade(), 900);
    EXPECT_EQ(AntiBug().CurrentLevel(), 2);
    EXPECT_EQ(scene.wallet->GetCoin(), 0);
    EXPECT_EQ(AntiBug().GetCurrentValue(), 63);

    SetLevel(AntiBug(), AntiBug().upgrader->maxLevel);
    // Money is plentiful here, so that the level limit alone can stop the upgrade.
    scene.wallet->AddCoin(1e30);
    EXPECT_EQ(AntiBug().Upgrade(), 0);  // at the maximum: nothing is charged
    EXPECT_EQ(scene.wallet->GetCoin(), 1e30);
}

}  // namespace
}  // namespace powerup_test
