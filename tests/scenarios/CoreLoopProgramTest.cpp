// The core loop played by the real program, headless, under a replay, from a fresh save whose
// guided first run is marked done (the level-up button waits for it): plant the first tree, tap it
// for coins, upgrade it, fill the level bar, level up and take the bonus tripled by a video, buy and
// plant the second species, upgrade once more and then by ten. The screenshots show the tab and the
// board at each step; the save the program leaves holds the outcome.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/prefs/Preferences.h"
#include "engine/render/Renderer.h"
#include "tests/support/ProgramRun.h"

namespace {

using testing_support::TempFolder;

constexpr const char* kTreeButton = "Canvas/Hud/TabBar/TreeButton";
constexpr const char* kFirstRow = "Canvas/Hud/TabBar/Container/TreePanel/Frame/Content/TreeList/Rows/TreeViewItem";
// The second open board row (row 1), above the lowest.
constexpr const char* kFirstSlot = "Canvas/Board/Content/1/Slot0";
constexpr const char* kSecondSlot = "Canvas/Board/Content/1/Slot1";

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

std::string Taps(const char* path, int count) {
    std::ostringstream steps;
    for (int i = 0; i < count; ++i) steps << "tap " << path << "/Tree\nwait 0.05\n";
    return steps.str();
}

std::string CoreLoop(const TempFolder& folder) {
    auto shot = [&](const char* name) { return "screenshot " + (folder / name).string() + "\n"; };
    std::ostringstream s;
    s << "wait 4\ntap Canvas/PlayButton\nwait 6\n"
      << "tap " << kTreeButton << "\nwait 1\n"
      << "tap " << kFirstRow << "/PlantButton\nwait 1\n"
      << "tap " << kFirstSlot << "/PlantButton\nclock +10\nwait 4\n"  // the countdown runs on the wall clock
      << Taps(kFirstSlot, 80)  // a little over the first upgrade's price
      << "tap " << kTreeButton << "\nwait 1\n" << shot("affordable.png")
      << "tap " << kFirstRow << "/UpgradeButton\nwait 0.5\n"
      << "tap-at 1020 1344\nwait 1\n"  // the tab's close button
      << Taps(kFirstSlot, 100) << shot("full-bar.png")
      << "tap Canvas/Hud/TopBanner/LevelBar/LevelUpButton\nwait 1.5\n" << shot("level-up.png")
      << "tap-at 540 900\nwait 4\n"  // "Collect x3": the video rewards at once, the coins fly in
      << "tap " << kTreeButton << "\nwait 1\n"
      << "tap-at 850 930\nwait 1\n"  // the second row's plant button
      << "tap " << kSecondSlot << "/PlantButton\nwait 1\n" << shot("second-tree.png")
      << "tap " << kTreeButton << "\nwait 1\n"
      << "tap " << kFirstRow << "/UpgradeButton\nwait 0.5\n" << shot("x10-offered.png")
      << "tap " << kFirstRow << "/X10Button\nwait 0.5\n" << shot("x10-bought.png")
      << "wait 0.1\nquit\n";
    return s.str();
}

TEST(CoreLoopProgramTest, AFreshGardenIsPlantedTappedUpgradedLevelledUpAndGrowsASecondSpecies) {
    TempFolder folder;
    std::filesystem::create_directories(folder / "data");
    {
        std::unique_ptr<engine::Preferences> prefs = engine::Preferences::OpenFile((folder / "data" / "save.sqlite").string());
        ASSERT_TRUE(prefs);
        prefs->SetInt("Tutorial_Done_Key", 1);
        ASSERT_TRUE(prefs->Save());
    }
    std::ofstream(folder / "play.replay") << CoreLoop(folder);
    const int status = testing_support::RunProgram({testing_support::GameProgram(), "--headless", "--ads", "instant", "--script",
                                                    (folder / "play.replay").string(), "--data-dir", (folder / "data").string(),
                                                    "--seed", "1"})
                           .status;
    ASSERT_EQ(status, 0) << "a path the replay did not find (a button not shown) stops the run with status 2";

    std::unique_ptr<engine::Preferences> save = engine::Preferences::OpenFile((folder / "data" / "save.sqlite").string());
    ASSERT_TRUE(save);
    EXPECT_EQ(save->GetInt("currentLevelIndexKey"), 2);
    const nlohmann::json trees = nlohmann::json::parse(save->GetString("KEY_TreeData"), nullptr, false);
    ASSERT_TRUE(trees.is_object());
    int grownTo13 = 0;
    int planting = 0;
    for (const auto& [key, record] : trees.items()) {
        const nlohmann::json& upgrader = record["upgraderData"];
        grownTo13 += upgrader["seed"] == 1 && upgrader["currentLevel"] == 13;
        planting += record["plantting"] == true;
    }
    EXPECT_EQ(grownTo13, 1) << "the first tree: one upgrade, then one more and ten at once";
    EXPECT_EQ(planting, 1) << "the second species was bought and counts down";

    auto load = [&](const char* name) {
        auto image = engine::Renderer::LoadPng((folder / name).string());
        EXPECT_TRUE(image) << name;
        return image ? *image : engine::Bitmap{};
    };
    const engine::Bitmap fullBar = load("full-bar.png");
    const engine::Bitmap levelUp = load("level-up.png");
    const engine::Bitmap secondTree = load("second-tree.png");
    const engine::Bitmap offered = load("x10-offered.png");
    const engine::Bitmap bought = load("x10-bought.png");
    ASSERT_GT(bought.width, 0);
    EXPECT_GT(DifferingIn(fullBar, levelUp, 0.15f, 0.2f, 0.85f, 0.65f), 2000) << "the level-up popup shows";
    EXPECT_GT(DifferingIn(fullBar, secondTree, 0.27f, 0.42f, 0.48f, 0.6f), 100) << "the second slot took the new species";
    // The first row: the x10 button beside the upgrade button, then the tree's bigger look and its
    // new price once bought.
    EXPECT_GT(DifferingIn(secondTree, offered, 0.5f, 0.37f, 0.66f, 0.46f), 100) << "the x10 button is offered";
    EXPECT_GT(DifferingIn(offered, bought, 0.08f, 0.37f, 0.93f, 0.46f), 100) << "the x10 upgrade was bought";
}

}  // namespace
