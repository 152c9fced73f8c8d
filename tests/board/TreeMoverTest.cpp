// Moving trees: every way a drag can end leaves each tree in exactly one place (a slot or the box),
// the board model, the views and the save agreeing; what is and is not a swap target; the
// auto-scroll's limit on a short board.

#include "board/PlantTreeMover.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/app/WindowLoop.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "tests/board/TreeMoverFixture.h"

namespace {

using tree_mover_test::kFinger;
using tree_mover_test::TreeMoverTest;

// One way a drag can end. PointerEndings starts the board, turns the moving mode on, runs play,
// and then compares the settled board with row and box. play gets the fixture by reference, so a
// case can reach the board, the box, the input and the World.
struct Ending {
    const char* name;
    std::function<void(TreeMoverTest&)> play;
    std::vector<int> row;  // the species in slots 0..3 afterwards (-1: empty)
    std::vector<int> box;  // the species in the box, newest first
};

// Every case starts from species 0, 1 and 2 in slots 0 to 2, with slot 3 empty, and drags the tree
// of slot 0. A case that expects {0, 1, 2, -1} therefore expects nothing to have moved in the end.
const Ending kEndings[] = {
    {"released over another tree: the two swap",
     [](TreeMoverTest& t) {
         t.PressAndMove(0, {t.SlotPoint(1)});
         t.Release(t.SlotPoint(1));
     },
     {1, 0, 2, -1}, {}},
    {"dragged over two trees in turn: each shifts into the free place",
     [](TreeMoverTest& t) {
         // Over slot 1, tree 1 shifts into slot 0 and slot 1 becomes the free place. Over slot 2,
         // tree 2 shifts into slot 1 and slot 2 becomes free. The release drops tree 0 there,
         // giving {1, 2, 0, -1}.
         t.PressAndMove(0, {t.SlotPoint(1), t.SlotPoint(2)});
         t.Release(t.SlotPoint(2));
     },
     {1, 2, 0, -1}, {}},
    {"released over an empty slot with nothing moved: back to its own slot",
     [](TreeMoverTest& t) {
         // The path dips below the row and comes up under slot 3, because a straight line would
         // cross slots 1 and 2 and swap their trees on the way.
         t.PressAndMove(0, {t.BelowRow(), {t.SlotPoint(3).x, t.BelowRow().y}, t.SlotPoint(3)});
         t.Release(t.SlotPoint(3));
     },
     {0, 1, 2, -1}, {}},
    {"released off the screen after a swap: into the free place",
     [](TreeMoverTest& t) {
         // After the swap the free place is slot 1, not the slot the drag began in, so tree 0 must
         // land in slot 1 although the release point is over no slot at all.
         t.PressAndMove(0, {t.SlotPoint(1), {-40.0f, 3000.0f}});
         t.Release({-40.0f, 3000.0f});
     },
     {1, 0, 2, -1}, {}},
    {"released over the box: its slot is left empty",
     [](TreeMoverTest& t) {
         t.PressAndMove(0, {t.BelowRow(), t.BoxPoint()});
         t.Release(t.BoxPoint());
     },
     {-1, 1, 2, -1}, {0}},
    {"a swap, then the box: the free place is left empty",
     [](TreeMoverTest& t) {
         // The swap puts tree 1 into slot 0 and leaves slot 1 free. Boxing tree 0 then empties
         // slot 1, not slot 0.
         t.PressAndMove(0, {t.SlotPoint(1), {t.SlotPoint(1).x, t.SlotPoint(1).y - 200.0f}, t.BoxPoint()});
         t.Release(t.BoxPoint());
     },
     {1, -1, 2, -1}, {0}},
    {"the game pauses while the tree hovers the box: dropped, not boxed, and the release boxes nothing",
     [](TreeMoverTest& t) {
         t.PressAndMove(0, {t.BelowRow(), t.BoxPoint()});
         // This shows that the drag had really reached the box before the pause; without it the
         // case could pass with a tree that was simply dropped on the way.
         ASSERT_TRUE(t.box->Showing());
         t.board->ApplyDataWhenPause();  // what the bootstrap does first on a pause
         t.Step();
         t.Release(t.BoxPoint());
     },
     {0, 1, 2, -1}, {}},
    {"a second finger comes and goes mid-drag: ignored",
     [](TreeMoverTest& t) {
         // The second finger goes down on slot 2. If the drag followed it, tree 2 would shift as
         // well and the row would no longer be a plain swap of slots 0 and 1.
         t.PressAndMove(0, {t.SlotPoint(1)});
         const engine::Vector2 other = t.SlotPoint(2);
         t.Input().PointerDown(kFinger + 1, other.x, other.y);
         t.Step();
         t.Input().PointerUp(kFinger + 1, other.x, other.y);
         t.Step();
         t.Release(t.SlotPoint(1));
     },
     {1, 0, 2, -1}, {}},
    {"the mode ends mid-drag: the tree is dropped into the free place",
     [](TreeMoverTest& t) {
         t.PressAndMove(0, {t.SlotPoint(1)});
         // The mode goes off while the finger is still down, so the release further on arrives
         // with no drag to end and must not change the row again.
         t.mover->Deactivate();
         t.Step();
         t.Release(t.SlotPoint(1));
     },
     {1, 0, 2, -1}, {}},
    {"the window loses focus mid-drag: the mouse is released where it was",
     [](TreeMoverTest& t) {
         // These events go through ApplyWindowEvent instead of the fixture's pointer calls,
         // because losing the focus is a window event. Each one gets a frame of its own.
         auto mouse = [&t](engine::WindowEvent::Type type, engine::Vector2 at) {
             engine::WindowEvent event;
             event.type = type;
             event.button = 1;
             event.screen = at;
             engine::ApplyWindowEvent(t.World(), event);
             t.Step();
         };
         const engine::Vector2 from = t.SlotPoint(0);
         const engine::Vector2 to = t.SlotPoint(1);
         mouse(engine::WindowEvent::Type::MouseDown, from);
         // Four moves, at a quarter, half, three quarters and the whole of the way, so the drag
         // travels to slot 1 in steps instead of jumping.
         for (int i = 1; i <= 4; ++i) mouse(engine::WindowEvent::Type::MouseMove, from + (to - from) * (static_cast<float>(i) / 4.0f));
         // The event carries no position. The tree must still land in slot 1, so the release has
         // to use the last place the mouse was seen.
         mouse(engine::WindowEvent::Type::FocusLost, {});
     },
     {1, 0, 2, -1}, {}},
    {"the press is let go without a release (input taken away): the tree is dropped",
     [](TreeMoverTest& t) {
         t.PressAndMove(0, {t.SlotPoint(1)});
         auto& events = t.World().GetSystem<engine::EventSystem>();
         // With the event system off for two frames the press ends with no release event. The
         // release after it is switched on again finds no drag and must leave the row alone.
         events.SetEnabled(false);
         t.Step(2);
         events.SetEnabled(true);
         t.Release(t.SlotPoint(1));
     },
     {1, 0, 2, -1}, {}},
};

class PointerEndings : public TreeMoverTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(PointerEndings, EveryTreeEndsInExactlyOnePlaceAndTheSaveAgrees) {
    Start();
    mover->Activate();
    GetParam().play(*this);
    // The drop is animated, so the checks wait for its full length plus a tenth of a second;
    // earlier the views could still be moving.
    test.StepSeconds(PlantTreeView::kDropSeconds + 0.1);

