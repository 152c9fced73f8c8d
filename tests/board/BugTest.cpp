// The bugs of the board's trees: verdicts, the timer roll, taps, Anti Bug, the income cut and boxing.

#include <gtest/gtest.h>

#include "board/Bug.h"
#include "board/BugPoint.h"
#include "board/TreeBug.h"
#include "board/TreeBugs.h"
#include "engine/random/RandomSource.h"
#include "framework/GameSetting.h"
#include "framework/Timer.h"
#include "tests/board/BoardViewFixture.h"

namespace {

using board_view_test::BoardViewTest;
using engine::GameObject;
using engine::UiFactory;

// The smallest bug that can run: an avatar with a body nested inside it, and two points at x -100
// and 100, both at height 50.
void BuildPlainBug(GameObject& root) {
    auto& bug = root.AddComponent<Bug>();
    GameObject& avatar = UiFactory::MakeObject(root, "Avatar");
    GameObject& body = UiFactory::MakeObject(avatar, "Body");
    bug.childAvatar = avatar.transform();
    bug.childOfChildAvatar = body.transform();
    for (float x : {-100.0f, 100.0f}) UiFactory::MakeObject(root, "Point", {10, 10}, {x, 50}).AddComponent<BugPoint>();
}

class BugTest : public BoardViewTest {
protected:
    BugTest() {
        // The prefab must be assigned before MakePool, which is handed this very field.
        pools->bugPrefab = {"Bug", BuildPlainBug};
        MakePool(Bug::kPoolName, pools->bugPrefab);
        engine::World::BuildScope building(test.world());
        bugs = &test.world().CreateObject("TreeBugs").AddComponent<TreeBugs>();
        // A fixed seed makes the bugs' random choices the same on each run.
        Bug::Random().Seed(7);
        // The flag is static and outlives a test, so it is cleared here and again in the
        // destructor; otherwise a test that ends under Anti Bug would change the next one.
        GameSetting::antiBugActive = false;
    }
    ~BugTest() override { GameSetting::antiBugActive = false; }

    // A verdict is broadcast and names a species and a generation, not a slot. Each tree on the
    // board that matches both takes it, so one call can bring out two bugs.
    void Verdict(const Tree& tree, int generation, bool bug) {
        EventDispacher<TreeBug>::Dispatch(EventName::On_Invoke_Bug, TreeBug(tree.Key(), generation, bug));
    }
    // Sends the taps straight to the view with no step between them, so no time passes and all of
    // them meet the bug in the same animation state.
    void Tap(PlantTreeView& view, int times) {
        engine::PointerEventData tap;
        tap.position = {540, 960};
        for (int i = 0; i < times; ++i) view.OnPointerClick(tap);
    }
    size_t TapBugEvents() const {
        size_t count = 0;
        for (const std::string& name : MyFirebase::RecordedEvents()) count += name == "TAP_BUG" ? 1 : 0;
        return count;
    }

