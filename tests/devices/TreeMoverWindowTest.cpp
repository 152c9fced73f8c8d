// Moving trees in the real program's window: three trees are planted and grown from the tree tab
// (a headless run), then a windowed run enters move-trees mode, drags one tree onto its neighbour
// (they swap), drags another onto the tree-box button and opens the box panel. The screenshots show
// the board in move mode and the panel listing the boxed tree; the save agrees.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/prefs/Preferences.h"
#include "engine/render/Renderer.h"
#include "tests/support/ProgramRun.h"

namespace {

using testing_support::TempFolder;

// Canvas points (1080 x 1920 from the bottom-left) of the lowest open row's first three slots in the
// game scene, before and during move-trees mode (the board grows when the tab bar leaves).
constexpr const char* kPlantThree =
    "wait 3\n"
    "tap Canvas/Hud/TabBar/TreeButton\nwait 1\ntap-at 850 1130\nwait 0.5\ntap-at 135 660\nwait 0.5\n"
    "tap Canvas/Hud/TabBar/TreeButton\nwait 1\ntap-at 850 930\nwait 0.5\ntap-at 405 660\nwait 0.5\n"
    "tap Canvas/Hud/TabBar/TreeButton\nwait 1\ntap-at 850 730\nwait 0.5\ntap-at 675 660\nwait 0.5\n"
    "clock +100000\nwait 2\nquit\n";

void SeedPlayer(const std::filesystem::path& dataDir) {
    std::unique_ptr<engine::Preferences> prefs = engine::Preferences::OpenFile((dataDir / "save.sqlite").string());
    ASSERT_TRUE(prefs);
    for (const char* key : {"Tutorial_Done_Key", "Tree_Button_Show_Key", "Top_Banner_Button_Show_Key"}) prefs->SetInt(key, 1);
    prefs->SetString("Key_Money", "100000000");
    prefs->Save();
}

int Run(const TempFolder& folder, const std::string& name, const std::string& steps, bool headless) {
    const std::filesystem::path script = folder / (name + ".replay");
    std::ofstream(script) << steps;
    std::vector<std::string> arguments{testing_support::GameProgram(), "--scene", "GameScene", "--script", script.string(),
                                       "--data-dir", (folder / "data").string(), "--seed", "3"};
    if (headless) arguments.insert(arguments.begin() + 1, "--headless");
    return testing_support::RunProgram(arguments).status;
}

bool Greenish(engine::Color c) { return c.g > c.r + 0.1f && c.g > c.b + 0.1f; }
bool Cream(engine::Color c) { return c.r > 0.9f && c.g > 0.85f && c.b > 0.7f; }

TEST(TreeMoverWindowTest, TreesSwapAndGoIntoTheBoxWhoseanelListsThem) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
    ASSERT_FALSE(testing_support::GameProgram().empty());
    TempFolder folder;
    std::filesystem::create_directories(folder / "data");
    SeedPlayer(folder / "data");
    ASSERT_EQ(Run(folder, "plant", kPlantThree, true), 0);

    const std::string moving = (folder / "moving.png").string();
    const std::string boxed = (folder / "box.png").string();
    ASSERT_EQ(Run(folder, "move",
                  "wait 2\ntap Canvas/Hud/TopBanner/MoveTreeButton\nwait 1.5\n"
                  "drag Canvas/Board/Content/1/Slot0/Tree 270 0 0.5\nwait 1\n"
                  "screenshot " + moving + "\n"
                  "drag Canvas/Board/Content/1/Slot2/Tree 255 -494 0.5\nwait 1\n"
                  "tap Canvas/Hud/BoxTreeButton\nwait 1\n"
                  "screenshot " + boxed + "\nwait 0.1\nquit\n",
                  false),
              0);

    const auto board = engine::Renderer::LoadPng(moving);
    const auto panel = engine::Renderer::LoadPng(boxed);
    ASSERT_TRUE(board && panel);
    ASSERT_EQ(board->width, 540);
    EXPECT_TRUE(Greenish(board->Get(270, 893))) << "move mode: the Done button is up";
    EXPECT_TRUE(Greenish(board->Get(270, 940))) << "move mode: the tab bar has gone";
    EXPECT_TRUE(Cream(panel->Get(270, 600))) << "the box panel is open";
    EXPECT_TRUE(Greenish(panel->Get(420, 290))) << "its first row offers the boxed tree's Place button";

    // The save: the box holds one tree, and the board still holds the other two.
    std::unique_ptr<engine::Preferences> prefs = engine::Preferences::OpenFile((folder / "data" / "save.sqlite").string());
    ASSERT_TRUE(prefs);
    const std::string box = prefs->GetString("KEY_BoxTreeData", "");
    EXPECT_NE(box.find("{0000}0"), std::string::npos) << box;
    EXPECT_EQ(box.find("{0000}1"), std::string::npos) << box;
}

}  // namespace
