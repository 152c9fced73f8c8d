// The real program in a window (a virtual display in CI) on the ads test scene: the desktop ad
// network's rewarded video card and banner are drawn where a phone would show the publisher's ads.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/render/Renderer.h"
#include "tests/support/ProgramRun.h"

namespace {

using testing_support::GameProgram;
using testing_support::RunProgram;
using testing_support::TempFolder;

TEST(AdsWindowTest, ARewardedVideoCardAndTheBannerAreDrawn) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
    ASSERT_FALSE(GameProgram().empty());
    const TempFolder folder;
    const auto card = folder / "card.png";
    const auto closed = folder / "closed.png";
    const auto script = folder / "ads.replay";
    // The video loads after 1 s and counts down 5 s; the close button is there from the start.
    std::ofstream(script) << "wait 2.5\nscreenshot " << card.string() << "\n"
                          << "wait 0.2\ntap DeviceOverlay/AdCard/Card/CloseButton\n"
                          << "wait 0.5\nscreenshot " << closed.string() << "\nwait 0.1\nquit\n";
    ASSERT_EQ(RunProgram({GameProgram(), "--scene", "AdsTest", "--script", script.string(), "--data-dir",
                          (folder / "data").string()})
                  .status,
              0);
    const auto withCard = engine::Renderer::LoadPng(card.string());
    const auto afterClose = engine::Renderer::LoadPng(closed.string());
    ASSERT_TRUE(withCard && afterClose);
    // Canvas point (origin at the centre, 1920 units high) to a pixel of the 540 × 960 window.
    auto at = [](const engine::Bitmap& image, float x, float y) {
        return image.Get(static_cast<int>(270 + x / 2), static_cast<int>(480 - y / 2));
    };
    const engine::Color cardWhite = at(*withCard, -420, -700);
    EXPECT_GT(cardWhite.r + cardWhite.g + cardWhite.b, 2.4f) << "the white ad card";
    const engine::Color install = at(*withCard, -200, -540);
    EXPECT_GT(install.b, install.r + 0.3f) << "the blue install button";
    const engine::Color creative = at(*withCard, -380, 400);
    EXPECT_GT(creative.b, 0.8f) << "the sky of the ad's picture";
    const engine::Color sky = at(*afterClose, -300, 400);
    EXPECT_GT(sky.g, 0.75f) << "the garden again, undimmed, once the card is closed";
    const engine::Color banner = at(*afterClose, 0, -940);
    EXPECT_GT(banner.r + banner.g + banner.b, 2.6f) << "the white banner strip along the bottom";
}

}  // namespace