    std::vector<std::string> row;
    for (int species : GetParam().row) row.push_back(species < 0 ? "" : Key(species));
    std::vector<std::string> boxed;
    for (int species : GetParam().box) boxed.push_back(Key(species));
    EXPECT_EQ(ModelRow(), row);
    EXPECT_EQ(ViewRow(), row) << "each slot view draws the tree its model slot holds";
    EXPECT_EQ(BoxKeys(), boxed);
    EXPECT_FALSE(mover->IsDragging());
    EXPECT_FALSE(box->Showing());
    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_FALSE(View(slot).animating);
        EXPECT_FALSE(View(slot).moving);
        EXPECT_EQ(View(slot).transform().localPosition(), (engine::Vector3{})) << "slot " << slot << " sits in place";
    }
    // The saved count of each species has to be exactly one, wherever it stands. Comparing whole
    // maps catches a lost tree, a doubled one and an unexpected key alike.
    const std::map<std::string, int> once{{Key(0), 1}, {Key(1), 1}, {Key(2), 1}};
    EXPECT_EQ(SavedCounts(), once);

    // The mode still works (on again if the case ended it): the next drag swaps the trees of slots 1 and 2 (whatever stands there).
    mover->Activate();
    const std::string inOne = ModelRow()[1];
    const std::string inTwo = ModelRow()[2];
    // Slot 2 holds a tree in every expected row above, so this drag has something to pick up after
    // any case.
    PressAndMove(2, {SlotPoint(1)});
    Release(SlotPoint(1));
    test.StepSeconds(PlantTreeView::kDropSeconds + 0.1);
    // Slot 1 is empty after the case that swaps and then boxes. The dragged tree then has no
    // partner to swap with, so just the saved counts are checked.
    if (!inOne.empty()) {
        EXPECT_EQ(ModelRow()[1], inTwo);
        EXPECT_EQ(ModelRow()[2], inOne);
    }
    EXPECT_EQ(SavedCounts(), once);
}

