// The real program from a fresh save, headless, under a replay: the tree tab offers the first
// species, its plant button closes the tab and offers the empty slots, a tapped slot takes the tree,
// its countdown runs out, and taps on the grown tree earn coins; once the guided run's gift is
// collected the tab's row offers the upgrade in place of the plant button.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "tests/support/ProgramRun.h"

namespace {

namespace fs = std::filesystem;

// Pixels (sampled every 2) that differ inside a box given in fractions of the screen, top-left origin.
int DifferingIn(const engine::Bitmap& a, const engine::Bitmap& b, float left, float top, float right, float bottom) {
    int differing = 0;
    for (int y = static_cast<int>(top * static_cast<float>(a.height)); y < static_cast<int>(bottom * static_cast<float>(a.height)); y += 2) {
        for (int x = static_cast<int>(left * static_cast<float>(a.width)); x < static_cast<int>(right * static_cast<float>(a.width)); x += 2) {
            differing += a.Get(x, y) == b.Get(x, y) ? 0 : 1;
        }
    }
    return differing;
}

TEST(PlantFirstTreeProgramTest, TheFirstTreeIsPlantedFromTheTabIntoAnOfferedSlotGrowsAndEarns) {
    const char* binDir = std::getenv("GROVE_TEST_BIN_DIR");
    ASSERT_NE(binDir, nullptr);
    const fs::path folder = fs::temp_directory_path() / ("grove-plant-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    auto shot = [&](const char* name) { return (folder / name).string(); };
    // The first slot of the lowest row sits at canvas (135, 560) (1080 x 1920, from the bottom-left).
    std::ofstream(folder / "play.replay") << "wait 4\n"
                                          << "tap Canvas/PlayButton\n"
                                          << "wait 6\n"
                                          << "tap-at 540 960\n"  // the guided run's welcome
                                          << "wait 1\n"
                                          << "screenshot " << shot("board.png") << "\n"
                                          << "tap Canvas/Hud/TabBar/TreeButton\n"
                                          << "wait 1\n"
                                          << "screenshot " << shot("tab.png") << "\n"
                                          << "tap Canvas/Hud/TabBar/Container/TreePanel/Frame/Content/TreeList/Rows/TreeViewItem/PlantButton\n"
                                          << "wait 1\n"
                                          << "screenshot " << shot("offered.png") << "\n"
                                          << "tap-at 135 560\n"
                                          << "wait 1\n"
                                          << "screenshot " << shot("planting.png") << "\n"
                                          // the countdown runs on the wall clock, which a headless run outpaces
                                          << "clock +10\n"
                                          << "wait 5\n"
                                          << "screenshot " << shot("grown.png") << "\n"
                                          << "tap-at 135 600\nwait 0.2\ntap-at 135 600\nwait 0.2\ntap-at 135 600\nwait 0.2\n"
                                          << "tap-at 135 600\nwait 0.2\ntap-at 135 600\nwait 1\n"
                                          << "tap Canvas/Tutorial/TapToContinueAfterGetMoreTokens/Reward/Frame/CollectButton\n"
                                          << "wait 3\n"
                                          << "tap Canvas/Hud/TabBar/TreeButton\n"
                                          << "wait 1\n"
                                          << "screenshot " << shot("tab-after.png") << "\n"
                                          << "wait 0.1\n"
                                          << "quit\n";
    const int status = testing_support::RunProgram({std::string(binDir) + "/grove", "--headless", "--script", (folder / "play.replay").string(),
                                   "--data-dir", (folder / "data").string(), "--seed", "1"}).status;
    ASSERT_EQ(status, 0) << "a path the replay did not find stops the run with status 2";

    std::vector<engine::Bitmap> images;
    for (const char* name : {"board.png", "tab.png", "offered.png", "planting.png", "grown.png", "tab-after.png"}) {
        auto image = engine::Renderer::LoadPng(shot(name));
        ASSERT_TRUE(image) << name;
        images.push_back(std::move(*image));
    }
    const engine::Bitmap& board = images[0];
    const engine::Bitmap& tab = images[1];
    const engine::Bitmap& offered = images[2];
    const engine::Bitmap& planting = images[3];
    const engine::Bitmap& grown = images[4];
    const engine::Bitmap& tabAfter = images[5];
    // The first slot (lower left of the board) and the first row's action button (right of the list).
    const float slot[] = {0.02f, 0.62f, 0.24f, 0.78f};
    const float action[] = {0.64f, 0.37f, 0.93f, 0.46f};
    auto inSlot = [&](const engine::Bitmap& a, const engine::Bitmap& b) { return DifferingIn(a, b, slot[0], slot[1], slot[2], slot[3]); };
    EXPECT_GT(DifferingIn(board, tab, 0.1f, 0.4f, 0.9f, 0.8f), 1000) << "the tab shows its rows";
    EXPECT_GT(inSlot(board, offered), 100) << "the empty slot is offered";
    EXPECT_GT(inSlot(offered, planting), 100) << "the slot took the tree and counts down";
    EXPECT_GT(inSlot(planting, grown), 100) << "the countdown ended and the tree stands";
    EXPECT_GT(DifferingIn(tab, tabAfter, action[0], action[1], action[2], action[3]), 100)
        << "the planted species' row offers its upgrade";
    fs::remove_all(folder);
}

}  // namespace
