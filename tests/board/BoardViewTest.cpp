// The board view and its rows: layout, culling, Miracle Rain, the lock look of a row, buying a row,
// what a tap on a slot does, and the hand-off seams.

#include "board/BoardView.h"

#include <gtest/gtest.h>

#include "board/PlantChoiceHooks.h"
#include "board/Seam.h"
#include "engine/anim/Rigs.h"
#include "tests/board/BoardViewFixture.h"

namespace {

using board_view_test::BoardViewTest;
using board_view_test::kRowHeight;

// Checks the stacking arithmetic on the default board: five rows between two fillers of one row
// height each.
TEST_F(BoardViewTest, RowsStackFromTheBottomBetweenTheFillers) {
    BoardView& board = StartedBoard();
    ASSERT_EQ(board.BoardCount(), 5);
    EXPECT_EQ(board.itemSize, kRowHeight);
    // Seven blocks of 300 give a content height of 2100.
    EXPECT_EQ(board.content->rect().height, 2 * kRowHeight + 5 * kRowHeight);
    auto* row4 = board.boardViewItems[4]->gameObject().GetComponent<engine::RectTransform>();
    // Row 4 has the bottom filler and four rows beneath it: 300 + 1200 = 1500.
    EXPECT_EQ(row4->anchoredPosition().y, kRowHeight + 4 * kRowHeight);
    EXPECT_EQ(board.boardViewItems[4]->gameObject().name(), "4");
    // Ground tones alternate by row.
    EXPECT_EQ(board.boardViewItems[0]->groundImage->color(), board.boardViewItems[2]->groundImage->color());
    EXPECT_NE(board.boardViewItems[0]->groundImage->color(), board.boardViewItems[1]->groundImage->color());
}

// Culling may switch off what is seen, the avatar and the floating amounts, but must leave the
// production of coins alone.
TEST_F(BoardViewTest, ARowOutOfViewSwitchesItsAvatarsOffAndKeepsEarning) {
    Grow(0, 0, Species(0));
    BoardView& board = StartedBoard();
    PlantTreeView& tree = TreeView(board, 0, 0);
    board.mScrollRect->SetMovementType(engine::MovementType::Unrestricted);  // the content stays where it is put
    test.StepSeconds(1.1);
    ASSERT_TRUE(tree.AvatarObj()->activeSelf());

    board.content->SetAnchoredPosition({0, -5000});  // scrolled far away
    // Visibility is not expected to follow in the same frame as the scroll, so the test allows a
    // quarter of a second before looking.
    test.StepSeconds(0.25);
    EXPECT_FALSE(tree.AvatarObj()->activeSelf());
    EXPECT_TRUE(tree.hideByOptimize);
    test.StepSeconds(1.3);  // every floating amount shown before has risen away
    // The baseline is read after the wait, so the gain measured below was earned entirely while
    // the row was out of view.
    const double before = wallet->GetCoin();
    test.StepSeconds(1.0);
    EXPECT_GT(wallet->GetCoin(), before) << "a culled tree still produces";
    EXPECT_EQ(OutOf("Oxigen"), 0u) << "but shows no floating amount";

    board.content->SetAnchoredPosition({0, -kRowHeight * 0.5f});  // half out of view is in view
    test.StepSeconds(0.25);
    EXPECT_TRUE(tree.AvatarObj()->activeSelf());
    EXPECT_FALSE(tree.hideByOptimize);
}

// While the rain runs, one pass adds the amounts of all trees into a single wallet credit. A
// credit per tree would show up here as three times as many coin events.
TEST_F(BoardViewTest, MiracleRainCreditsTheWalletOncePerPassWithTheSumOfAllTrees) {
    Grow(0, 0, Species(0));
    Grow(0, 1, Species(1));
    // Two species over two rows, so a sum taken from a single row or a single species would not
    // match.
    Grow(1, 3, Species(0));
    BoardView& board = StartedBoard();
    // The list holds the views that carry a tree, three here, and not a view for every slot.
    ASSERT_EQ(board.ListPlantTreeViews().size(), 3u);
    double sum = 0.0;
    for (const auto& tree : board.ListPlantTreeViews()) sum += tree->Amount();
    std::vector<double> credits;
    // The event carries the new balance and not the amount added. The wallet starts empty, so the
    // first value equals the sum; later passes have to be compared by their differences.
    EventDispacher<double>::AddListener(EventName::On_Coin_Changed,
                                        Callback<double>([&credits](const double& coins) { credits.push_back(coins); }));
    Excute& pump = *Excute::instance.Get();

    pump.StartAutoTapOptimize();
    ASSERT_EQ(credits.size(), 1u) << "the first pass runs at once";
    EXPECT_EQ(credits[0], sum);
    // The same pass feeds the level's oxigen by the same amount as the wallet.
    const double oxigen = LevelManager::Instance().CurrentLevel().CurrentOxigen();
    EXPECT_EQ(oxigen, sum);
    test.StepSeconds(1.0);
    // Ten passes a second, one credit each; the trees' own productions credit nothing meanwhile.
    EXPECT_EQ(credits.size(), 11u);
    // Subtracting two balances can round in the last digit, so the differences are compared with a
    // tolerance, unlike the exact check of the first credit.
    for (size_t i = 1; i < credits.size(); ++i) EXPECT_DOUBLE_EQ(credits[i] - credits[i - 1], sum);
    for (const auto& tree : board.ListPlantTreeViews()) EXPECT_TRUE(tree->isAutoTap);

    pump.StopAutoTapOptimize();
    for (const auto& tree : board.ListPlantTreeViews()) EXPECT_FALSE(tree->isAutoTap);
    // The recorded balances are dropped so that the count below covers only what happens after the
    // stop. Three trees with at most one production each in half a second give the limit of three.
    credits.clear();
    test.StepSeconds(0.5);
    EXPECT_LE(credits.size(), 3u) << "only the trees' own productions are left";
}

// An empty board must not silence the rain: the coin event is sent even when the amount is zero,
// and listeners can rely on it to redraw.
TEST_F(BoardViewTest, MiracleRainWithNoTreeStillCreditsZeroEveryPass) {
    StartedBoard();
    int credits = 0;
    EventDispacher<double>::AddListener(EventName::On_Coin_Changed, Callback<double>([&credits](const double&) { ++credits; }));
    Excute::instance->StartAutoTapOptimize();
    test.StepSeconds(0.5);
    // One pass at once and five more in half a second at ten per second.
    EXPECT_EQ(credits, 6);
    EXPECT_EQ(wallet->GetCoin(), 0.0);
}

// Row 2 is the first locked row above the open rows 0 and 1. The table changes level, balance and
// gate flag and reads back what its lock shows.
TEST_F(BoardViewTest, TheLockOfARowShowsItsPriceItsLevelGateOrItsVideos) {
    MakeTutorial(true, false);
    BoardView& board = StartedBoard();
    BoardItemView& row2 = *board.boardViewItems[2];
    BoardItemView& row3 = *board.boardViewItems[3];
    Level& level = LevelManager::Instance().CurrentLevel();
    // `coins` is the whole balance for the case, `lifted` sets the flag that opens the level gate
    // without the level, and `priceButton` tells whether the buy button should be visible.
    struct Case {
        const char* what;
        int level;
        double coins;
        bool lifted;
        const char* text;
        bool priceButton;
    };
    // The gate wins over money: a million coins at level 1 still show the level text. Once the
    // gate is open, the price of 20000 is shown as 20.00k, and the button appears at exactly 20000
    // coins, so the comparison includes equality.
    for (const Case& c : {Case{"gated", 1, 0, false, "Unlock\nat\nlevel 10", false},
                          Case{"gated, rich", 1, 1e6, false, "Unlock\nat\nlevel 10", false},
                          Case{"level reached, poor", 10, 100, false, "Unlock\nwith\n20.00k", false},
                          Case{"level reached, rich", 10, 20000, false, "Unlock\nwith\n20.00k", true},
                          Case{"gate lifted, rich", 1, 20000, true, "Unlock\nwith\n20.00k", true}}) {
        // Level and flag are set and the unlock index refreshed before the wallet is touched,
        // because the coin event that follows is what makes the row draw the new state.
        level.SetIndex(c.level);
        row2.GetBoardItem()->dontShowUnlockVideoButton = c.lifted;
        BoardManager::Instance()->UpdateLastUnlockIndex();
        // Emptying the wallet first makes the case's coins the exact balance, whatever the case
        // before it left.
        wallet->SpendCoin(wallet->GetCoin());
        wallet->AddCoin(c.coins);  // every row redraws on the coin event
        EXPECT_EQ(row2.requireLevelText->text(), c.text) << c.what;
        EXPECT_EQ(row2.unlockedButton->gameObject().activeSelf(), c.priceButton) << c.what;
    }
    // The video offer sits on the first gated row: its count and fill.
    level.SetIndex(1);
    row2.GetBoardItem()->dontShowUnlockVideoButton = false;
    BoardManager::Instance()->UpdateLastUnlockIndex();
    // Adding zero leaves the balance alone but still sends the coin event, which is used here
    // purely to force a redraw.
    wallet->AddCoin(0);
    EXPECT_TRUE(row2.unlockVideoButton->activeSelf());
    EXPECT_EQ(row2.unlockWithVideoText->text(), "0/1");
    EXPECT_FALSE(row3.unlockVideoButton->activeSelf());
    // Sets the flag that stands for a finished video. The row picks it up on the next step, not at
    // the assignment.
    row2.isVideoUnlockBoardCompleted = true;  // one rewarded video
    test.Step();
    EXPECT_FALSE(row2.unlockVideoButton->activeSelf());
    EXPECT_TRUE(row2.GetBoardItem()->dontShowUnlockVideoButton) << "its gate is lifted";
    // The offer asked for one video (0/1), and with it complete the count is back at zero.
    EXPECT_EQ(wallet->BoardUnlockVideoCount(), 0);
    // The level is still 1, yet the price replaces the gate text because the flag has lifted the
    // gate.
    EXPECT_EQ(row2.requireLevelText->text(), "Unlock\nwith\n20.00k");
}

// Level and coins are high enough for rows 2 and 3 alike, so the difference between them comes
// from their position alone.
TEST_F(BoardViewTest, OnlyTheRowAboveTheOpenOnesGlowsAndTakesTheCoinTap) {
    LevelManager::Instance().CurrentLevel().SetIndex(30);
    wallet->AddCoin(1e7);
    BoardView& board = StartedBoard();
    BoardItemView& row2 = *board.boardViewItems[2];
    BoardItemView& row3 = *board.boardViewItems[3];
    EXPECT_TRUE(row2.lockedObjectAnimRunning);
    EXPECT_FALSE(row3.lockedObjectAnimRunning);
    EXPECT_TRUE(row3.unlockedButton->gameObject().activeSelf()) << "the price button follows the model";
    // Row 3 shows its button but must ignore the tap while row 2 below it is locked. The step
    // gives a delayed purchase the chance to appear.
    row3.OnUnlockedButtonClick();
    test.Step();
    EXPECT_FALSE(row3.UnLocked());
}

// Follows a purchase through its effects: the coins, the row's state, the appended row, the layout
// and the stored data.
TEST_F(BoardViewTest, BuyingARowSpendsOnceAppendsALockedRowAndIsStored) {
    LevelManager::Instance().CurrentLevel().SetIndex(10);
    wallet->AddCoin(50000);
    BoardView& board = StartedBoard();
    BoardItemView& row2 = *board.boardViewItems[2];
    row2.OnUnlockedButtonClick();
    row2.OnUnlockedButtonClick();  // a second tap on an opening lock
    // The fixture's lock has no animation assigned, so two steps are enough for the opening to end
    // and the purchase to go through.
    test.Step();
    test.Step();
    EXPECT_TRUE(row2.UnLocked());
    // 50000 - 20000 = 30000 shows a single payment; a second one would have left 10000.
    EXPECT_EQ(wallet->GetCoin(), 30000);
    ASSERT_EQ(board.BoardCount(), 6);
    EXPECT_FALSE(board.boardViewItems[5]->UnLocked());
    // The row count is in the preferences as a result of the purchase itself, before Save() is
    // called. The unlocked flag in the board data is checked after Save() below.
    EXPECT_EQ(test.prefs().GetInt("Current_Board_Count_Key"), 6);
    EXPECT_EQ(board.content->rect().height, 2 * kRowHeight + 6 * kRowHeight);
    test.StepSeconds(0.6);  // the new row has dropped into the top filler's place
    auto* row5 = board.boardViewItems[5]->gameObject().GetComponent<engine::RectTransform>();
    // The new row lands at 300 + 1500 = 1800, where the top filler stood, and the filler moves up
    // one row to 2100.
    EXPECT_EQ(row5->anchoredPosition().y, kRowHeight + 5 * kRowHeight);
    EXPECT_EQ(board.fakeItemTop->anchoredPosition().y, kRowHeight + 6 * kRowHeight);
    BoardManager::Instance()->Save();
    EXPECT_NE(test.prefs().GetString("KEY_BoardData").find("\"unlocked\": true"), std::string::npos);
}

// The top filler (the game's sky) is taller than a row: rows bought one after another still stack
// without a gap, the filler right above the newest.
TEST_F(BoardViewTest, RowsBoughtInTurnStackUnderATallTopFiller) {
    // 640 is deliberately not a multiple of the row height: placing a row by the filler's height
    // instead of the row's would leave a visible offset.
    constexpr float kSkyHeight = 2 * kRowHeight + 40;
    LevelManager::Instance().CurrentLevel().SetIndex(40);
    wallet->AddCoin(1e12);
    // The board must not have started yet, because the top prefab is replaced before the first
    // step creates the filler from it.
    BoardView& board = MakeBoard();
    board.fakeboardItemTopPrefab = {"Sky", [](engine::GameObject& root) {
                                        board_view_test::BuildFiller(root);
                                        root.GetComponent<engine::RectTransform>()->SetSizeDelta({1080, kSkyHeight});
                                    }};
    test.Step();
    // The order counts, since a row accepts the tap only when it is next above the open ones.
    // Buying row 2 makes row 3 the next, and so on.
    for (int row : {2, 3, 4}) {
        board.boardViewItems[static_cast<size_t>(row)]->OnUnlockedButtonClick();
        test.StepSeconds(0.7);  // bought, and the appended row has dropped into place
    }
    // Five rows at the start and one appended per purchase: 5 + 3 = 8.
    ASSERT_EQ(board.BoardCount(), 8);
    for (size_t row = 0; row < 8; ++row) {
        const auto* rect = board.boardViewItems[row]->gameObject().GetComponent<engine::RectTransform>();
        EXPECT_EQ(rect->anchoredPosition().y, kRowHeight * static_cast<float>(row + 1)) << "row " << row;
    }
    EXPECT_EQ(board.fakeItemTop->anchoredPosition().y, kRowHeight * 9);
    // Bottom filler and eight rows take 2700, the sky adds 640, so the content is 3340 high.
    EXPECT_EQ(board.content->rect().height, kRowHeight * 9 + kSkyHeight);
}

// The lock plays its opening to the end before the row is bought: the padlock is seen to open.
TEST_F(BoardViewTest, ARowIsBoughtWhenItsLockHasFinishedOpening) {
    // A stand-alone rig with a looping idle and an opening of 0.8 seconds that plays once. It is
    // registered by name because the skeleton looks it up by that name below.
    engine::RigData padlock;
    padlock.name = "TestPadlock";
    padlock.animations = {{"idle", 2.0f, true, {}}, {"open", 0.8f, false, {}}};
    engine::Rigs::Register(padlock);
    LevelManager::Instance().CurrentLevel().SetIndex(10);
    wallet->AddCoin(50000);
    BoardView& board = StartedBoard();
    BoardItemView& row2 = *board.boardViewItems[2];
    auto& skeleton = row2.lockObject->AddComponent<engine::SkeletonAnimation>();
    skeleton.Initialize(engine::Rigs::Find("TestPadlock"));
    // With an animation assigned, the row waits for it to end instead of finishing within two
    // steps.
    row2.lockObjectAnim = skeleton;

    row2.OnUnlockedButtonClick();
    EXPECT_EQ(skeleton.GetCurrent(0).animationName(), "open");
    EXPECT_FALSE(row2.lockPanelImage->gameObject().activeSelf()) << "the panel goes, the padlock stays";
    // 0.7 seconds is short of the 0.8 second opening, so neither the coins nor the row may have
    // changed. The further 0.15 brings the total to 0.85 and past the end.
    test.StepSeconds(0.7);
    EXPECT_FALSE(row2.UnLocked());
    EXPECT_TRUE(row2.lockObject->activeSelf());
    EXPECT_EQ(wallet->GetCoin(), 50000);
    test.StepSeconds(0.15);
    EXPECT_TRUE(row2.UnLocked());
    EXPECT_FALSE(row2.lockObject->activeSelf());
    EXPECT_EQ(wallet->GetCoin(), 30000);
}

// The balance is tested again when the opening ends. The tap is accepted at exactly 20000 coins,
// but 15000 remain by then, so nothing is paid and no row is appended.
TEST_F(BoardViewTest, CoinsSpentWhileTheLockOpensKeepTheRowLocked) {
    LevelManager::Instance().CurrentLevel().SetIndex(10);
    wallet->AddCoin(20000);
    BoardView& board = StartedBoard();
    BoardItemView& row2 = *board.boardViewItems[2];
    row2.OnUnlockedButtonClick();
    wallet->SpendCoin(5000);
    test.Step();
    test.Step();
    EXPECT_FALSE(row2.UnLocked());
    EXPECT_EQ(wallet->GetCoin(), 15000);
    EXPECT_EQ(board.BoardCount(), 5);
    // The tap blocks further taps while the lock opens; a failed purchase has to set this back, or
    // the row could not be bought later.
    EXPECT_TRUE(row2._isClick) << "the lock can be opened again once affordable";
}

// The planting choice of the tabs and the box, as a later part of the game provides it.
struct FakeChoice : engine::Component, PlantChoiceHooks {
    // The test drives the fake through these fields: the flags and the waiting tree are what the
    // slot is told, the counters record what the slot asks for.
    bool highlighting = false;
    bool place = false;
    // The type needs the leading :: because the member function PlantTree() hides the class name
    // inside this struct.
    std::shared_ptr<::PlantTree> waiting;
    int normals = 0;
    // The fake counts removals but keeps `waiting`, so the same tree stays on offer after it has
    // been placed.
    int removedFromBox = 0;
    bool IsHighlighting() const override { return highlighting; }
    bool IsHighlightPlace() const override { return place; }
    std::shared_ptr<::PlantTree> PlantTree() override { return waiting; }
    void Normal() override { ++normals; }
    void NormalPlace() override { ++normals; }
    void RemovePlantTreeFromBox(const std::shared_ptr<::PlantTree>&) override { ++removedFromBox; }
};

// Taps three times with different offers and tells planting from placing by the start event on one
// side and the box removal on the other.
TEST_F(BoardViewTest, ATapOnASlotPlacesABoxedTreeFirstElsePlantsANewOne) {
    Tree& grown = Species(0);
    Grow(0, 0, grown);
    BoardView& board = StartedBoard();
    auto& choice = test.world().CreateObject("Choice").AddComponent<FakeChoice>();
    // Registered after the board has started, which works because the slot asks the seam at the
    // moment of the tap.
    Seam<PlantChoiceHooks>::Register(choice);
    BoardItemSlotView& empty = *board.boardViewItems[0]->itemSlotsView[1];
    std::vector<std::string> started;
    EventDispacher<std::string>::AddListener(EventName::On_Start_Plant_Waitting,
                                             Callback<std::string>([&](const std::string& key) { started.push_back(key); }));

    // Both highlight flags are off, so the tap must leave the slot empty; IsLock() is true for a
    // slot without a tree.
    empty.OnPlantClick();  // nothing offered
    EXPECT_TRUE(empty.IsLock());

    Tree& seedling = Species(1);
    seedling.SetPlantting(true);
    choice.highlighting = true;
    // Built one generation ahead of its species, as Seedling() does, so the slot has to start a
    // countdown. It came from the tabs, hence no removal from the box.
    choice.waiting = std::make_shared<PlantTree>(&seedling, seedling.Seed() + 1);
    empty.OnPlantClick();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0], seedling.Key());
    EXPECT_TRUE(empty.plantTreeView->IsPlanting());
    EXPECT_EQ(choice.removedFromBox, 0);

    // With place highlighting on, the same kind of tap places instead, even with planting offered.
    choice.place = true;
    BoardItemSlotView& other = *board.boardViewItems[0]->itemSlotsView[2];
    // This copy has its species' current seed, so it stands grown at once and sends no start
    // event. `highlighting` is still true, which shows that placing is checked first.
    choice.waiting = std::make_shared<PlantTree>(&grown, grown.Seed());
    other.OnPlantClick();
    EXPECT_EQ(started.size(), 1u);
    EXPECT_TRUE(other.plantTreeView->IsGrown());
    EXPECT_EQ(choice.removedFromBox, 1);
    // A seedling is never swapped out for a boxed tree.
    empty.OnPlantClick();
    EXPECT_TRUE(empty.plantTreeView->IsPlanting());
    EXPECT_EQ(choice.removedFromBox, 1);
}

