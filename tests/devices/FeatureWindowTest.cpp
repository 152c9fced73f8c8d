// The power-up panel and the spin wheel drawn by the real program: a run starts in the game scene with
// the tutorial behind it (its flags seeded in the save), opens a panel, plays, and the screenshots
// show what the player sees.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/prefs/Preferences.h"
#include "engine/render/Renderer.h"
#include "tests/support/ProgramRun.h"

namespace {

using testing_support::TempFolder;

// A save whose tutorial is done and whose power-up and spin tabs are open to the player.
void SeedFinishedTutorial(const std::filesystem::path& dataDir) {
    std::unique_ptr<engine::Preferences> prefs = engine::Preferences::OpenFile((dataDir / "save.sqlite").string());
    ASSERT_TRUE(prefs);
    for (const char* key : {"Tutorial_Done_Key", "PowerUp_Button_Show_Key", "Spin_Button_Show_Key"}) prefs->SetInt(key, 1);
    prefs->Save();
}

int RunGameScene(const TempFolder& folder, const std::string& steps) {
    const std::filesystem::path script = folder / "play.replay";
    std::ofstream(script) << steps << "wait 0.1\nquit\n";
    return testing_support::RunProgram({testing_support::GameProgram(), "--headless", "--scene", "GameScene", "--script",
                                     script.string(), "--data-dir", (folder / "data").string(), "--seed", "3"})
        .status;
}

// A pixel of a 540 x 960 screenshot.
engine::Color At(const engine::Bitmap& frame, int x, int y) { return frame.Get(x, y); }
bool Greenish(engine::Color c) { return c.g > c.r + 0.15f && c.g > c.b + 0.15f; }
bool Greyish(engine::Color c) { return std::abs(c.r - c.g) < 0.08f && std::abs(c.g - c.b) < 0.1f; }

class FeatureWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
        ASSERT_FALSE(testing_support::GameProgram().empty());
        SeedFinishedTutorial(folder / "data");
    }
    TempFolder folder;
};

TEST_F(FeatureWindowTest, ThePowerUpPanelShowsARunningEffectDrainingAndItsUseButtonCharging) {
    const std::string shot = (folder / "boosts.png").string();
    ASSERT_EQ(RunGameScene(folder, "wait 1\ntap Canvas/Hud/TabBar/PowerUpButton\nwait 1\n"
                                   "tap Canvas/Hud/TabBar/Container/PowerUpPanel/Frame/Content/Row2/UseButton\n"
                                   "wait 0.3\nclock +3\nwait 0.2\n"
                                   "screenshot " + shot + "\n"),
              0);
    const auto frame = engine::Renderer::LoadPng(shot);
    ASSERT_TRUE(frame);
    ASSERT_EQ(frame->width, 540);
    EXPECT_TRUE(Greenish(At(*frame, 429, 536))) << "Anti Bug is ready: its use button is green";
    EXPECT_TRUE(Greyish(At(*frame, 429, 640))) << "Be Like Bee recharges: its use button is grey";
    // Be Like Bee's indicator in the HUD (centre 200, 160): part of its golden disc still bright, the
    // elapsed share (from the top, clockwise; the effect runs on the wall clock) darkened. The clock
    // step ages the 10 s effect by 3 s in few frames, so a slow machine cannot run it out first.
    int bright = 0;
    int darkened = 0;
    for (int k = 0; k < 16; ++k) {
        const double angle = (k + 0.5) * 3.14159265 / 8;
        const engine::Color c = At(*frame, 200 + static_cast<int>(22 * std::sin(angle)), 160 - static_cast<int>(22 * std::cos(angle)));
        bright += c.r > 0.7f && c.r > c.b + 0.3f;
        darkened += c.r < 0.55f && c.r > c.b;
    }
    EXPECT_GT(bright, 0) << "the effect still runs";
    EXPECT_GT(darkened, 0) << "the elapsed share is darkened";
}

TEST_F(FeatureWindowTest, TheWheelTurnsRestsOnItsResultWithAGlowAndTheRewardPopupOpens) {
    const std::string turning = (folder / "turning.png").string();
    const std::string resting = (folder / "resting.png").string();
    const std::string reward = (folder / "reward.png").string();
    ASSERT_EQ(RunGameScene(folder, "wait 1\ntap Canvas/Hud/TabBar/SpinButton\nwait 1\n"
                                   "tap Canvas/Hud/TabBar/Container/SpinPanel/Frame/Content/SpinButton\nwait 1\n"
                                   "screenshot " + turning + "\nwait 2.4\nscreenshot " + resting + "\nwait 1.2\n"
                                   "screenshot " + reward + "\n"),
              0);
    const auto turningFrame = engine::Renderer::LoadPng(turning);
    const auto restingFrame = engine::Renderer::LoadPng(resting);
    const auto rewardFrame = engine::Renderer::LoadPng(reward);
    ASSERT_TRUE(turningFrame && restingFrame && rewardFrame);
    // The first spin lands on the card segment, which then sits under the pointer with the glow on it.
    const engine::Color glow = At(*restingFrame, 300, 505);
    EXPECT_GT(glow.r + glow.g + glow.b, 2.0f) << "the glow brightens the won segment (its orange wedge alone sums to about 1.7)";
    int changed = 0;
    for (int y = 400; y < 700; y += 20) {
        for (int x = 120; x < 420; x += 20) changed += At(*turningFrame, x, y).ToRgba32() != At(*restingFrame, x, y).ToRgba32();
    }
    EXPECT_GT(changed, 40) << "the wheel turned between the two shots";
    EXPECT_TRUE(Greenish(At(*rewardFrame, 200, 727))) << "the popup's claim button";
    const engine::Color well = At(*rewardFrame, 120, 479);
    EXPECT_LT(well.r, 0.5f) << "the card's line on its dark well";
}

}  // namespace
