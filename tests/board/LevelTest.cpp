// Levels and oxygen: the bar's maximum, filling it, resuming from the store, and the level-up with
// everything it sets in motion.

#include "board/LevelManager.h"

#include <gtest/gtest.h>

#include "board/BoardManager.h"
#include "board/TreeManager.h"
#include "engine/log/Log.h"
#include "engine/text/Culture.h"
#include "framework/EventDispacher.h"
#include "framework/EventName.h"
#include "tests/board/EconomyFixture.h"

namespace {

using economy_test::EconomyTest;

// For level 2 the power is about 3.3636, and 500 times that gives 1681.79. The doubles are
// compared exactly, so even a reordered formula that rounds differently would fail.
TEST(LevelMaximum, FiveHundredTimesTheLevelToThePowerOneSevenFive) {
    struct Row {
        int index;
        double max;
    };
    for (const Row& row : {Row{1, 500}, Row{2, 1681.792830507429}, Row{5, 8359.253812205274}, Row{10, 28117.066259517454}}) {
        EXPECT_EQ(Level(row.index).MaxOxigen(), row.max) << row.index;
    }
}

// The bar of level 1 holds 500, so 400 is 0.8 of it. Adding 150 would make 550; the bar stops at
// 500 and the other 50 are gone.
TEST(LevelBar, FillsUpToItsMaximumAndLosesTheRest) {
    Level level(1, 400);
    EXPECT_EQ(level.PercentOxigen(), 0.8f);
    level.AdditiveOxigen(150);
    EXPECT_EQ(level.CurrentOxigen(), 500);
    EXPECT_TRUE(level.CanUpgrade());
    EXPECT_FALSE(level.CanAddOxigen());
}

TEST_F(EconomyTest, AFirstRunBeginsAtLevelOneWithAnEmptyBar) {
    LevelManager& levels = LevelManager::Instance();
    EXPECT_EQ(levels.CurrentLevel().Index(), 1);
    EXPECT_EQ(levels.CurrentLevel().CurrentOxigen(), 0);
    EXPECT_EQ(levels.CurrentLevel().MaxOxigen(), 500);
    EXPECT_EQ(levels.GetLevelData().LevelMax(), 3000);
    // The three additions go from 400 to the cap of 500 and then stay there: a full bar neither
    // overflows nor levels up by itself.
    levels.AddOxigen(400);
    levels.AddOxigen(150);
    levels.AddOxigen(10);
    EXPECT_EQ(levels.CurrentLevel().CurrentOxigen(), 500);
    EXPECT_EQ(levels.PercentOxigen(), 1.0f);
}

TEST_F(EconomyTest, ResumesTheStoredLevelInTheDevicesNumberFormat) {
    // Must be set before the first Instance(), which parses the stored text; with a decimal comma
    // "123,5" reads as 123.5.
    engine::Culture::SetCurrent(engine::Culture::DecimalComma());
    test.prefs().SetInt("currentLevelIndexKey", 7);
    test.prefs().SetString("currentLevelOxigenKey", "123,5");
    const Level& level = LevelManager::Instance().CurrentLevel();
    EXPECT_EQ(level.Index(), 7);
    EXPECT_EQ(level.CurrentOxigen(), 123.5);
    // Adding 0.25 gives 123.75, which a double holds exactly, so the saved text can be compared
    // literally.
    LevelManager::Instance().AddOxigen(0.25);
    LevelManager::Instance().Save();
    EXPECT_EQ(test.prefs().GetString("currentLevelOxigenKey"), "123,75");
    // The culture is shared beyond this test, so it is put back; otherwise later tests would read
    // and write numbers with a comma.
    engine::Culture::SetCurrent(engine::Culture::Invariant());
}

TEST_F(EconomyTest, AStoredLevelOutsideTheRangeIsClampedAndBadOxygenReadsAsNone) {
    struct Row {
        int stored, resumed;
    };
    for (const Row& row : {Row{0, 1}, Row{-5, 1}, Row{99999, 3000}}) {
        // Each row gets a world of its own, so the level is loaded again from that row's values
        // and not carried over from the row before.
        testing_support::TestWorld world;
        world.prefs().SetInt("currentLevelIndexKey", row.stored);
        // The text is no number, so the oxygen falls back to 0 and a message is logged, while the
        // level beside it is still used.
        world.prefs().SetString("currentLevelOxigenKey", "lots");
        engine::LogCapture log;
        const Level& level = LevelManager::Instance().CurrentLevel();
        EXPECT_EQ(level.Index(), row.resumed) << row.stored;
        EXPECT_EQ(level.CurrentOxigen(), 0);
        EXPECT_TRUE(log.Contains("Can't get data ???"));
    }
}

TEST_F(EconomyTest, ALevelUpOpensTheBonusNamesItStoresItAndMovesTheOffers) {
    test.prefs().SetInt("currentLevelIndexKey", 4);
    // Level 4 needs 500 times 4 to the power 1.75, about 5657, so 8000 is more than enough.
    // Nothing of it carries over: level 5 begins at 0.
    test.prefs().SetString("currentLevelOxigenKey", "8000");
    TreeManager::InitInstance();
    BoardManager::Instance();
    LevelData& data = LevelData::Instance();
    int popups = 0;
    double earningOnOpen = 0;
    const HookRegistration hook = LevelData::collaborators.OpenLevelUpBonusPopup.Register([&] { ++popups; });
    int heardLevel = 0;
    Callback<int> onLevel([&](const int& level) {
        heardLevel = level;
        // Read inside the listener to show that the level has already changed by then: the maximum
        // is level 5's 8359.25, although the store still says 4.
        earningOnOpen = LevelManager::Instance().CurrentLevel().MaxOxigen();
        EXPECT_EQ(test.prefs().GetInt("currentLevelIndexKey"), 4);  // listeners run before the store
    });
    EventDispacher<int>::AddListener(EventName::On_Level_Changed, onLevel);
    const Level* next = LevelManager::Instance().NextLevel();
    // Removed before the first ASSERT, which can leave the test early; the callback refers to
    // local variables and must not stay registered after they are gone.
    EventDispacher<int>::RemoveListener(EventName::On_Level_Changed, onLevel);

    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->Index(), 5);
    EXPECT_EQ(next->CurrentOxigen(), 0);
    EXPECT_EQ(data.currentLevelIndex, 5);
    EXPECT_EQ(popups, 1);
    EXPECT_EQ(earningOnOpen, 8359.253812205274);
    EXPECT_EQ(heardLevel, 5);
    // The level is padded to four digits in the event name, so 5 becomes 0005.
    EXPECT_EQ(Named(), std::vector<std::string>{"UNLOCK_LEVEL_0005"});
    EXPECT_EQ(test.prefs().GetInt("currentLevelIndexKey"), 5);
    EXPECT_EQ(test.prefs().GetString("currentLevelOxigenKey"), "0");
}

