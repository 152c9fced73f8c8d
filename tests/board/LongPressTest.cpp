// The long press on a grown tree: nothing shows for a short touch; a hold fills the timer, opens the
// species' row and then focuses the board on the tree's row; lifting during the fill cancels both.

#include "board/LongPress.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/board/TreeMoverFixture.h"

namespace {

using tree_mover_test::kFinger;
using tree_mover_test::TreeMoverTest;

// Starts the board in the constructor and records the key of each species whose row the long press
// asks to open, so the tests can check both whether and how often it happened.
class LongPressTest : public TreeMoverTest {
public:
    LongPressTest() {
        Start();
        highlightHook = TreeManager::collaborators.HighLightTree.Register([this](const std::string& key) { highlighted.push_back(key); });
    }
    // Leaves the finger down on slot 1 when it returns, so more time can be stepped before Lift
    // ends the touch at the same point.
    void Hold(double seconds) {
        const engine::Vector2 at = SlotPoint(1);
        Input().PointerDown(kFinger, at.x, at.y);
        test.StepSeconds(seconds);
    }
    void Lift() {
        const engine::Vector2 at = SlotPoint(1);
        Input().PointerUp(kFinger, at.x, at.y);
        test.Step();
    }
    bool Focused() const { return board->currentItemForcus.Get() != nullptr; }

    std::vector<std::string> highlighted;
    // Declared after the vector, so it is destroyed first: the hook ends before the list its
    // handler writes to is gone.
    HookRegistration highlightHook;
};

TEST_F(LongPressTest, LiftingBeforeTheHoldTimeShowsNothing) {
    Hold(0.15);
    // The press is noted at once, while the fill stays hidden until the hold time, which lies
    // between this 0.15 s and the 0.3 s of the next test.
    EXPECT_TRUE(press->isShow);
    Lift();
    EXPECT_FALSE(press->isShow);
    test.StepSeconds(4.0);
    EXPECT_FALSE(press->container->activeSelf());
    EXPECT_TRUE(highlighted.empty());
    EXPECT_FALSE(Focused());
}

TEST_F(LongPressTest, AFullHoldOpensTheSpeciesRowAndThenFocusesTheTreesRow) {
    Hold(0.3);
    ASSERT_TRUE(press->container->activeSelf()) << "the fill shows once the hold time has passed";
    const engine::Vector3 fillAt = press->container->transform().position();
    const engine::Vector3 finger = View(1).transform().position();
    EXPECT_NEAR(fillAt.x, finger.x + press->offsetX, 0.05f);
    EXPECT_NEAR(fillAt.y, finger.y + press->offsetY, 0.05f);
    // Together with the 0.3 s already held this brackets the end of the fill: nothing at 3.05 s,
    // the row opened by 3.3 s.
    test.StepSeconds(2.75);  // 3.05 s in
    EXPECT_TRUE(highlighted.empty());
    test.StepSeconds(0.25);  // 3.3 s in
    // Comparing the whole list also proves that the row was asked for just once.
    EXPECT_EQ(highlighted, (std::vector<std::string>{Key(1)}));
    EXPECT_FALSE(press->container->activeSelf()) << "the full timer hides itself";
    EXPECT_FALSE(Focused());
    test.StepSeconds(0.5);
    EXPECT_TRUE(Focused());
    EXPECT_TRUE(board->currentItemForcus.Is(static_cast<engine::RectTransform*>(&board->boardViewItems[0]->transform())));
    Lift();
    EXPECT_FALSE(press->isShow) << "a new long press needs a new touch";
}

TEST_F(LongPressTest, LiftingDuringTheFillCancelsTheHighlightAndTheFocus) {
    Hold(1.5);
    ASSERT_TRUE(press->container->activeSelf());
    Lift();
    EXPECT_FALSE(press->container->activeSelf());
    // Long enough to pass the end of a full hold, so a timer that was still running would show
    // itself here.
    test.StepSeconds(4.0);
    EXPECT_TRUE(highlighted.empty());
    EXPECT_FALSE(Focused());
}

TEST_F(LongPressTest, NoLongPressInMoveTreesMode) {
    mover->Activate();
    // Longer than the 3.3 s by which an ordinary hold has opened the row.
    Hold(3.5);
    EXPECT_FALSE(press->isShow);
    Lift();
    EXPECT_TRUE(highlighted.empty());
}

}  // namespace
