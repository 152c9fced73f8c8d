// The board dev scene in a real window: it is built from its fixture save and drawn with its rows,
// its trees, a bug on one of them, its lock and the HUD.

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

int RunProgram(const std::vector<std::string>& arguments) {
    setenv("LSAN_OPTIONS", "detect_leaks=0", 1);  // the display library's leftovers at exit
    std::vector<std::string> owned = arguments;
    std::vector<char*> argv;
    for (std::string& argument : owned) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(BoardWindowTest, TheBoardIsDrawnFromItsFixtureSave) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
    const char* binDir = std::getenv("GROVE_TEST_BIN_DIR");
    ASSERT_NE(binDir, nullptr);
    const fs::path folder = fs::temp_directory_path() / ("grove-board-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path shot = folder / "board.png";
    const fs::path script = folder / "board.replay";
    std::ofstream(script) << "wait 5\nscreenshot " << shot.string() << "\nwait 0.05\nquit\n";

    ASSERT_EQ(RunProgram({std::string(binDir) + "/grove", "--scene", "BoardTest", "--script", script.string(),
                          "--data-dir", (folder / "data").string(), "--seed", "1"}),
              0);
    const auto frame = engine::Renderer::LoadPng(shot.string());
    ASSERT_TRUE(frame);
    ASSERT_EQ(frame->width, 540);
    // Canvas point (origin at the centre, 1920 units high) to a pixel of the 540 × 960 window.
    auto at = [&](float x, float y) { return frame->Get(static_cast<int>(270 + x / 2), static_cast<int>(480 - y / 2)); };
    const engine::Color groundEven = at(-270, -780);  // between two trees of row 0
    const engine::Color groundOdd = at(-270, -380);   // row 1
    EXPECT_GT(groundEven.g, groundEven.r) << "grass green";
    EXPECT_NE(groundEven.ToRgba32(), groundOdd.ToRgba32()) << "rows alternate their ground tone";
    const engine::Color lock = at(270, 480);          // row 3's lock panel, ready to buy: golden
    EXPECT_GT(lock.r, 0.8f);
    EXPECT_GT(lock.r, lock.b + 0.3f);
    const engine::Color trunk = at(-405, -760);        // a tree stands in row 0, slot 0
    EXPECT_GT(trunk.r, trunk.b);
    // Row 0, slot 2 has a bug; by now it has flown in and patrols round its crown (reaching over
    // slot 3). Its eyes and legs are the only dark grey on a row full of trees (leaves, bark and soil
    // are coloured).
    auto darkGrey = [&](int left, int right) {
        int count = 0;
        for (int y = 600; y <= 900; ++y) {
            for (int x = left; x < right; ++x) {
                const engine::Color c = frame->Get(x, y);
                const float high = std::max({c.r, c.g, c.b});
                const float low = std::min({c.r, c.g, c.b});
                if (high < 0.24f && high - low < 0.1f) ++count;
            }
        }
        return count;
    };
    EXPECT_GT(darkGrey(250, 540), 80) << "the bug is drawn on its tree";
    fs::remove_all(folder);
}

}  // namespace
