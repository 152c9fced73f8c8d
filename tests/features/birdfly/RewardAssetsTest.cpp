// The bird's and the x2 offer's design assets: what ships, and what a damaged entry becomes.

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "features/birdfly/BirdFlyData.h"
#include "features/x2offer/X2BoosterData.h"
#include "tests/support/TestWorld.h"

namespace {

// These tests cover both ways the reward lists come in: the shipped assets through Instance, and
// hand-written JSON through FromJson, which mends or drops single entries but gives null when the
// list as a whole is missing.
TEST(RewardAssetsTest, TheShippedBoxHoldsCoinsAndPowerUpsButNoExtraSpinAndTheOfferThreeBoosters) {
    testing_support::TestWorld test;
    const BirdFlyData& box = BirdFlyData::Instance();
    ASSERT_EQ(box.birdFlyItem.size(), 4u);
    for (const BirdFlyItem& item : box.birdFlyItem) {
        EXPECT_NE(item.type, BirdFlyType::AddenSpin) << "the reward popup has nothing to show for an extra spin";
        EXPECT_GT(item.weight, 0);
    }
    EXPECT_EQ(X2BoosterData::Instance().x2Boosters.size(), 3u);
}

TEST(RewardAssetsTest, ADamagedEntryIsLeftOutOrMendedAndAMissingListGivesNothing) {
    testing_support::TestWorld test;
    // Must be in place before the parsing, or the warning about the unknown type would be missed.
    engine::LogCapture log;
    const auto box = BirdFlyData::FromJson(nlohmann::json::parse(R"({"birdFlyItem": [
        {"type": "Gold", "weight": -3}, {"type": "Diamonds", "weight": 5}, 7, {"type": "ActiveAntiBug", "weight": 2}]})"),
                                           "test");
    ASSERT_TRUE(box);
    // Four entries go in and two stay: the gold with its weight raised from -3 to 0, and the
    // anti-bug. The unknown type and the bare 7 are dropped without losing their neighbours.
    ASSERT_EQ(box->birdFlyItem.size(), 2u);
    EXPECT_EQ(box->birdFlyItem[0].weight, 0) << "a weight below 0 counts as 0";
    EXPECT_EQ(box->birdFlyItem[1].type, BirdFlyType::ActiveAntiBug);
    EXPECT_TRUE(log.Contains("unknown type \"Diamonds\""));
    const auto offers = X2BoosterData::FromJson(nlohmann::json::parse(R"({"x2Boosters": [{"type": "Scarecrow", "weight": 5},
        {"type": "AntiBug", "weight": 1}]})"), "test");
    ASSERT_TRUE(offers);
    ASSERT_EQ(offers->x2Boosters.size(), 1u) << "Scarecrow has no effect to double";
    EXPECT_EQ(BirdFlyData::FromJson(nlohmann::json::object(), "test"), nullptr);
    EXPECT_EQ(X2BoosterData::FromJson(nlohmann::json::parse("[1]"), "test"), nullptr);
}

}  // namespace