// Test names may not contain spaces or punctuation, so the index stands in for the sentence in
// name. Reordering the table therefore renames the tests.
INSTANTIATE_TEST_SUITE_P(TreeMover, PointerEndings, ::testing::ValuesIn(kEndings),
                         [](const ::testing::TestParamInfo<Ending>& param) { return "Case" + std::to_string(param.index); });

TEST_F(TreeMoverTest, PlantingTreesTreesInLockedRowsAndEmptySlotsAreNoTargets) {
    for (int slot = 0; slot < 2; ++slot) trees.push_back(Grow(0, slot, Species(static_cast<size_t>(slot))));
    Seedling(0, 2, Species(2));
    Grow(2, 0, Species(3));  // row 2 is locked
    board = &MakeBoard();
    {
        const engine::World::BuildScope building(test.world());
        mover = &canvas->AddComponent<PlantTreeMover>();
        mover->raycaster = *canvas;
    }
    test.Step();
    mover->Activate();
    const engine::Vector2 locked = ScreenOf(board->boardViewItems[2]->itemSlotsView[0]->gameObject());
    // The path skips slot 1, which holds a grown tree and would swap. It then visits the planting
    // tree in slot 2, the empty slot 3 and the tree in the locked row, and is released over that
    // last one.
    PressAndMove(0, {BelowRow(), {SlotPoint(2).x, BelowRow().y}, SlotPoint(2), SlotPoint(3), locked});
    Release(locked);
    test.StepSeconds(PlantTreeView::kDropSeconds + 0.1);
    EXPECT_EQ(ModelRow(), (std::vector<std::string>{Key(0), Key(1), Key(2), ""}));
    EXPECT_EQ(Row(2).Slots()[0].GetPlantTree()->tree, &Species(3));
}

TEST_F(TreeMoverTest, OnAShortBoardTheAutoScrollStopsOncePastHalfWay) {
    Start();
    mover->Activate();
    engine::ScrollRect& scroll = *board->mScrollRect.Get();
    // The scroll limit under test applies to a short board, so the test stops here if the fixture
    // ever builds a longer one.
    ASSERT_LT(board->BoardCount(), 10);
    ASSERT_NEAR(scroll.verticalNormalizedPosition(), 0.0f, 1e-4f);
    // The finger rests 20 pixels from the top edge of the screen, and the scrolling has to come
    // from holding it there, as no further move is sent.
    const engine::Vector2 top = {SlotPoint(0).x, static_cast<float>(engine::Camera::kHeadlessHeight) - 20.0f};
    PressAndMove(0, {top});
    test.StepSeconds(2.0);
    const float stopped = scroll.verticalNormalizedPosition();
    EXPECT_GT(stopped, 0.5f);
    EXPECT_LT(stopped, 0.6f) << "one frame's step past the limit at most";
    test.StepSeconds(1.0);
    // The finger is still held at the edge for this extra second, so an exactly equal position
    // means the scroll has stopped and is not just slowing down.
    EXPECT_EQ(scroll.verticalNormalizedPosition(), stopped);
    // The tree stays under the finger while the board slides.
    const engine::Vector2 drawn = ScreenOf(View(0).gameObject());
    EXPECT_NEAR(drawn.y, top.y, 2.0f);
    Release(top);
    test.StepSeconds(PlantTreeView::kDropSeconds + 0.1);
    EXPECT_EQ(ModelRow()[0], Key(0));
}

}  // namespace
