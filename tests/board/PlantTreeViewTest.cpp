// The planted-tree view: production at its own phase, coins before oxygen, taps, the planting
// countdown (its end, a restart, the video skip) and the countdown's text.

#include "board/PlantTreeView.h"

#include <gtest/gtest.h>

#include <vector>

#include "ads/MyFirebase.h"
#include "tests/board/BoardViewFixture.h"

namespace {

using board_view_test::BoardViewTest;

struct CoinWatch {
    std::vector<double> credits;       // the balance after each credit
    std::vector<double> oxigenAtCoin;  // the level's oxygen while the coins were credited
};

CoinWatch& Watch(CoinWatch& watch) {
    EventDispacher<double>::AddListener(EventName::On_Coin_Changed, Callback<double>([&watch](const double& coins) {
                                            watch.credits.push_back(coins);
                                            watch.oxigenAtCoin.push_back(LevelManager::Instance().CurrentLevel().CurrentOxigen());
                                        }));
    return watch;
}

TEST_F(BoardViewTest, AGrownTreeProducesOnceASecondAtItsOwnPhaseCoinsBeforeOxigen) {
    Tree& tree = Species(0);
    Grow(0, 0, tree);
    Grow(0, 1, tree);
    BoardView& board = StartedBoard();
    PlantTreeView& first = TreeView(board, 0, 0);
    PlantTreeView& second = TreeView(board, 0, 1);
    const double amount = first.Amount();
    ASSERT_GT(amount, 0.0);
    CoinWatch watch;
    Watch(watch);

    std::vector<int> firstFrames;
    double lastOxigen = LevelManager::Instance().CurrentLevel().CurrentOxigen();
    for (int frame = 1; frame <= 60 * 3 + 1; ++frame) {
        const size_t before = watch.credits.size();
        test.Step();
        if (watch.credits.size() > before) firstFrames.push_back(frame);
    }
    // Two trees, three seconds: six productions, each credited once, the two trees at different frames.
    ASSERT_EQ(watch.credits.size(), 6u);
    EXPECT_NE(firstFrames[0], firstFrames[1]);
    EXPECT_LE(firstFrames[0], 61);
    EXPECT_EQ(firstFrames[2] - firstFrames[0], 60);
    for (size_t i = 0; i < watch.credits.size(); ++i) {
        EXPECT_EQ(watch.oxigenAtCoin[i], lastOxigen) << "the coins come first, then the oxygen";
        lastOxigen = std::min(lastOxigen + amount, LevelManager::Instance().CurrentLevel().MaxOxigen());
    }
    EXPECT_EQ(wallet->GetCoin(), 6 * amount);
    EXPECT_GE(OutOf("Oxigen"), 1u);
    EXPECT_GE(OutOf("Bubble"), 1u);
    (void)second;
}

TEST_F(BoardViewTest, ATapCreditsOnceAndShowsItsAmountAndMark) {
    Tree& tree = Species(0);
    Grow(0, 0, tree);
    Seedling(0, 1, Species(1));
    BoardView& board = StartedBoard();
    TreeView(board, 0, 0).hideByOptimize = true;  // its own productions show nothing meanwhile
    CoinWatch watch;
    Watch(watch);
    engine::PointerEventData tap;
    tap.position = {540, 960};

    TreeView(board, 0, 0).OnPointerClick(tap);
    ASSERT_EQ(watch.credits.size(), 1u);
    EXPECT_EQ(wallet->GetCoin(), TreeView(board, 0, 0).Amount());
    watch.credits.clear();
    EXPECT_EQ(OutOf("Oxigen"), 1u);
    EXPECT_EQ(OutOf("FxTap"), 1u);
    EXPECT_EQ(OutOf("Bubble"), 0u) << "a tap raises no bubble";

    // A planting tree and an empty slot take no tap at all.
    TreeView(board, 0, 1).OnPointerClick(tap);
    TreeView(board, 0, 2).OnPointerClick(tap);
    EXPECT_TRUE(watch.credits.empty());
    EXPECT_EQ(OutOf("FxTap"), 1u);

    // The floating amount goes back to its pool after its rise.
    test.StepSeconds(OxigenView::kLifetime + 0.05);
    EXPECT_EQ(OutOf("Oxigen"), 0u);
}

TEST_F(BoardViewTest, ThePlantingCountdownEndsOnceAndTheTreeGrows) {
    Tree& tree = Species(1);
    Seedling(0, 0, tree);
    const int seconds = static_cast<int>(tree.TimePlant());
    BoardView& board = StartedBoard();
    PlantTreeView& view = TreeView(board, 0, 0);
    ASSERT_TRUE(view.plantWaitting->gameObject().activeSelf());
    EXPECT_EQ(OutOf("ParticlePlantTree"), 1u);
    int ended = 0;
    // The species' tab row clears its planting flag when the planting ends.
    EventDispacher<std::string>::AddListener(EventName::On_Stop_Plant_Waitting,
                                             Callback<std::string>([&ended, &tree](const std::string&) {
                                                 ++ended;
                                                 tree.SetPlantting(false);
                                             }));

    test.AdvanceClock(seconds + 0.5);
    test.Step();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(tree.Seed(), 1);
    EXPECT_FALSE(tree.Plantting());
    EXPECT_TRUE(view.IsGrown());
    EXPECT_FALSE(view.plantWaitting->gameObject().activeSelf());
    EXPECT_EQ(OutOf("ParticlePlantTree"), 0u);
    EXPECT_EQ(board.ListPlantTreeViews().size(), 1u) << "the grown tree joins the auto-tap list";

    tree.SetPlantting(true);          // even with the flag left set (no tab row in the scene)
    view.OnPlantProgressCompleted();  // a late second completion changes nothing
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(tree.Seed(), 1);
}

TEST_F(BoardViewTest, ACountdownThatExpiredWhileTheGameWasClosedEndsOnTheFirstTick) {
    Tree& tree = Species(1);
    Seedling(0, 0, tree);
    {
        BoardView& first = StartedBoard();
        test.world().Destroy(first.gameObject());
        test.Step();
    }
    EXPECT_TRUE(test.prefs().HasKey("PlantWaitting" + tree.Key()));
    test.AdvanceClock(3600);
    BoardView& board = MakeBoard();
    test.Step();
    test.Step();
    EXPECT_EQ(tree.Seed(), 1);
    EXPECT_TRUE(TreeView(board, 0, 0).IsGrown());
    EXPECT_FALSE(test.prefs().HasKey("PlantWaitting" + tree.Key()));
}

TEST_F(BoardViewTest, AWatchedVideoEndsTheCountdownOnTheNextFrame) {
    Tree& tree = Species(1);
    Seedling(0, 0, tree);
    BoardView& board = StartedBoard();
    PlantTreeView& view = TreeView(board, 0, 0);
    view.plantWaitting->OnWatchVideoClick();  // no ad manager in this scene: nothing happens
    test.Step();
    EXPECT_TRUE(view.IsPlanting());
    view.plantWaitting->isVideoCompleted = true;  // what a rewarded video's completion sets
    test.Step();
    EXPECT_TRUE(view.IsGrown());
    EXPECT_FALSE(test.prefs().HasKey("PlantWaitting" + tree.Key()));
    const auto named = Named();
    EXPECT_NE(std::find(named.begin(), named.end(), "WATCH_VIDEO_ACCELERATE"), named.end());
    EXPECT_NE(std::find(named.begin(), named.end(), PlantTreeView::PlantEventName(tree, 1)), named.end());
}

TEST(PlantWaittingText, ReadsHoursMinutesSeconds) {
    struct Case {
        double seconds;
        const char* text;
    };
    for (const Case& c : {Case{62, "00:01:02"}, Case{1, "00:00:01"}, Case{3600 * 5 + 7, "05:00:07"}, Case{0, "00:00:00"}}) {
        EXPECT_EQ(PlantWaitting::CountdownText(c.seconds), c.text) << c.seconds;
    }
}

TEST_F(BoardViewTest, PlantingNamesAreBuiltFromTheSpeciesName) {
    Tree& tree = Species(1);
    tree.SetName("Old-Oak. Tall");
    EXPECT_EQ(PlantTreeView::PlantEventName(tree, 3), "NORMAL_PLANT_S3_Old_Oak__Tall");
    tree.SetSpecialTree(true);
    EXPECT_EQ(PlantTreeView::PlantEventName(tree, 3), "SPECIAL_PLANT_Old_Oak__Tall");
}

}  // namespace