    // Borrowed: the component belongs to the test world.
    TreeBugs* bugs = nullptr;
};

TEST_F(BugTest, AnUpgradeVerdictSettlesOneBugOnThatTreeOnlyAndCutsItsIncome) {
    Tree& tree = Species(0);
    auto copy = Grow(0, 0, tree);
    auto other = Grow(0, 1, Species(1));
    BoardView& board = StartedBoard();
    PlantTreeView& view = TreeView(board, 0, 0);
    // Taken before any bug appears, as the yardstick for the income cut.
    const double fullIncome = view.Amount();

    Verdict(tree, copy->seed + 1, true);  // another generation: not this tree
    EXPECT_FALSE(copy->bug);
    Verdict(tree, copy->seed, true);
    EXPECT_TRUE(copy->bug);
    EXPECT_FALSE(other->bug);
    EXPECT_TRUE(bugs->HasLiveBug(view));
    EXPECT_EQ(bugs->BugTimer(view), nullptr) << "a settled bug stops the tree's timer";
    EXPECT_LT(view.Amount(), fullIncome);
    // Repeats the same verdict on a tree that already has its bug; the pool must still have just
    // one bug out.
    Verdict(tree, copy->seed, true);
    EXPECT_EQ(OutOf(Bug::kPoolName), 1u) << "a second verdict never brings a second bug";
}

// Two roads to the same result: a verdict of no bug without Anti Bug, and a verdict of a bug while
// Anti Bug runs. Neither may set the flag or take a bug from the pool, and both start the
// countdown.
TEST_F(BugTest, AVerdictWithoutBugOrUnderAntiBugStartsTheStoredTimerInstead) {
    for (bool antiBug : {false, true}) {
        Tree& tree = Species(0);
        auto copy = Grow(0, 0, tree);
        BoardView& board = StartedBoard();
        PlantTreeView& view = TreeView(board, 0, 0);
        GameSetting::antiBugActive = antiBug;
        // The loop variable serves as both flag and verdict, so the rounds are false with false
        // and true with true.
        Verdict(tree, copy->seed, antiBug);  // a bug verdict only under Anti Bug
        EXPECT_FALSE(copy->bug);
        EXPECT_EQ(OutOf(Bug::kPoolName), 0u);
        test.AdvanceClock(1.0);
        Timer* timer = bugs->BugTimer(view);
        ASSERT_NE(timer, nullptr);
        // The timer's key is built from species and generation and holds no slot.
        EXPECT_EQ(timer->key, "Bug_Timer_Key" + tree.Key() + std::to_string(copy->seed));
        EXPECT_NEAR(timer->GetTimeLeftSeconds(), 300.0, 1.0);
        GameSetting::antiBugActive = false;
        // The next round grows its tree in the same slot and starts a board again, so the tree,
        // the board view and its pending destruction are all dealt with first.
        Row(0).Slots()[0].RemoveTree();
        test.world().Destroy(board.gameObject());
        test.Step();
    }
}

TEST_F(BugTest, TheStoredBugAndTimerComeBackWhenTheBoardIsBuiltAgain) {
    Tree& tree = Species(0);
    auto copy = Grow(0, 0, tree);
    BoardView& first = StartedBoard();
    // A verdict without a bug is used here to start the countdown that the second board must find
    // again.
    Verdict(tree, copy->seed, false);
    test.AdvanceClock(100.0);
    test.world().Destroy(first.gameObject());
    test.Step();
    // Set while no board view exists, so the second board can learn of the bug from the tree
    // alone.
    copy->AddBug(true);  // as the store would bring it back

    BoardView& second = StartedBoard();
    PlantTreeView& view = TreeView(second, 0, 0);
    Timer* timer = bugs->BugTimer(view);
    ASSERT_NE(timer, nullptr) << "the stored countdown is resumed";
    // The 100 seconds that passed under the first board still count. A countdown begun afresh
    // would show about 300 and miss this range.
    EXPECT_NEAR(timer->GetTimeLeftSeconds(), 201.0, 2.0);
    EXPECT_FALSE(bugs->HasLiveBug(view));
    test.StepSeconds(0.2);
    EXPECT_TRUE(bugs->HasLiveBug(view)) << "a stored bug shows 0.1 s after the binding";
}

TEST_F(BugTest, TheTimerRollsUntilABugSettles) {
    Tree& tree = Species(0);
    auto copy = Grow(0, 0, tree);
    BoardView& board = StartedBoard();
    PlantTreeView& view = TreeView(board, 0, 0);
    // Chances of 0 and 100 percent take the luck out of the roll. The miss has to come first,
    // because nothing in the loop clears the flag once a bug has settled.
    for (auto [percent, settles] : {std::pair{0, false}, std::pair{100, true}}) {
        tuning->SetPercentTreeHasBug(percent);
        bugs->InitBugTimer(view);
        // Moves the clock just past the countdown of about 300 seconds; the step after it lets the
        // timer notice and roll.
        test.AdvanceClock(301.0);
        test.Step();
        EXPECT_EQ(copy->bug, settles) << percent;
        EXPECT_EQ(bugs->HasLiveBug(view), settles);
        // A miss starts the next roll at once.
        EXPECT_EQ(bugs->BugTimer(view) != nullptr, !settles);
    }
}

TEST_F(BugTest, TheRequiredTapsOnAFlyingBugRemoveIt) {
    Tree& tree = Species(0);
    auto copy = Grow(0, 0, tree);
    BoardView& board = StartedBoard();
    PlantTreeView& view = TreeView(board, 0, 0);
    const double fullIncome = view.Amount();
    Verdict(tree, copy->seed, true);
    Tap(view, 3);
    EXPECT_EQ(view.totalTapForBug, 0) << "taps while it flies in do not count";
    // Taps count once the bug is flying, so the test waits a little longer than the whole fly-in.
    test.StepSeconds(Bug::kFlyInSeconds + 0.1);
    ASSERT_EQ(bugs->LiveBug(view)->animState, Bug::BugAnimState::Flying);

    // Stops one tap short of the required number to show that the bug holds until the very last
    // tap.
    Tap(view, tuning->TotalTapRemoveBug() - 1);
    EXPECT_TRUE(copy->bug);
    Tap(view, 1);
    EXPECT_FALSE(copy->bug);
    EXPECT_FALSE(bugs->HasLiveBug(view));
    EXPECT_EQ(view.totalTapForBug, 0);
    EXPECT_EQ(TapBugEvents(), 1u);
    // Exact equality is intended: the cut must be lifted completely, with no remainder left in the
    // amount.
    EXPECT_EQ(view.Amount(), fullIncome);
    ASSERT_NE(bugs->BugTimer(view), nullptr) << "a fresh timer after the removal";
    EXPECT_EQ(OutOf(Bug::kPoolName), 1u) << "the dead bug still tumbles";
    // The flag clears at once, but the pooled object is returned after falling, lying and fading,
    // so the wait is the sum of the three plus a margin.
    test.StepSeconds(Bug::kFallSeconds + Bug::kLieSeconds + Bug::kFadeSeconds + 0.2);
    EXPECT_EQ(OutOf(Bug::kPoolName), 0u);
}

TEST_F(BugTest, AntiBugKillsEveryBugAfterItsTimeAndBringsStoredOnesBackAtItsEnd) {
    Tree& tree = Species(0);
    auto copy = Grow(0, 0, tree);
    auto second = Grow(0, 1, tree);
    BoardView& board = StartedBoard();
    Verdict(tree, copy->seed, true);
    // Both trees share species and generation, so the single verdict above put a bug on each.
    ASSERT_EQ(OutOf(Bug::kPoolName), 2u);
    GameSetting::antiBugActive = true;
    board.ActivateAntiBug();
    Tap(TreeView(board, 0, 0), 20);
    EXPECT_TRUE(copy->bug) << "taps never remove a bug under Anti Bug";
    // The bugs do not vanish at the call; the test lets just over a second go by before it expects
    // both flags cleared.
    test.StepSeconds(1.1);
    EXPECT_FALSE(copy->bug);
    EXPECT_FALSE(second->bug);
    EXPECT_FALSE(bugs->HasLiveBug(TreeView(board, 0, 0)));
    // Bugs that Anti Bug removes are not reported as tapped away.
    EXPECT_EQ(TapBugEvents(), 0u);

    Verdict(tree, copy->seed, true);
    EXPECT_FALSE(copy->bug) << "no new bugs while Anti Bug runs";
    // Flags the second tree alone, so the end of Anti Bug must bring back one bug in slot 1 and
    // none in slot 0.
    second->AddBug(true);
    GameSetting::antiBugActive = false;
    board.DeActivateAntiBug();
    EXPECT_TRUE(bugs->HasLiveBug(TreeView(board, 0, 1)));
    EXPECT_FALSE(bugs->HasLiveBug(TreeView(board, 0, 0)));
}

TEST_F(BugTest, BoxingATreeSendsItsBugAwayAtOnceLiveOrDying) {
    Tree& tree = Species(0);
    auto copy = Grow(0, 0, tree);
    auto second = Grow(0, 1, tree);
    BoardView& board = StartedBoard();
    Verdict(tree, copy->seed, true);
    test.StepSeconds(Bug::kFlyInSeconds + 0.1);
    // The taps clear this tree's flag, yet its bug stays out of the pool while it dies. That gives
    // one live and one dying bug, hence two out.
    Tap(TreeView(board, 0, 1), tuning->TotalTapRemoveBug());  // this one is dying now
    ASSERT_EQ(OutOf(Bug::kPoolName), 2u);

    TreeView(board, 0, 0).PushPlantTreeToBox();
    TreeView(board, 0, 1).PushPlantTreeToBox();
    // No step separates boxing from this check, so both bugs must return within the calls and may
    // not finish an animation first.
    EXPECT_EQ(OutOf(Bug::kPoolName), 0u);
    EXPECT_TRUE(copy->bug) << "the flag travels into the box with the tree";
    // Removing the bug by taps had started a fresh timer for this tree; boxing has to stop it as
    // well.
    EXPECT_EQ(bugs->BugTimer(TreeView(board, 0, 1)), nullptr);
}

}  // namespace
