// The weighted pick shared by the wheel, the bird and the x2 offer: its exact walk at the edges, its
// distribution over a seeded random source, the stable weight order, and an empty table.

#include "features/spin/WeightedPick.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "tests/support/TestWorld.h"

namespace {

// The walk starts at r = uniform * sum and takes the first weight that r is strictly below,
// subtracting each weight it passes; if none qualifies, the last index is the answer. For {0, 3,
// 5} at 0.37, r = 2.96 passes the 0 and stops at index 1, while 0.375 gives r = 3, which is not
// below 3, so index 2.
TEST(WeightedPick, WalksTheSortedWeightsExactly) {
    struct Case {
        const char* name;
        std::vector<int> weights;  // ascending, as every caller passes them
        std::vector<float> uniforms;
        int expected;
    };
    const Case cases[] = {
        {"2, 3, 5 at 0.5: r = 5, 3, 0 reaches the last", {2, 3, 5}, {0.5f}, 2},
        {"2, 3, 5 at 0: the first", {2, 3, 5}, {0.0f}, 0},
        {"2, 3, 5 at 0.2: r = 2 is not below 2", {2, 3, 5}, {0.2f}, 1},
        {"all weights 0: always the last", {0, 0, 0}, {0.0f, 0.5f, 1.0f}, 2},
        {"a single positive weight always wins", {0, 0, 7}, {0.0f, 0.01f, 0.5f, 0.999f, 1.0f}, 2},
        {"a zero weight never wins", {0, 3, 5}, {0.0f, 0.37f}, 1},
        {"a zero weight never wins, at the top either", {0, 3, 5}, {0.375f, 1.0f}, 2},
        {"the top end gives the last", {1, 1, 1}, {1.0f}, 2},
        {"one item", {4}, {0.0f, 1.0f}, 0},
    };
    for (const Case& c : cases) {
        for (float uniform : c.uniforms) {
            EXPECT_EQ(WeightedPick::RandomItem(c.weights, uniform), c.expected) << c.name << " at " << uniform;
        }
    }
}

TEST(WeightedPick, DrawsInProportionToTheWeights) {
    testing_support::TestWorld test;  // seeded
    const std::vector<int> weights{5, 10, 25, 60};
    std::vector<int> counts(weights.size(), 0);
    constexpr int kDraws = 40000;
    // at() turns a refused draw of -1 into an exception, since the cast makes it a huge index,
    // instead of a write outside counts.
    for (int i = 0; i < kDraws; ++i) ++counts.at(static_cast<size_t>(WeightedPick::RandomItem(weights)));
    for (size_t i = 0; i < weights.size(); ++i) {
        // The weights sum to 100, so weight / 100 is the expected share. The widest standard error
        // at 40000 draws is about 0.0024, so 0.01 leaves roughly four of them.
        EXPECT_NEAR(counts[i] / static_cast<double>(kDraws), weights[i] / 100.0, 0.01) << "item " << i;
    }
}

TEST(WeightedPick, AnEmptyTableIsRefused) {
    testing_support::TestWorld test;
    engine::LogCapture log;
    EXPECT_EQ(WeightedPick::RandomItem({}), -1);
    EXPECT_EQ(WeightedPick::RandomItem({}, 0.5f), -1);
    EXPECT_TRUE(log.Contains("RandomItem: no items to pick from"));
}

// Equal weights keep their input order: e (0), then b before d (2), then a before c (5).
TEST(WeightedPick, SortingKeepsTheOrderOfEqualWeights) {
    struct Item {
        std::string name;
        int weight;
    };
    std::vector<Item> items{{"a", 5}, {"b", 2}, {"c", 5}, {"d", 2}, {"e", 0}};
    std::string order;
    for (const Item* item : WeightedPick::SortByWeight(items, [](const Item& i) { return i.weight; })) order += item->name;
    EXPECT_EQ(order, "ebdac");
}

}  // namespace
