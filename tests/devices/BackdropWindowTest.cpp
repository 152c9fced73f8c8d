// The game scene by day and by night, drawn by the real program: scrolled to the top of the board
// the sky shows above the highest row (light blue with the sun by day, deep blue with stars by
// night) and the board itself is moonlit at night; the developer panel opens only in a --dev run.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/prefs/Preferences.h"
#include "engine/render/Renderer.h"
#include "tests/support/ProgramRun.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempFolder;

// A save past the tutorial with the theme fixed to day (mode 1) or night (mode 2).
void SeedTheme(const fs::path& dataDir, bool night) {
    std::unique_ptr<engine::Preferences> prefs = engine::Preferences::OpenFile((dataDir / "save.sqlite").string());
    ASSERT_TRUE(prefs);
    prefs->SetInt("Tutorial_Done_Key", 1);
    prefs->SetInt("ThemeModeKey", night ? 2 : 1);
    prefs->SetInt("CurrentThemeKey", night ? 1 : 0);
    prefs->Save();
}

int RunGameScene(const TempFolder& folder, const std::string& steps, std::vector<std::string> extra = {}) {
    const fs::path script = folder / "play.replay";
    std::ofstream(script) << steps << "wait 0.1\nquit\n";
    std::vector<std::string> arguments = {testing_support::GameProgram(), "--headless", "--scene", "GameScene", "--script",
                                          script.string(), "--data-dir", (folder / "data").string(), "--seed", "3"};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    return testing_support::RunProgram(arguments).status;
}

float Brightness(engine::Color c) { return (c.r + c.g + c.b) / 3; }

// The median by brightness of the 5 x 5 pixels around a point, so a star or a cloud's edge does not decide.
engine::Color Around(const engine::Bitmap& frame, int x, int y) {
    std::vector<engine::Color> block;
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) block.push_back(frame.Get(x + dx, y + dy));
    }
    std::nth_element(block.begin(), block.begin() + 12, block.end(),
                     [](engine::Color a, engine::Color b) { return Brightness(a) < Brightness(b); });
    return block[12];
}

class BackdropWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
        ASSERT_FALSE(testing_support::GameProgram().empty());
    }
    // Screenshots of the board at its bottom and scrolled to its top, in one theme.
    std::pair<std::optional<engine::Bitmap>, std::optional<engine::Bitmap>> Shots(bool night) {
        TempFolder folder;
        SeedTheme(folder / "data", night);
        const fs::path bottom = folder / "bottom.png", top = folder / "top.png";
        EXPECT_EQ(RunGameScene(folder, "wait 1\nscreenshot " + bottom.string() + "\ndrag Canvas/Board 0 -8000 0.4\nwait 1.5\n" +
                                           "screenshot " + top.string() + "\n"),
                  0);
        return {engine::Renderer::LoadPng(bottom.string()), engine::Renderer::LoadPng(top.string())};
    }
};

TEST_F(BackdropWindowTest, DayAndNightAreTwoMoodsOfTheSameGarden) {
    const auto [dayBottom, dayTop] = Shots(false);
    const auto [nightBottom, nightTop] = Shots(true);
    ASSERT_TRUE(dayBottom && dayTop && nightBottom && nightTop);
    // 540 x 960 screenshots: the sky above the highest row, by the left edge, where no cloud drifts.
    const engine::Color daySky = Around(*dayTop, 15, 200), nightSky = Around(*nightTop, 15, 200);
    EXPECT_GT(daySky.b, daySky.r + 0.25f) << "a blue day sky";
    EXPECT_GT(Brightness(daySky), 0.55f);
    EXPECT_GT(nightSky.b, nightSky.r) << "a deep blue night sky";
    EXPECT_LT(Brightness(nightSky), 0.3f);
    const engine::Color daySun = Around(*dayTop, 435, 160), nightMoon = Around(*nightTop, 120, 170);
    EXPECT_GT(daySun.r, 0.9f) << "the sun";
    EXPECT_GT(daySun.r, daySun.b + 0.25f);
    EXPECT_GT(Brightness(nightMoon), Brightness(nightSky) + 0.3f) << "the moon";
    // The same spot of the board's ground at the bottom: night is darker and bluer.
    const engine::Color dayGround = Around(*dayBottom, 270, 620), nightGround = Around(*nightBottom, 270, 620);
    EXPECT_GT(dayGround.g, dayGround.b + 0.2f) << "green grass by day";
    EXPECT_LT(Brightness(nightGround), Brightness(dayGround) - 0.1f);
    EXPECT_GT(nightGround.b - nightGround.g, dayGround.b - dayGround.g) << "moonlit";
}

TEST_F(BackdropWindowTest, TheDeveloperPanelOpensOnlyInADeveloperRun) {
    for (const bool developer : {false, true}) {
        SCOPED_TRACE(developer);
        TempFolder folder;
        SeedTheme(folder / "data", false);
        const fs::path shot = folder / "panel.png";
        const std::string open = developer ? "tap TestCanvas/TestButton\nwait 0.3\n" : "";
        ASSERT_EQ(RunGameScene(folder, "wait 1\n" + open + "screenshot " + shot.string() + "\n",
                               developer ? std::vector<std::string>{"--dev"} : std::vector<std::string>{}),
                  0);
        const auto frame = engine::Renderer::LoadPng(shot.string());
        ASSERT_TRUE(frame);
        const engine::Color panel = frame->Get(270, 590);  // between the panel's rows, or the board
        EXPECT_EQ(Brightness(panel) < 0.2f, developer);
    }
}

}  // namespace
