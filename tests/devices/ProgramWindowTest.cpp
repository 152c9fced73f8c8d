// The real program in a window (a virtual display in CI): a replay script taps the test scene's
// button, and the screenshots before and after show a drawn frame that the tap changed.

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The windowed program (a sanitizer build in CI) meets the same display-library leftovers at exit
// as this test program, so its leak check is off too (see LeakCheckOff.cpp).
int RunProgram(const std::vector<std::string>& arguments) {
    setenv("LSAN_OPTIONS", "detect_leaks=0", 1);
    std::vector<char*> argv;
    std::vector<std::string> owned = arguments;
    for (std::string& argument : owned) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int DistinctColours(const engine::Bitmap& image) {
    std::vector<uint32_t> seen;
    for (int y = 0; y < image.height; y += 16) {
        for (int x = 0; x < image.width; x += 16) {
            const uint32_t colour = image.Get(x, y).ToRgba32();
            if (std::find(seen.begin(), seen.end(), colour) == seen.end()) seen.push_back(colour);
        }
    }
    return static_cast<int>(seen.size());
}

int DifferingPixels(const engine::Bitmap& a, const engine::Bitmap& b) {
    int differing = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) differing += a.Get(x, y) == b.Get(x, y) ? 0 : 1;
    }
    return differing;
}

TEST(ProgramWindowTest, AScriptedTapChangesWhatTheWindowDraws) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
    const char* binDir = std::getenv("GROVE_TEST_BIN_DIR");
    ASSERT_NE(binDir, nullptr);
    const fs::path folder = fs::temp_directory_path() / ("grove-window-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path before = folder / "before.png";
    const fs::path after = folder / "after.png";
    const fs::path script = folder / "tap.replay";
    std::ofstream(script) << "wait 0.5\n"
                          << "screenshot " << before.string() << "\n"
                          << "tap Canvas/Button\n"
                          << "wait 0.3\n"
                          << "screenshot " << after.string() << "\n"
                          << "quit\n";

    const int status = RunProgram({std::string(binDir) + "/grove", "--scene", "UiTest", "--script", script.string(),
                                   "--data-dir", (folder / "data").string(), "--seed", "1"});
    ASSERT_EQ(status, 0);
    const auto first = engine::Renderer::LoadPng(before.string());
    const auto second = engine::Renderer::LoadPng(after.string());
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->width, 540);
    EXPECT_EQ(first->height, 960);
    EXPECT_GE(DistinctColours(*first), 5) << "the frame looks blank";
    EXPECT_GT(DifferingPixels(*first, *second), 10000) << "the tap changed nothing on screen";
    fs::remove_all(folder);
}

TEST(ProgramWindowTest, TheSampleDialogDrawsOverItsDimPanel) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
    const char* binDir = std::getenv("GROVE_TEST_BIN_DIR");
    ASSERT_NE(binDir, nullptr);
    const fs::path folder = fs::temp_directory_path() / ("grove-popup-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path shot = folder / "popup.png";
    const fs::path script = folder / "popup.replay";
    std::ofstream(script) << "wait 1\nscreenshot " << shot.string() << "\nquit\n";

    ASSERT_EQ(RunProgram({std::string(binDir) + "/grove", "--scene", "PopupTest", "--script", script.string(),
                          "--data-dir", (folder / "data").string()}),
              0);
    const auto frame = engine::Renderer::LoadPng(shot.string());
    ASSERT_TRUE(frame);
    // Canvas point (origin at the centre, 1920 units high) to a pixel of the 540 × 960 window.
    auto at = [&](float x, float y) { return frame->Get(static_cast<int>(270 + x / 2), static_cast<int>(480 - y / 2)); };
    const engine::Color card = at(-300, 150);
    EXPECT_GT(card.r, 0.9f) << "the dialog's cream card";
    const engine::Color sky = at(-500, 650);
    EXPECT_LT(sky.r + sky.g + sky.b, 0.6f) << "the sky behind the dialog, dimmed by the panel";
    fs::remove_all(folder);
}

TEST(ProgramWindowTest, AScriptPathThatFindsNothingStopsTheRunWithStatusTwo) {
    const char* binDir = std::getenv("GROVE_TEST_BIN_DIR");
    ASSERT_NE(binDir, nullptr);
    const fs::path folder = fs::temp_directory_path() / ("grove-replay-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path script = folder / "bad.replay";
    std::ofstream(script) << "wait 0.1\ntap Canvas/Nothing\nquit\n";
    EXPECT_EQ(RunProgram({std::string(binDir) + "/grove", "--headless", "--scene", "UiTest", "--script", script.string(),
                          "--data-dir", (folder / "data").string()}),
              2);
    std::ofstream(script) << "wait soon\n";
    EXPECT_EQ(RunProgram({std::string(binDir) + "/grove", "--headless", "--script", script.string(), "--data-dir",
                          (folder / "data").string()}),
              2);
    fs::remove_all(folder);
}

}  // namespace
