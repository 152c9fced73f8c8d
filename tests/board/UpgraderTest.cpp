// The levelled purchase base: totals, counts, affordability and steps at the edges, and binding.

#include "board/Upgrader.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "board/TreeUpgrader.h"
#include "engine/log/Log.h"

namespace {

// Step from level L costs 10 * (L + 1): 10, 20, 30, ...
struct LinearUpgrader : Upgrader {
    // Ten steps can be bought, from levels 0 to 9 at 10 to 100 coins. The edge values in the tests
    // below depend on this maximum.
    LinearUpgrader() { maxLevel = 10; }
    using Upgrader::GetCost;
    // Declaring this overload would hide the base's argument-free GetCost, so the using
    // declaration above has to stay for the tests to call both.
    double GetCost(int level) const override { return 10.0 * (level + 1); }
};

struct UpgraderTest : ::testing::Test {
    UpgraderTest() {
        // The handler counts raises through this fixture, so a test can tell a purchase that
        // raised from a call that merely returned 0.
        upgrader.OnUpgraded += [this](Upgrader&) { ++raised; };
    }
    LinearUpgrader upgrader;
    int raised = 0;
};

TEST_F(UpgraderTest, AtTheMaximumNothingMovesButACountedUpgradeStillRaises) {
    upgrader.SetCurrentLevel(10);
    EXPECT_EQ(upgrader.GetCost(), 0);
    EXPECT_FALSE(upgrader.CanUpgrade(1e12, 1));
    EXPECT_EQ(upgrader.Upgrade(), 0);
    EXPECT_EQ(raised, 0);
    // The two forms differ at the maximum: both return 0 and leave the level at 10, but only the
    // form with a positive count raises the event.
    EXPECT_EQ(upgrader.Upgrade(5), 0);
    EXPECT_EQ(upgrader.CurrentLevel(), 10);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(upgrader.NextLevel(), -1);
    EXPECT_TRUE(upgrader.MaxUpgraded());
}

TEST_F(UpgraderTest, ARequestBeyondTheMaximumPricesOnlyTheStepsLeft) {
    upgrader.SetCurrentLevel(7);  // steps 7->8, 8->9, 9->10 cost 80, 90, 100
    EXPECT_EQ(upgrader.GetTotalCost(10), 270);
    EXPECT_TRUE(upgrader.CanUpgrade(270, 10));
    // A counted request is judged on the whole clamped sum. One coin short of 80 + 90 + 100 is a
    // refusal, even though two of the steps would be affordable.
    EXPECT_FALSE(upgrader.CanUpgrade(269, 10));
    EXPECT_EQ(upgrader.Upgrade(10), 270);
    EXPECT_EQ(upgrader.CurrentLevel(), 10);
}

TEST_F(UpgraderTest, ExactCoinsBuyExactlyTheShownPrice) {
    upgrader.SetCurrentLevel(2);
    const double coins = upgrader.GetCost();
    ASSERT_TRUE(upgrader.CanUpgrade(coins, 1));
    // Upgrade returns the price of the step just taken, 30 at level 2, and not the 40 that level 3
    // would ask. The difference is therefore exactly 0.
    EXPECT_EQ(coins - upgrader.Upgrade(), 0);
    EXPECT_EQ(upgrader.CurrentLevel(), 3);
    EXPECT_EQ(raised, 1);
}

TEST_F(UpgraderTest, CountsTheStepsASumCanBuy) {
    upgrader.SetCurrentLevel(1);  // 20, 30, 40, ...
    struct Row {
        double money;
        int steps;
    };
    // From level 1, 50 buys 20 + 30, while 89 falls one short of 20 + 30 + 40 and still gives two
    // steps. The huge sum stops at nine, the steps left to level 10.
    for (const Row& row : {Row{19, 0}, Row{20, 1}, Row{49, 1}, Row{50, 2}, Row{90, 3}, Row{89, 2}, Row{1e9, 9}}) {
        EXPECT_EQ(upgrader.GetMaxLevelsCanUpgrade(row.money), row.steps) << row.money;
    }
}

TEST_F(UpgraderTest, CountedUpgradesOfNoStepOrAHugeCountStayInRange) {
    upgrader.SetCurrentLevel(4);
    EXPECT_EQ(upgrader.Upgrade(0), 0);
    EXPECT_EQ(upgrader.Upgrade(-3), 0);
    EXPECT_EQ(upgrader.CurrentLevel(), 4);
    EXPECT_EQ(raised, 0);
    // Adding INT_MAX to level 4 would overflow an int, so the count has to be cut to the six steps
    // left before it is added to the level.
    EXPECT_EQ(upgrader.GetTotalCost(INT_MAX), 50 + 60 + 70 + 80 + 90 + 100);
    upgrader.Upgrade(INT_MAX);
    EXPECT_EQ(upgrader.CurrentLevel(), 10);
}

TEST_F(UpgraderTest, BindingClampsTheStoredLevelAndRaisesNothing) {
    Upgrader::PersistentData record;
    for (auto [stored, bound] : {std::pair{12, 10}, std::pair{-4, 0}, std::pair{6, 6}}) {
        record.currentLevel = stored;
        // The same record object is bound again on each turn, so binding must read its current
        // level afresh every time.
        upgrader.BindPersistentData(record);
        EXPECT_EQ(upgrader.CurrentLevel(), bound);
    }
    EXPECT_EQ(raised, 0);
}

TEST_F(UpgraderTest, ARecordOfAnotherClassIsLoggedAndIgnored) {
    upgrader.SetCurrentLevel(3);
    TreeUpgrader::TreePersistentData treeRecord;
    treeRecord.currentLevel = 8;
    TreeUpgrader tree;
    Upgrader::PersistentData plainRecord;
    plainRecord.currentLevel = 5;
    // The capture is opened before the mismatched bind so that the message it causes is seen.
    engine::LogCapture log;
    tree.BindPersistentData(plainRecord);  // a tree needs its own record class
    EXPECT_EQ(tree.CurrentLevel(), 0);
    EXPECT_TRUE(log.Contains("ignoring"));
    upgrader.BindPersistentData(treeRecord);  // a subclass record is still an upgrader record
    EXPECT_EQ(upgrader.CurrentLevel(), 8);
}

TEST(UpgraderEvent, RaisingWithoutHandlersDoesNothing) {
    LinearUpgrader upgrader;
    // Unlike the fixture, this upgrader has no subscriber, so Reset, Upgrade and Wakeup all run
    // with an empty handler list. The level bought for 10 must survive the Wakeup.
    upgrader.Reset();
    EXPECT_EQ(upgrader.Upgrade(), 10);
    upgrader.Wakeup();
    EXPECT_EQ(upgrader.CurrentLevel(), 1);
}

TEST(RoundHalfToEven, HalvesGoToTheEvenNeighbour) {
    struct Row {
        double in, out;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // Rounding halves away from zero would turn 2.5 into 3, where this expects 2. The values 1e300
    // and infinity must come back unchanged, which rules out a detour through an integer type.
    for (const Row& row : {Row{0.5, 0}, Row{1.5, 2}, Row{2.5, 2}, Row{3.5, 4}, Row{2.4999, 2}, Row{2.5001, 3},
                           Row{-2.5, -2}, Row{-3.5, -4}, Row{29.52, 30}, Row{1e300, 1e300}, Row{inf, inf}}) {
        EXPECT_EQ(Upgrader::RoundHalfToEven(row.in), row.out) << row.in;
    }
    // NaN is unequal even to itself, so it cannot be a row in the table above.
    EXPECT_TRUE(std::isnan(Upgrader::RoundHalfToEven(std::nan(""))));
}

}  // namespace
