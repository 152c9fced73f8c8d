// Moving trees in the real game scene: a tree planted from the tab and grown; a long press on it
// opens the tree tab and then brings its row into view; in move-trees mode a drag onto the box
// button boxes it, the box panel puts it back, and leaving the mode switches the mover off.

#include <gtest/gtest.h>

#include "board/BoardItemView.h"
#include "board/BoardView.h"
#include "board/BoxTreeManager.h"
#include "board/BoxTreeUIManager.h"
#include "board/PlantTreeMover.h"
#include "board/PlantTreeView.h"
#include "board/Tree.h"
#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "framework/GameSetting.h"
#include "shell/Tab.h"
#include "tests/scenarios/GameSceneLaunch.h"
#include "tests/support/TestWorld.h"
#include "tests/support/UiDriver.h"

namespace {

using testing_support::Tap;

// Moves a finger by hand where a plain tap is not enough: one test holds it still for a long
// press, the other drags a tree onto the box button. The press, the moves and the release must all
// carry this one id to count as a single gesture. Both tests start from PlantAndGrow, which leaves
// a grown tree in row 1, slot 0, and step the world between input events so that each is handled.
constexpr int kFinger = 5;

class TreeMoverScenarioTest : public ::testing::Test {
public:
    void SetUp() override {
        for (const char* key : {GameSetting::Tutorial_Done_Key, "Tree_Button_Show_Key", "Top_Banner_Button_Show_Key"}) {
            test.prefs().SetInt(key, 1);
        }
        // The balance is stored as text, and written before the launch so that the game scene
        // starts with enough money to plant.
        test.prefs().SetString(GameSetting::Key_Money, "100000000");
        testing_support::LaunchIntoGameScene(test, 15.0);
        test.StepSeconds(0.5);
    }
    // The first species planted in row 1, slot 0, and grown.
    PlantTreeView& PlantAndGrow() {
        // EXPECT is used throughout because ASSERT returns without a value, which does not compile
        // in a function that returns a reference.
        EXPECT_TRUE(Tap(test, "Canvas/Hud/TabBar/TreeButton"));
        test.StepSeconds(1.0);
        EXPECT_TRUE(Tap(test, "Canvas/Hud/TabBar/Container/TreePanel/Frame/Content/TreeList/Rows/TreeViewItem/PlantButton"));
        test.StepSeconds(0.5);
        EXPECT_TRUE(Tap(test, "Canvas/Board/Content/1/Slot0/PlantButton"));
        test.StepSeconds(0.5);
        // Growing follows the clock, not the stepped time. The jump of 100000 s, almost 28 hours,
        // ends the countdown, and the step after it lets the view notice.
        test.AdvanceClock(100000);
        test.StepSeconds(1.0);
        PlantTreeView* view = test.Find("Canvas/Board/Content/1/Slot0/Tree")->GetComponent<PlantTreeView>();
        EXPECT_TRUE(view->IsGrown());
        return *view;
    }
    engine::Input& Input() { return test.world().GetSystem<engine::Input>(); }

