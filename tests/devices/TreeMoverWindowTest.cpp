// Moving trees in the real program's window: three trees are planted and grown from the tree tab
// (a headless run), then a windowed run enters move-trees mode, drags one tree onto its neighbour
// (they swap), drags another onto the tree-box button and opens the box panel. The screenshots show
// the board in move mode and the panel listing the boxed tree; the save agrees.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/prefs/Preferences.h"
#include "engine/render/Renderer.h"
#include "tests/support/ProgramRun.h"

namespace {

using testing_support::TempFolder;

// Three species planted in the first three slots of row 1 of the game scene (the tab's rows' plant
// buttons are canvas points, 1080 x 1920 from the bottom-left).
constexpr const char* kPlantThree =
    "wait 3\n"
    "tap Canvas/Hud/TabBar/TreeButton\nwait 1\ntap-at 850 1130\nwait 0.5\ntap Canvas/Board/Content/1/Slot0/PlantButton\nwait 0.5\n"
    "tap Canvas/Hud/TabBar/TreeButton\nwait 1\ntap-at 850 930\nwait 0.5\ntap Canvas/Board/Content/1/Slot1/PlantButton\nwait 0.5\n"
    "tap Canvas/Hud/TabBar/TreeButton\nwait 1\ntap-at 850 730\nwait 0.5\ntap Canvas/Board/Content/1/Slot2/PlantButton\nwait 0.5\n"
    "clock +100000\nwait 2\nquit\n";

void SeedPlayer(const std::filesystem::path& dataDir) {
    std::unique_ptr<engine::Preferences> prefs = engine::Preferences::OpenFile((dataDir / "save.sqlite").string());
    ASSERT_TRUE(prefs);
    for (const char* key : {"Tutorial_Done_Key", "Tree_Button_Show_Key", "Top_Banner_Button_Show_Key"}) prefs->SetInt(key, 1);
    prefs->SetString("Key_Money", "100000000");
    prefs->Save();
}

int RunGame(const TempFolder& folder, const std::string& name, const std::string& steps, bool headless) {
    const std::filesystem::path script = folder / (name + ".replay");
    std::ofstream(script) << steps;
    std::vector<std::string> arguments{testing_support::GameProgram(), "--scene", "GameScene", "--script", script.string(),
                                       "--data-dir", (folder / "data").string(), "--seed", "3"};
    if (headless) arguments.insert(arguments.begin() + 1, "--headless");
    return testing_support::RunProgram(arguments).status;
}

// The species key in each of the first three slots of row 1 of the saved board ("" when empty), then
// the saved box's text.
struct Saved {
    std::vector<std::string> slots;
    std::string box;
};

Saved ReadSave(const std::filesystem::path& dataDir) {
    std::unique_ptr<engine::Preferences> prefs = engine::Preferences::OpenFile((dataDir / "save.sqlite").string());
    Saved saved;
    if (!prefs) return saved;
    const nlohmann::json board = nlohmann::json::parse(prefs->GetString("KEY_BoardData", "{}"), nullptr, false);
    for (const char* slot : {"0", "1", "2"}) {
        std::string key;
        if (board.is_object() && board.contains("1")) {
            const nlohmann::json& trees = board["1"]["slots"][slot]["plantTree"];
            if (trees.is_object() && !trees.empty()) key = trees.begin().key();
        }
        saved.slots.push_back(key);
    }
    saved.box = prefs->GetString("KEY_BoxTreeData", "");
    return saved;
}

bool Amber(engine::Color c) { return c.r > 0.8f && c.g > 0.5f && c.b < 0.4f; }
bool Greenish(engine::Color c) { return c.g > c.r + 0.1f && c.g > c.b + 0.1f; }
bool Cream(engine::Color c) { return c.r > 0.9f && c.g > 0.85f && c.b > 0.7f; }

TEST(TreeMoverWindowTest, TreesSwapAndGoIntoTheBoxWhosePanelListsThem) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
    ASSERT_FALSE(testing_support::GameProgram().empty());
    TempFolder folder;
    std::filesystem::create_directories(folder / "data");
    SeedPlayer(folder / "data");
    ASSERT_EQ(RunGame(folder, "plant", kPlantThree, true), 0);
    const Saved planted = ReadSave(folder / "data");
    ASSERT_EQ(planted.slots.size(), 3u);
    for (const std::string& key : planted.slots) ASSERT_FALSE(key.empty()) << "three trees were planted";

    const std::string moving = (folder / "moving.png").string();
    const std::string boxed = (folder / "box.png").string();
    ASSERT_EQ(RunGame(folder, "move",
                  "wait 2\ntap Canvas/Hud/TopBanner/MoveTreeButton\nwait 1.5\n"
                  "drag Canvas/Board/Content/1/Slot0/Tree 270 0 0.5\nwait 1\n"
                  "screenshot " + moving + "\n"
                  "drag Canvas/Board/Content/1/Slot2/Tree 255 -830 0.5\nwait 1\n"  // onto the box button at (930, 130)
                  "tap Canvas/Hud/BoxTreeButton\nwait 1\n"
                  "screenshot " + boxed + "\nwait 0.1\nquit\n",
                  false),
              0);

    const auto board = engine::Renderer::LoadPng(moving);
    const auto panel = engine::Renderer::LoadPng(boxed);
    ASSERT_TRUE(board && panel);
    ASSERT_EQ(board->width, 540);
    EXPECT_TRUE(Greenish(board->Get(270, 893))) << "move mode: the Done button is up";
    EXPECT_TRUE(Amber(board->Get(465, 910))) << "move mode: the tree-box button stands beside it";
    EXPECT_TRUE(Cream(panel->Get(270, 600))) << "the box panel is open";
    EXPECT_TRUE(Greenish(panel->Get(372, 300))) << "its first row offers the boxed tree's Place button";

    // The save: the first two trees swapped, the third went into the box (the only entry).
    const Saved after = ReadSave(folder / "data");
    EXPECT_EQ(after.slots, (std::vector<std::string>{planted.slots[1], planted.slots[0], ""}));
    EXPECT_NE(after.box.find(planted.slots[2] + "{0000}0"), std::string::npos) << after.box;
    EXPECT_EQ(after.box.find("{0000}1"), std::string::npos) << after.box;
}

}  // namespace
