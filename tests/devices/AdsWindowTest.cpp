// The real program in a window (a virtual display in CI) on the ads test scene: the desktop ad
// network's rewarded video card and banner are drawn where a phone would show the publisher's ads.

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

int RunGrove(std::vector<std::string> arguments) {
    setenv("LSAN_OPTIONS", "detect_leaks=0", 1);  // the display libraries' leftovers, as in the test program
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(AdsWindowTest, ARewardedVideoCardAndTheBannerAreDrawn) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
    const char* binDir = std::getenv("GROVE_TEST_BIN_DIR");
    ASSERT_NE(binDir, nullptr);
    const fs::path folder = fs::temp_directory_path() / ("grove-ads-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path card = folder / "card.png";
    const fs::path closed = folder / "closed.png";
    const fs::path script = folder / "ads.replay";
    // The video loads after 1 s and counts down 5 s; the close button is there from the start.
    std::ofstream(script) << "wait 2.5\nscreenshot " << card.string() << "\n"
                          << "wait 0.2\ntap DeviceOverlay/AdCard/Card/CloseButton\n"
                          << "wait 0.5\nscreenshot " << closed.string() << "\nwait 0.1\nquit\n";
    ASSERT_EQ(RunGrove({std::string(binDir) + "/grove", "--scene", "AdsTest", "--script", script.string(), "--data-dir",
                        (folder / "data").string()}),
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
    fs::remove_all(folder);
}

}  // namespace
