#include "engine/app/ReplayRunner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/ReplayScript.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "tests/support/TestWorld.h"
#include "tests/support/UiDriver.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using testing_support::MakeRect;
using testing_support::TestWorld;

// A masked board (canvas y −500..500, from the screen's centre) of rows under a top bar, on a 540 × 960
// screen: row "0"'s slot spans 410..710, so its own centre lies under the bar and only 410..500 shows;
// row "1"'s slot lies wholly above the board's top edge.
struct ScrolledBoard {
    TestWorld test;
    int slotClicks = 0;
    int barClicks = 0;

    ScrolledBoard() {
        test.world().GetSystem<engine::Input>().SetScreenSize(540, 960);
        GameObject& canvas = testing_support::MakeRootCanvas(test);
        GameObject& board = MakeRect(canvas, "Board", {0, 0}, {1080, 1000});
        board.AddComponent<engine::RectMask>();
        auto& scroll = board.AddComponent<engine::ScrollRect>();
        GameObject& content = MakeRect(board, "Content", {0, 0}, {1080, 1000}, false);
        scroll.SetContent(static_cast<engine::RectTransform*>(&content.transform()));
        GameObject& row0 = MakeRect(content, "0", {0, 560}, {1080, 400}, false);
        Count(MakeRect(row0, "Slot0", {0, 0}, {250, 300}), slotClicks);
        GameObject& row1 = MakeRect(content, "1", {0, 900}, {1080, 400}, false);
        MakeRect(row1, "Slot0", {0, 0}, {250, 300});
        Count(MakeRect(canvas, "Bar", {0, 700}, {1080, 400}), barClicks);  // 500..900, on the board's top edge
    }

    static void Count(GameObject& object, int& clicks) {
        object.AddComponent<engine::Button>().onClick.AddSceneListener([&clicks] { ++clicks; });
    }

    int Play(const std::string& script) {
        engine::ReplayParseError error;
        auto steps = engine::ReplayScript::Parse(script, error);
        EXPECT_TRUE(steps.has_value()) << error.message;
        engine::ReplayRunner runner(test.world(), steps.value_or(std::vector<engine::ReplayStep>{}), nullptr);
        for (int frame = 0; frame < 30 && !runner.Finished() && runner.exitStatus() == 0; ++frame) {
            runner.BeforeFrame();
            test.Step();
        }
        return runner.exitStatus();
    }
};

// The slot's own centre (y 560) is under the bar; a finger taps the part that shows.
TEST(ReplayRunnerTest, ATapOnAPathLandsOnThePartOfTheObjectThatShowsInsideItsScrollView) {
    ScrolledBoard board;
    EXPECT_EQ(board.Play("tap Canvas/Board/Content/0/Slot0\nwait 0.1\n"), 0);
    EXPECT_EQ(board.slotClicks, 1);
    EXPECT_EQ(board.barClicks, 0);
}

TEST(ReplayRunnerTest, ATapOnAnObjectScrolledWhollyOutOfViewStopsTheRun) {
    ScrolledBoard board;
    EXPECT_EQ(board.Play("tap Canvas/Board/Content/1/Slot0\n"), 2);
    EXPECT_EQ(board.barClicks, 0);
}

}  // namespace
