// The real program from a fresh save, under a replay that plays the whole guided first run as a new
// player would, with a screenshot at every step: every tap of the script must find its target (a
// path the run does not find stops it with status 2), each step must look different from the one
// before (its note and hand moved on), and the log must say the guided run finished without a step
// ever falling back. Set GROVE_KEEP_FIRST_RUN_SHOTS to a folder to keep the screenshots there.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "tests/support/ProgramRun.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kBar = "Canvas/Hud/TabBar";
constexpr const char* kRow = "Canvas/Hud/TabBar/Container/TreePanel/Frame/Content/TreeList/Rows/TreeViewItem";
constexpr const char* kBoosts = "Canvas/Hud/TabBar/Container/PowerUpPanel/Frame/Content/Row0";

// The script, with a screenshot named after each step as it shows.
std::string Script(const fs::path& shots, std::vector<std::string>& names) {
    std::ostringstream s;
    auto shot = [&](const std::string& name) {
        names.push_back(name);
        s << "screenshot " << (shots / (name + ".png")).string() << "\n";
    };
    auto tap = [&](const std::string& path, double wait) { s << "tap " << path << "\nwait " << wait << "\n"; };
    s << "wait 4\ntap Canvas/PlayButton\nwait 6\n";
    shot("00-welcome");
    s << "tap-at 540 960\nwait 1\n";
    shot("01-open-trees");
    tap(std::string(kBar) + "/TreeButton", 1.2);
    shot("02-plant");
    tap(std::string(kRow) + "/PlantButton", 1);
    shot("03-slot");
    s << "tap-at 135 560\nwait 1\nclock +4\nwait 2\n";
    shot("04-tap-tree");
    for (int i = 0; i < 5; ++i) s << "tap-at 135 600\nwait 0.2\n";
    s << "wait 1\n";
    shot("05-gift");
    tap("Canvas/Tutorial/TapToContinueAfterGetMoreTokens/Reward/Frame/CollectButton", 3);
    shot("16-open-trees-again");
    tap(std::string(kBar) + "/TreeButton", 1.2);
    shot("14-upgrade");
    for (int i = 0; i < 9; ++i) tap(std::string(kRow) + "/UpgradeButton", 0.3);
    shot("15-upgrade-x10");
    for (int i = 0; i < 4; ++i) tap(std::string(kRow) + "/X10Button", 0.4);
    s << "wait 1.5\n";
    shot("06-open-spin");
    tap(std::string(kBar) + "/SpinButton", 1.5);
    shot("07-spin");
    tap(std::string(kBar) + "/Container/SpinPanel/Frame/Content/SpinButton", 8);
    shot("07-reward");
    s << "tap-at 540 465\nwait 2\n";  // the reward popup's claim button
    shot("08-open-special");
    tap(std::string(kBar) + "/SpecialTreeButton", 1.5);
    shot("09-special");
    s << "tap-at 540 300\nwait 1.5\n";
    shot("13-open-boosts");
    tap(std::string(kBar) + "/PowerUpButton", 1.5);
    shot("10-use");
    tap(std::string(kBoosts) + "/UseButton", 1);
    shot("11-rain");
    s << "clock +10\nwait 2\n";
    shot("12-upgrade-rain");
    tap(std::string(kBoosts) + "/UpgradeButton", 1);
    shot("12-well-done");
    tap("Canvas/Tutorial/UpgradeBooster/WellDone/Frame/WellDoneButton", 1.5);
    shot("99-garden");
    s << "quit\n";
    return s.str();
}

// Pixels (sampled every 4) that differ between two screenshots of the same size.
int Differing(const engine::Bitmap& a, const engine::Bitmap& b) {
    int differing = 0;
    for (int y = 0; y < a.height; y += 4) {
        for (int x = 0; x < a.width; x += 4) differing += a.Get(x, y) == b.Get(x, y) ? 0 : 1;
    }
    return differing;
}

TEST(FirstRunProgramTest, TheWholeGuidedRunPlaysFromAFreshSaveToEveryHudButton) {
    const std::string program = testing_support::GameProgram();
    ASSERT_FALSE(program.empty());
    testing_support::TempFolder folder;
    const char* keep = std::getenv("GROVE_KEEP_FIRST_RUN_SHOTS");
    const fs::path shots = keep != nullptr && *keep != '\0' ? fs::path(keep) : folder.path();
    fs::create_directories(shots);
    std::vector<std::string> names;
    std::ofstream(folder / "first-run.replay") << Script(shots, names);

    const testing_support::ProgramResult run = testing_support::RunProgram(
        {program, "--headless", "--script", (folder / "first-run.replay").string(), "--data-dir", (folder / "data").string(),
         "--seed", "1", "--ads", "instant"});
    ASSERT_EQ(run.status, 0) << run.errors;

    std::vector<engine::Bitmap> images;
    for (const std::string& name : names) {
        auto image = engine::Renderer::LoadPng((shots / (name + ".png")).string());
        ASSERT_TRUE(image) << name;
        images.push_back(std::move(*image));
    }
    for (size_t i = 1; i < images.size(); ++i) {
        EXPECT_GT(Differing(images[i - 1], images[i]), 500) << names[i] << " looks like " << names[i - 1];
    }
    std::ifstream logFile(folder / "data" / "grove.log");
    const std::string log((std::istreambuf_iterator<char>(logFile)), std::istreambuf_iterator<char>());
    EXPECT_NE(log.find("Tutorial done"), std::string::npos);
    EXPECT_EQ(log.find("moving on"), std::string::npos) << "a step fell back during a plain first run";
}

}  // namespace
