// The arithmetic of a tree species: prices, incomes, plant time, video counts, looks, and the coins
// the tutorial grants, pinned to worked examples.

#include <gtest/gtest.h>

#include <cmath>

#include "board/PlantTree.h"
#include "board/Tree.h"
#include "framework/GameSetting.h"
#include "tests/board/EconomyFixture.h"

namespace {

using economy_test::EconomyTest;

// The curve raises both the base and the exponent with the level: level 0 costs 15^1.25 and level
// 1 costs 16^1.26, each rounded half to even.
TEST_F(EconomyTest, PricesOfTheFirstGenerationFollowTheCurve) {
    auto tree = MakeTree(0);
    SetState(*tree, 1, 0);
    EXPECT_EQ(tree->upgrader.GetCost(0), 30);  // RHE(15^1.25)
    EXPECT_EQ(tree->upgrader.GetCost(1), 33);  // RHE(16^1.26)
    EXPECT_EQ(tree->UnlockedCost(), 30);
    // The multiplier goes in before the rounding. Doubling the rounded price would give 60, while
    // 29.52 * 2 rounds to 59.
    Tuning().GameBalancingUpgradesPricesMultiplayer = 2;
    EXPECT_EQ(tree->upgrader.GetCost(0), 59);  // RHE(29.52... * 2)
}

TEST_F(EconomyTest, PricesAndIncomesOfLaterGenerationsStartAtTwiceTheSpan) {
    auto tree = MakeTree(0, 100, 5);  // K = 5 * 20 = 100
    SetState(*tree, 2, 1);
    // Effective level is g * K + level from the second generation on, here 2 * 100 + 1 = 201. It
    // feeds the same price curve: base 15 + 201 = 216, exponent 1.25 + 2.01 = 3.26.
    EXPECT_EQ(tree->upgrader.EffectiveLevel(1), 201);
    EXPECT_EQ(tree->upgrader.GetCost(1), 40767983);  // RHE(216^3.26)
    EXPECT_EQ(tree->GetBaseDps(), 262);              // RHE(201^e)
    // A first-generation copy still on the board earns as fully grown.
    EXPECT_EQ(tree->GetCurrentEffectiveDps(1, 1), 126);  // RHE(100^e)
    EXPECT_EQ(tree->GetCurrentEffectiveDps(37, 1), 126);
    // The copy of the current generation earns as the species does; a level past the maximum counts
    // as the maximum.
    EXPECT_EQ(tree->GetCurrentEffectiveDps(1, 2), 262);
    // Level 150 is cut to the maximum of 100 before the offset is added, so the income is taken at
    // 100 + 2 * 100 = 300.
    EXPECT_EQ(tree->GetCurrentEffectiveDps(150, 2), 399);  // RHE(300^e)
    // An older generation above the first earns at maxLevel + g * K.
    SetState(*tree, 4, 1);
    EXPECT_EQ(tree->GetCurrentEffectiveDps(1, 3), 540);  // RHE(400^e)
}

TEST_F(EconomyTest, IncomeRoundsWithTheSinglePrecisionExponent) {
    // This is 1.05f widened to double. A double 1.05 is a different number, so the exact
    // comparison fails if the constant's type changes.
    EXPECT_EQ(Tree::kIncomeExponent, 1.0499999523162842);
    auto tree = MakeTree(0);
    struct Row {
        int level;
        double income;
    };
    for (const Row& row : {Row{0, 0}, Row{1, 1}, Row{10, 11}, Row{100, 126}}) {
        SetState(*tree, 1, row.level);
        EXPECT_EQ(tree->GetBaseDps(), row.income) << row.level;
    }
}

TEST_F(EconomyTest, TheCachedIncomeFollowsEveryLevelChange) {
    auto tree = MakeTree(2);
    tree->Plant();
    EXPECT_EQ(tree->baseDpsValue, tree->CalculateDps(1));
    // Upgrade takes the number of levels to add, not a target: planting left level 1, and 1 + 9 =
    // 10.
    tree->upgrader.Upgrade(9);
    EXPECT_EQ(tree->baseDpsValue, tree->CalculateDps(10));
    tree->upgrader.Reset();
    EXPECT_EQ(tree->baseDpsValue, 0);
}

TEST_F(EconomyTest, SpecialAndGiftSpeciesMultiplyTheRoundedIncome) {
    auto tree = MakeTree(3);
    SetState(*tree, 1, 7);
    const double normal = tree->GetCurrentEffectiveDps(7, 1);
    // Guards the premise of the test. 7^1.05 is about 7.72 and rounds to 8, so the boosted income
    // is 8 * 1.5 = 12; boosting the unrounded value would give about 11.57.
    ASSERT_EQ(normal, Upgrader::RoundHalfToEven(normal));
    for (bool gift : {false, true}) {
        tree->specialTree = !gift;
        tree->giftTree = gift;
        EXPECT_EQ(tree->GetCurrentEffectiveDps(7, 1), normal * 1.5);
        EXPECT_EQ(tree->GetCurrentEffectiveDps(), normal * 1.5);
    }
    // The loop ended with giftTree set and specialTree cleared, so this also shows that the one
    // setting drives gift species. The cast matters because 1.1f widened is not equal to the
    // double 1.1.
    Tuning().incomeIcreaseForSpecialTree = 1.1f;
    EXPECT_EQ(tree->GetCurrentEffectiveDps(), normal * static_cast<double>(1.1f));
}

TEST_F(EconomyTest, PlantTimeOfTheTutorialTreeAndAfter) {
    auto first = MakeTree(1);
    EXPECT_EQ(first->TimePlant(), 3);
    SetState(*first, 1, 50);
    EXPECT_EQ(first->TimePlant(), std::pow(2.0, 1.350000023841858) * 6);
    EXPECT_NEAR(first->TimePlant(), 15.29, 0.005);
    first->specialTree = true;
    // Back to the never planted state, in which a normal species at this index would take the
    // tutorial's 3 s.
    SetState(*first, 0, 0);
    EXPECT_NEAR(first->TimePlant(), 15.29, 0.005);  // a special tree never gets the tutorial's 3 s
    Tuning().GameBalancingUpgradesTimeMultiplayer = 0.5;
    EXPECT_NEAR(first->TimePlant(), 7.65, 0.005);
    GameSetting::FakeTimePlantZero = true;
    // Despite the flag's name the time becomes 1, not 0. The flag is static, so it is cleared
    // again below.
    EXPECT_EQ(first->TimePlant(), 1);
    GameSetting::FakeTimePlantZero = false;
}

TEST_F(EconomyTest, VideosThatLiftAGate) {
    const int expected[] = {3, 3, 3, 3, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6};
    for (int index = 0; index < 14; ++index) EXPECT_EQ(MakeTree(index)->UnlockVideoCountRequire(), expected[index]) << index;
    // With the divisor forced to one, index 9 needs 8 videos instead of the 4 in the table.
    Tuning().treeUnlockVideoFactor = 0;  // a broken asset divides by one instead
    EXPECT_EQ(MakeTree(9)->UnlockVideoCountRequire(), 8);
}

TEST_F(EconomyTest, AvatarsSpreadOverTheLevels) {
    auto tree = MakeTree(0, 3000, 7);
    // The step is a whole-number division: 3000 / 7 = 428. The avatar is level / 428, so avatar 1
    // starts at level 428 and avatar 6 at 6 * 428 = 2568.
    EXPECT_EQ(tree->upgrader.stepInLevel, 428);
    EXPECT_EQ(tree->upgrader.skinCount, 7);
    EXPECT_EQ(tree->AvatarSkeleton(0), "rig0");
    EXPECT_EQ(tree->AvatarSkeleton(427), "rig0");
    EXPECT_EQ(tree->AvatarSkeleton(428), "rig1");
    EXPECT_EQ(tree->AvatarSkeleton(2567), "rig5");
    // The rounding down leaves levels over at the top: 2999 / 428 is 7, one past the last avatar,
    // so the result must be held at 6.
    for (int level : {2568, 2999, 3000}) EXPECT_EQ(tree->Icon(level), "icon6") << level;
    // Older generations float their texts at the last avatar's height.
    SetState(*tree, 2, 0);
    EXPECT_EQ(tree->OxigenSpawnPosY(1), 10.0f);
    EXPECT_EQ(tree->OxigenSpawnPosY(2), -50.0f);
    auto bare = MakeTree(0, 3000, 0);
    // No avatars means a step of 0, so the look-up has to answer with an empty name before it
    // divides by the step.
    EXPECT_EQ(bare->upgrader.stepInLevel, 0);
    EXPECT_EQ(bare->AvatarSkeleton(10), "");
}

TEST_F(EconomyTest, TheTutorialGrantForAFiftyLevelFirstTree) {
    auto first = MakeTree(1, 50);
    first->Plant();
    EXPECT_EQ(first->GetMaxUpgradeCost(), 264850);
}

TEST_F(EconomyTest, PlantCostsOnlyTheFirstGeneration) {
    auto tree = MakeTree(2);
    EXPECT_EQ(tree->PlantCost(), tree->upgrader.GetCost(0));
    tree->unlockedFree = true;
    EXPECT_EQ(tree->UnlockedCost(), 0);
    EXPECT_EQ(tree->PlantCost(), 0);
    tree->unlockedFree = false;
    tree->Plant();
    // Once planted, replanting is free, while UnlockedCost keeps reporting the first price
    // whatever the generation.
    EXPECT_EQ(tree->PlantCost(), 0);
    EXPECT_GT(tree->UnlockedCost(), 0);
}

TEST_F(EconomyTest, PlantingStartsTheNextGenerationAtLevelOneForFree) {
    auto tree = MakeTree(2, 20, 5);
    wallet->AddCoin(1000);
    EXPECT_EQ(tree->Plant(), tree->upgrader.GetCost(0));
    // Plant returns the price but takes nothing from the wallet; charging the player is left to
    // the caller.
    EXPECT_EQ(wallet->GetCoin(), 1000);
    EXPECT_EQ(tree->Seed(), 1);
    EXPECT_EQ(tree->CurrentLevel(), 1);
    tree->upgrader.SetCurrentLevel(20);
    tree->Plant();
    EXPECT_EQ(tree->Seed(), 2);
    EXPECT_EQ(tree->CurrentLevel(), 1);
}

TEST_F(EconomyTest, TheBugCutIsComputedInSinglePrecision) {
    // 1 - 40 / 100 in float gives 0.6f, slightly above 0.6, and the excess survives the later
    // multiplication in double. Code that computes in double throughout would give a different
    // payout.
    EXPECT_EQ(PlantTree::BugFactor(40), 0.6000000238418579);
    EXPECT_EQ(100 * PlantTree::BugFactor(40), 60.00000238418579);
    EXPECT_EQ(PlantTree::BugFactor(0), 1);
}

TEST_F(EconomyTest, AbsurdGenerationsPriceAtInfinityAndCannotBeBought) {
    auto tree = MakeTree(5, 3000, 5);
    // The effective level is 2 * 3000 + 1800 = 7800, where the price no longer fits in a double.
    // Infinity must compare as dearer than any finite purse, and the count of affordable levels
    // must come out as 0.
    SetState(*tree, 2, 1800);
    EXPECT_TRUE(std::isinf(tree->upgrader.GetCost()));
    EXPECT_FALSE(tree->CanUpgrade(1, 1e300));
    EXPECT_EQ(tree->upgrader.GetMaxLevelsCanUpgrade(1e300), 0);
}

}  // namespace
