// The real program in a window (a virtual display in CI) on the bonus popup scene: the level-up
// bonus popup is drawn, and after "Collect" its coins are in the air on their way to the counter.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/render/Renderer.h"
#include "tests/support/ProgramRun.h"

namespace {

using testing_support::GameProgram;
using testing_support::RunProgram;
using testing_support::TempFolder;

// Pixels of the reward coin's gold in the rows [top, bottom) of the 540 × 960 window, leaving out
// the columns of the card's own coin icon (its top reaches into those rows).
int GoldPixels(const engine::Bitmap& image, int top, int bottom) {
    int count = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (x >= 195 && x < 345) continue;
            const engine::Color c = image.Get(x, y);
            if (c.r > 0.9f && c.g > 0.6f && c.g < 0.9f && c.b < 0.4f) ++count;
        }
    }
    return count;
}

TEST(BonusPopupWindowTest, TheLevelUpPopupIsDrawnAndItsCoinsFlyToTheCounter) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
    ASSERT_FALSE(GameProgram().empty());
    const TempFolder folder;
    const auto popup = folder / "popup.png";
    const auto flight = folder / "flight.png";
    const auto script = folder / "bonus.replay";
    std::ofstream(script) << "wait 1.0\nscreenshot " << popup.string() << "\n"
                          << "tap Canvas/LevelUpBonusPopup/Frame/PrimaryButton\n"
                          << "wait 1.1\nscreenshot " << flight.string() << "\nwait 0.1\nquit\n";
    ASSERT_EQ(RunProgram({GameProgram(), "--scene", "BonusPopupTest", "--script", script.string(), "--data-dir",
                          (folder / "data").string()})
                  .status,
              0);
    const auto withPopup = engine::Renderer::LoadPng(popup.string());
    const auto inFlight = engine::Renderer::LoadPng(flight.string());
    ASSERT_TRUE(withPopup && inFlight);
    auto at = [](const engine::Bitmap& image, float x, float y) {
        return image.Get(static_cast<int>(270 + x / 2), static_cast<int>(480 - y / 2));
    };
    const engine::Color video = at(*withPopup, 250, -60);
    EXPECT_GT(video.r, 0.9f) << "the amber video button";
    EXPECT_LT(video.b, 0.4f);
    const engine::Color collect = at(*withPopup, 250, -230);
    EXPECT_GT(collect.g, collect.r + 0.1f) << "the green collect button";
    EXPECT_EQ(GoldPixels(*withPopup, 80, 200), 0) << "no coins above the card before the collect";
    EXPECT_GT(GoldPixels(*inFlight, 80, 200), 800) << "coins in the air below the counter";
}

}  // namespace
