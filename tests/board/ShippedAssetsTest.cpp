// The catalogue, board and level assets as shipped: they load cleanly and keep the rules the game
// relies on (gift names, unique keys, the unlock schedule, a small first tree, finite prices).

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <set>

#include "board/BoardData.h"
#include "board/LevelData.h"
#include "board/TreeResources.h"
#include "engine/log/Log.h"
#include "framework/GameConfigManager.h"
#include "tests/support/TestWorld.h"

namespace {

class ShippedCatalogue : public ::testing::Test {
protected:
    ShippedCatalogue() {
        engine::LogCapture log;
        catalogue = TreeResources::Load(TreeResources::kPath);
        for (const engine::LogLine& line : log.Lines()) {
            if (line.level != engine::LogLevel::Info) problems.push_back(line.text);
        }
    }
    testing_support::TestWorld test;
    std::unique_ptr<TreeResources> catalogue;
    std::vector<std::string> problems;
};

TEST_F(ShippedCatalogue, LoadsWithoutAComplaint) {
    ASSERT_NE(catalogue, nullptr);
    EXPECT_TRUE(problems.empty()) << problems.front();
    EXPECT_GE(catalogue->trees.size(), 20u);
}

TEST_F(ShippedCatalogue, KeysAreUniqueGuidsAndTheGiftTreesExist) {
    const std::regex guid("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
    std::set<std::string> keys;
    std::set<std::string> gifts;
    for (const auto& tree : catalogue->trees) {
        EXPECT_TRUE(std::regex_match(tree->Key(), guid)) << tree->Name();
        EXPECT_TRUE(keys.insert(tree->Key()).second) << tree->Name();
        if (tree->giftTree) {
            EXPECT_FALSE(tree->specialTree) << tree->Name();
            gifts.insert(tree->Name());
        }
        EXPECT_FALSE(tree->treeAvatars.empty()) << tree->Name();
    }
    EXPECT_EQ(gifts, (std::set<std::string>{"OLLY", "C-PAIN", "OCTUS"}));
}

TEST_F(ShippedCatalogue, FollowsTheDesignersOrderAndUnlockSchedule) {
    std::vector<std::pair<std::string, int>> shipped;
    for (const auto& tree : catalogue->trees) shipped.emplace_back(tree->Name(), tree->LevelUnlocked());
    catalogue->SortListTree();
    catalogue->SortLevelUnlocked();
    std::vector<std::pair<std::string, int>> scheduled;
    for (const auto& tree : catalogue->trees) scheduled.emplace_back(tree->Name(), tree->LevelUnlocked());
    EXPECT_EQ(shipped, scheduled);
}

TEST_F(ShippedCatalogue, TheFirstTreeIsTheTutorialsAndCheap) {
    const Tree& first = *catalogue->trees.front();
    EXPECT_EQ(first.Index(), 1);
    EXPECT_FALSE(first.specialTree || first.giftTree);
    EXPECT_TRUE(first.unlockedFree);
    EXPECT_EQ(first.PlantCost(), 0);
    // The tutorial grants every upgrade of the first tree; fifty levels keep that grant small and
    // still leave room for its nine single and four tenfold upgrades.
    EXPECT_EQ(first.MaxLevel(), 50);
    Tree& planted = *catalogue->trees.front();
    planted.Plant();
    EXPECT_EQ(planted.GetMaxUpgradeCost(), 264850);
    // Normal species rank 1, 2, 3, ... in catalogue order.
    int expected = 1;
    for (const auto& tree : catalogue->trees) {
        if (tree->specialTree || tree->giftTree) continue;
        EXPECT_EQ(tree->Index(), expected++) << tree->Name();
    }
}

TEST_F(ShippedCatalogue, PricesStayFiniteForManyGenerations) {
    for (const auto& tree : catalogue->trees) {
        tree->upgrader.seed = 20;
        const double price = tree->upgrader.GetCost(tree->MaxLevel() - 1);
        EXPECT_TRUE(std::isfinite(price)) << tree->Name();
        EXPECT_GT(tree->CalculateDps(tree->MaxLevel()), 0) << tree->Name();
    }
}

TEST(ShippedBoardAndLevels, DefaultsTheGameIsBalancedFor) {
    testing_support::TestWorld test;
    const BoardData board = BoardData::Load();
    EXPECT_EQ(board.initialBoardCount, 5);
    EXPECT_EQ(board.boardMax, 3000);
    EXPECT_EQ(LevelData::Instance().LevelMax(), 3000);
}

// The opening with the shipped tuning: the first upgrade within a minute of tapping the first tree
// once a second (a tap earns a second's income), and the level-2 bonus (the level's bar in coins)
// enough to buy the second species outright.
TEST_F(ShippedCatalogue, TheFirstMinutesPayForTheFirstUpgradeAndLevelTwoBuysTheSecondSpecies) {
    test.world().CreateObject("GameConfigManager").AddComponent<GameConfigManager>();
    test.Step();
    Tree& first = *catalogue->trees[0];
    first.Plant();
    const double tappingOncePerSecond = 2 * first.GetCurrentEffectiveDps();
    EXPECT_LE(first.upgrader.GetCost(), 60 * tappingOncePerSecond) << "price " << first.upgrader.GetCost();
    const double levelTwoBonus = 500 * std::pow(2.0, 1.75);
    EXPECT_LE(catalogue->trees[1]->UnlockedCost(), levelTwoBonus);
}

}  // namespace