    testing_support::TestWorld test;
};

TEST_F(TreeMoverScenarioTest, ALongPressOpensTheTreeTabAndThenFocusesTheTreesRow) {
    PlantTreeView& tree = PlantAndGrow();
    Tab& tab = *Tab::instance.Get();
    // Planting has closed the tab again; without this check the open tab found below might not be
    // the work of the long press.
    ASSERT_EQ(tab.tabState, Tab::TabState::Hide);
    const engine::Vector2 at = testing_support::ScreenCentreOf(test, tree.gameObject());
    Input().PointerDown(kFinger, at.x, at.y);
    test.StepSeconds(3.4);
    EXPECT_EQ(tab.tabState, Tab::TabState::Tree) << "the species' tab opened";
    // The finger is still down here, 3.9 s in all by the end of this step: the tab opens first,
    // and the row comes into focus only after that.
    test.StepSeconds(0.5);
    BoardView& board = *BoardView::instance.Get();
    EXPECT_TRUE(board.currentItemForcus.Is(static_cast<engine::RectTransform*>(&tree.rowView->transform())));
    Input().PointerUp(kFinger, at.x, at.y);
    test.Step();
}

TEST_F(TreeMoverScenarioTest, ATreeGoesIntoTheBoxAndComesBackOutOfIt) {
    PlantTreeView& tree = PlantAndGrow();
    // Remembered now because the slot gives up its tree on the way into the box; the same species
    // is looked for in the box and in the new slot.
    const ::Tree* species = tree.PlantedTree()->tree;
    ASSERT_TRUE(Tap(test, "Canvas/Hud/TopBanner/MoveTreeButton"));
    test.StepSeconds(1.5);
    PlantTreeMover& mover = *PlantTreeMover::Instance.Get();
    ASSERT_TRUE(mover.isMover);

    // Drag the tree down onto the box button, clear of the other slots.
    const engine::Vector2 from = testing_support::ScreenCentreOf(test, tree.gameObject());
    const engine::Vector2 box = testing_support::ScreenCentreOf(test, *test.Find("Canvas/Hud/BoxTreeButton"));
    Input().PointerDown(kFinger, from.x, from.y);
    test.Step();
    // The corner of an L-shaped path: straight down from the tree to the button's height, then
    // sideways along it.
    const engine::Vector2 below{from.x, box.y};
    for (int i = 1; i <= 6; ++i) {
        // Six equal parts, so i = 3 is halfway and i = 6 lands exactly on the corner. The x term
        // is zero, as below.x equals from.x.
        Input().PointerMove(kFinger, from.x + (below.x - from.x) * static_cast<float>(i) / 6, from.y + (below.y - from.y) * static_cast<float>(i) / 6);
        test.Step();
    }
    for (int i = 1; i <= 6; ++i) {
        Input().PointerMove(kFinger, below.x + (box.x - below.x) * static_cast<float>(i) / 6, box.y);
        test.Step();
    }
    Input().PointerUp(kFinger, box.x, box.y);
    test.StepSeconds(1.0);
    // The view stays in its slot when its tree leaves, so the reference is still good and simply
    // reports no species.
    EXPECT_FALSE(tree.HoldsSpecies());
    ASSERT_EQ(BoxTreeManager::Instance()->PlanttreeItems().size(), 1u);
    EXPECT_EQ(BoxTreeManager::Instance()->PlanttreeItems().front()->tree, species);

    ASSERT_TRUE(Tap(test, "Canvas/Hud/BoxTreeButton"));
    test.StepSeconds(0.5);
    ASSERT_TRUE(BoxTreeUIManager::instance->IsOpen());
    ASSERT_TRUE(Tap(test, "Canvas/Hud/BoxTreePanel/Body/Frame/List/Rows/BoxTreeItemView/Body/PlaceButton"));
    test.StepSeconds(0.5);
    // A different slot from the first one, so finding the tree there shows it was really placed
    // and not just left behind.
    ASSERT_TRUE(Tap(test, "Canvas/Board/Content/1/Slot2/PlantButton"));
    test.StepSeconds(0.5);
    PlantTreeView& placed = *test.Find("Canvas/Board/Content/1/Slot2/Tree")->GetComponent<PlantTreeView>();
    // The clock has not been advanced since boxing, so the tree must have kept its growth in the
    // box.
    EXPECT_TRUE(placed.IsGrown());
    EXPECT_EQ(placed.PlantedTree()->tree, species);
    EXPECT_TRUE(BoxTreeManager::Instance()->PlanttreeItems().empty());

    ASSERT_TRUE(Tap(test, "Canvas/Hud/DoneButton"));
    test.StepSeconds(1.5);
    EXPECT_FALSE(mover.isMover);
}

}  // namespace