TEST_F(EconomyTest, EveryLevelUpMovesBothVideoOffersOn) {
    test.prefs().SetInt("currentLevelIndexKey", 9);
    TreeManager::InitInstance();
    BoardManager::Instance();
    const int treeOfferBefore = wallet->LastTreeUnlockedIndex();
    const Tree* offered = nullptr;
    // Finds the species at the offered index to confirm that it opens at level 10. The step from 9
    // to 10 is then what has to move the offer.
    for (const Tree* tree : TreeManager::Instance()->Trees()) {
        if (tree->Index() == treeOfferBefore) offered = tree;
    }
    ASSERT_NE(offered, nullptr);
    ASSERT_EQ(offered->LevelUnlocked(), 10);  // the shipped schedule opens index 4 at level 10
    EXPECT_EQ(wallet->LastBoardUnlockedIndex(), 2);
    LevelManager::Instance().NextLevel();
    EXPECT_EQ(wallet->LastBoardUnlockedIndex(), 3);
    EXPECT_EQ(wallet->LastTreeUnlockedIndex(), treeOfferBefore + 1);
}

// At 3000 the call returns null before any side effect: no popup, no analytics event and no change
// of level.
TEST_F(EconomyTest, NothingHappensAtTheHighestLevel) {
    test.prefs().SetInt("currentLevelIndexKey", 3000);
    int popups = 0;
    const HookRegistration hook = LevelData::collaborators.OpenLevelUpBonusPopup.Register([&] { ++popups; });
    EXPECT_EQ(LevelManager::Instance().NextLevel(), nullptr);
    EXPECT_EQ(LevelManager::Instance().CurrentLevel().Index(), 3000);
    EXPECT_EQ(popups, 0);
    EXPECT_TRUE(Named().empty());
}

TEST_F(EconomyTest, TheDeveloperJumpAddsLevelsAndSavesNothing) {
    int popups = 0;
    const HookRegistration hook = LevelData::collaborators.OpenLevelUpBonusPopup.Register([&] { ++popups; });
    // The argument is a number of levels to add and not a target: 1 plus 6 gives 7. The popup
    // still opens once, but neither the store nor analytics hears of the jump.
    const Level* jumped = LevelManager::Instance().UpgradeToLevel(6);
    ASSERT_NE(jumped, nullptr);
    EXPECT_EQ(jumped->Index(), 7);
    EXPECT_EQ(popups, 1);
    EXPECT_FALSE(test.prefs().HasKey("currentLevelIndexKey"));
    EXPECT_TRUE(Named().empty());
    // From level 7, adding 2993 would land exactly on 3000, and that is already refused. A jump of
    // 0 is refused too, and both leave the level at 7.
    EXPECT_EQ(LevelManager::Instance().UpgradeToLevel(2993), nullptr);  // would reach the highest level
    EXPECT_EQ(LevelManager::Instance().UpgradeToLevel(0), nullptr);
    EXPECT_EQ(LevelManager::Instance().CurrentLevel().Index(), 7);
}

}  // namespace