// Destroying the owner is enough to clear the seam: there is no explicit unregister, and Get()
// returns null without a step in between.
TEST_F(BoardViewTest, ASeamRegistrationEndsWithItsOwner) {
    auto& choice = test.world().CreateObject("Choice").AddComponent<FakeChoice>();
    Seam<PlantChoiceHooks>::Register(choice);
    EXPECT_EQ(Seam<PlantChoiceHooks>::Get(), &choice);
    test.world().Destroy(choice.gameObject());
    EXPECT_EQ(Seam<PlantChoiceHooks>::Get(), nullptr);
}

}  // namespace

namespace {

// The board must remember that it has already made room for the banner, since the same show event
// can come more than once.
TEST_F(BoardViewTest, ABannerShrinksTheBoardOnceAndItsHidingGivesTheSpaceBack) {
    BoardView& board = StartedBoard();
    auto* rect = board.gameObject().GetComponent<engine::RectTransform>();
    const float full = rect->rect().height;
    EventDispacher<float>::Dispatch(EventName::On_Admob_Show, 160.0f);
    // Shrinking is checked with no step in between, so it happens within the dispatch. Growing
    // back takes time, hence the 0.55 seconds after the hide.
    EXPECT_FLOAT_EQ(rect->rect().height, full - 160.0f);
    EventDispacher<float>::Dispatch(EventName::On_Admob_Show, 160.0f);  // a second report of the same banner
    // A second subtraction would show here as 320 units less than full.
    EXPECT_FLOAT_EQ(rect->rect().height, full - 160.0f);
    EventDispacher<>::Dispatch(EventName::On_Admob_Hide);
    test.StepSeconds(0.55);
    EXPECT_FLOAT_EQ(rect->rect().height, full);
}

// The game scene's board: 200 units of HUD above it, a 236-unit tab bar below, pivoted at its top.
TEST_F(BoardViewTest, TheBoardKeepsItsTopUnderTheHudAndItsRowsOnTheTabBarAroundABanner) {
    // The two insets reproduce the HUD above and the tab bar below, and put the pivot on the top
    // edge.
    BoardView& board = StartedBoard({200.0f, 236.0f});
    auto* rect = board.gameObject().GetComponent<engine::RectTransform>();
    auto* row0 = board.boardViewItems[0]->gameObject().GetComponent<engine::RectTransform>();
    // Corner 0 is the bottom left and corner 1 the top left in world space, so x of the result is
    // the bottom edge and y the top edge.
    auto edges = [rect] {
        engine::Vector3 corners[4];
        rect->GetWorldCorners(corners);
        return engine::Vector2{corners[0].y, corners[1].y};  // bottom, top
    };
    const engine::Vector2 built = edges();
    const float row0Built = row0->position().y;

    // A game that starts with the banner hidden (the guided first run) hides it before any show.
    EventDispacher<>::Dispatch(EventName::On_Admob_Hide);
    // With no banner to give space back for, the hide must change nothing. The wait lets a wrongly
    // started growth run to its end before the edges are compared.
    test.StepSeconds(0.55);
    EXPECT_FLOAT_EQ(edges().x, built.x) << "the board still ends on the tab bar";
    EXPECT_FLOAT_EQ(edges().y, built.y) << "the board still starts under the HUD";
    EXPECT_FLOAT_EQ(row0->position().y, row0Built) << "row 0 stays above the tab bar";

    const float full = rect->rect().height;
    EventDispacher<float>::Dispatch(EventName::On_Admob_Show, 160.0f);
    // Edges are measured in world space and rect().height in canvas units. This ratio converts the
    // lost height into the world distance by which the bottom should rise.
    const float worldPerUnit = (built.y - built.x) / full;
    const float lift = (full - rect->rect().height) * worldPerUnit;
    // Guards the checks below: if the board had not shrunk at all, a lift of zero would make them
    // pass without proving anything.
    ASSERT_GT(lift, 0.0f);
    EXPECT_FLOAT_EQ(edges().y, built.y) << "the top stays under the HUD";
    EXPECT_NEAR(edges().x - built.x, lift, 1e-4f) << "the bottom rises with the tab bar";
    // The content is anchored to the board's bottom edge, so the rows move up together with it.
    EXPECT_NEAR(row0->position().y - row0Built, lift, 1e-4f) << "the rows rise with it";

    EventDispacher<>::Dispatch(EventName::On_Admob_Hide);
    test.StepSeconds(0.55);
    EXPECT_NEAR(edges().x, built.x, 1e-4f);
    EXPECT_NEAR(edges().y, built.y, 1e-4f);
}

// MoverToTarget() remembers the row it last focused and skips a repeat until ResetDataWhenMove()
// clears that memory.
TEST_F(BoardViewTest, FocusingARowTwiceSnapsOnceAndAContentThatFitsDoesNotMove) {
    BoardView& board = StartedBoard();
    // Five rows and two fillers (2100 units) overflow the 1920-unit board: centring moves the content.
    board.MoverToTarget(*board.boardViewItems[4], false);
    // The move is animated, so the position is read after 0.55 seconds.
    test.StepSeconds(0.55);
    const float moved = board.mScrollRect->verticalNormalizedPosition();
    EXPECT_GT(moved, 0.0f);
    EXPECT_TRUE(std::isfinite(moved));
    // Scrolls back to the bottom by hand; if the repeated call still moved the content, the
    // position would leave zero.
    board.mScrollRect->SetVerticalNormalizedPosition(0.0f);
    board.MoverToTarget(*board.boardViewItems[4], false);  // the same row again: no snap
    test.StepSeconds(0.55);
    EXPECT_NEAR(board.mScrollRect->verticalNormalizedPosition(), 0.0f, 1e-4f);
    board.ResetDataWhenMove();
    board.MoverToTarget(*board.boardViewItems[4], false);
    test.StepSeconds(0.55);
    EXPECT_NEAR(board.mScrollRect->verticalNormalizedPosition(), moved, 1e-4f);

    // With content and board equally high there is no overflow to divide by. The position has to
    // stay at zero rather than turn into a jump or an invalid number.
    board.content->SetSizeWithCurrentAnchors(engine::Axis::Vertical, 1920.0f);  // exactly fits
    board.mScrollRect->SetVerticalNormalizedPosition(0.0f);
    auto* row = board.boardViewItems[2]->gameObject().GetComponent<engine::RectTransform>();
    // Called directly with the row's transform, so the memory of the last focused row plays no
    // part in this case.
    board.CenterOnItem(*row);
    test.StepSeconds(0.55);
    EXPECT_NEAR(board.mScrollRect->verticalNormalizedPosition(), 0.0f, 1e-4f);
    EXPECT_EQ(board.content->anchoredPosition().y, 0.0f);
}

TEST_F(BoardViewTest, ThePlantingTimeIsCountedInWholeSecondsDroppingTheFraction) {
    Tree& tree = Species(1);
    Seedling(0, 0, tree);
    const double exact = tree.TimePlant();
    // Without a fractional part the test could not tell a floored time from an unfloored one, so
    // it first makes sure there is one.
    ASSERT_NE(exact, std::floor(exact));
    BoardView& board = StartedBoard();
    const auto& timer = TreeView(board, 0, 0).plantWaitting->timer;
    ASSERT_TRUE(timer);
    // The span counts ten million units per second. A planting time of 12.7 seconds, for instance,
    // has to give 120,000,000 and not 127,000,000.
    EXPECT_EQ(timer->setTimeSpan, static_cast<int64_t>(std::floor(exact)) * 10'000'000);
}

}  // namespace
