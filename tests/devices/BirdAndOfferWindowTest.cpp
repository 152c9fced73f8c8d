// The bonus bird and the x2 offer drawn by the real program: a finished-tutorial save starts in the
// game scene, the wall clock jumps past the two first delays, and the screenshots show the bird
// crossing with the x2 badge in, then the gift box falling and bursting open after a tap.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

#include "engine/prefs/Preferences.h"
#include "engine/render/Renderer.h"
#include "tests/support/ProgramRun.h"

namespace {

using testing_support::TempFolder;

bool Near(engine::Color c, int r, int g, int b) {
    return std::abs(c.r * 255 - static_cast<float>(r)) < 24 && std::abs(c.g * 255 - static_cast<float>(g)) < 24 &&
           std::abs(c.b * 255 - static_cast<float>(b)) < 24;
}

// Pixels of a band of the 540 x 960 screenshot (rows y0..y1) that pass `wanted`.
int Count(const engine::Bitmap& frame, int y0, int y1, const std::function<bool(engine::Color)>& wanted) {
    int count = 0;
    for (int y = y0; y < y1; y += 2) {
        for (int x = 0; x < frame.width; x += 2) count += wanted(frame.Get(x, y));
    }
    return count;
}

class BirdAndOfferWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
        ASSERT_FALSE(testing_support::GameProgram().empty());
        std::unique_ptr<engine::Preferences> prefs = engine::Preferences::OpenFile((folder / "data" / "save.sqlite").string());
        ASSERT_TRUE(prefs);
        prefs->SetInt("Tutorial_Done_Key", 1);
        prefs->Save();
    }
    int Run(const std::string& steps) {
        const std::filesystem::path script = folder / "play.replay";
        std::ofstream(script) << steps << "wait 0.1\nquit\n";
        return testing_support::RunProgram({testing_support::GameProgram(), "--headless", "--scene", "GameScene", "--script",
                                            script.string(), "--data-dir", (folder / "data").string(), "--seed", "3"})
            .status;
    }
    TempFolder folder;
};

TEST_F(BirdAndOfferWindowTest, TheBirdCrossesWithTheBadgeInAndATapDropsABoxThatBurstsOpen) {
    const std::string crossing = (folder / "crossing.png").string();
    const std::string falling = (folder / "falling.png").string();
    const std::string opening = (folder / "opening.png").string();
    ASSERT_EQ(Run("wait 1\nclock +121\nwait 2\nscreenshot " + crossing + "\ntap BirdFly/Bird\nwait 0.5\nscreenshot " + falling +
                  "\nwait 1.8\nscreenshot " + opening + "\n"),
              0);
    const auto crossingFrame = engine::Renderer::LoadPng(crossing);
    const auto fallingFrame = engine::Renderer::LoadPng(falling);
    const auto openingFrame = engine::Renderer::LoadPng(opening);
    ASSERT_TRUE(crossingFrame && fallingFrame && openingFrame);
    auto plumage = [](engine::Color c) { return Near(c, 86, 168, 238) || Near(c, 46, 106, 190); };
    auto boxRed = [](engine::Color c) { return Near(c, 232, 72, 76); };
    EXPECT_GT(Count(*crossingFrame, 100, 420, plumage), 60) << "the bird crosses the upper board";
    EXPECT_EQ(Count(*crossingFrame, 200, 840, boxRed), 0) << "no box before the tap (the band between the badge and the tab bar's red dots)";
    // The badge stands at the right, 85 % up the screen: the boost icon's purple and its countdown pill.
    EXPECT_GT(Count(*crossingFrame, 100, 170, [](engine::Color c) { return c.b > 0.6f && c.r > 0.4f && c.g < 0.4f; }), 40)
        << "the x2 badge's boost icon";
    EXPECT_GT(Count(*fallingFrame, 200, 840, boxRed), 40) << "the gift box falls";
    EXPECT_GT(Count(*openingFrame, 600, 840, boxRed), 40) << "it has landed on the lowest row";
    EXPECT_GT(Count(*openingFrame, 560, 840, [](engine::Color c) { return Near(c, 255, 230, 120) || Near(c, 255, 212, 74); }), 20)
        << "golden rays and confetti burst out";
}

}  // namespace
