// The real program from launch, headless, under a replay: the loader, the title screen and the game
// scene each draw their own screen, one play tap gets from the title to the game, and quitting the
// game scene saves everything.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "tests/support/ProgramRun.h"

namespace {

namespace fs = std::filesystem;

// Judges the built program only by its exit status and what it leaves on disk. The test writes a
// replay script that names three screenshot files, runs the binary on it with a data folder of its
// own, then loads the pictures and compares each with the next on a coarse grid of pixels. The log
// and the save file are read after the process has ended, so they show what quitting wrote.
int DifferingPixels(const engine::Bitmap& a, const engine::Bitmap& b) {
    int differing = 0;
    for (int y = 0; y < a.height; y += 4) {
        for (int x = 0; x < a.width; x += 4) differing += a.Get(x, y) == b.Get(x, y) ? 0 : 1;
    }
    return differing;
}

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(GameLaunchProgramTest, LoaderTitleAndGameSceneEachDrawTheirScreenAndQuittingSaves) {
    const char* binDir = std::getenv("GROVE_TEST_BIN_DIR");
    ASSERT_NE(binDir, nullptr);
    // The process id keeps runs going on at the same time apart. The folder is cleared first
    // because a failed ASSERT returns before the cleanup at the end and leaves its files behind.
    const fs::path folder = fs::temp_directory_path() / ("grove-launch-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::vector<std::string> shots{(folder / "loader.png").string(), (folder / "title.png").string(),
                                         (folder / "game.png").string()};
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the program is started on the script.
    std::ofstream(folder / "play.replay") << "wait 1.0\n"
                                          << "screenshot " << shots[0] << "\n"
                                          << "wait 4.0\n"
                                          << "screenshot " << shots[1] << "\n"
                                          << "wait 0.1\n"
                                          << "tap Canvas/PlayButton\n"
                                          << "wait 5.0\n"
                                          << "tap Canvas/Hud/TabBar/TreeButton\n"
                                          << "wait 1.0\n"
                                          << "screenshot " << shots[2] << "\n"
                                          << "wait 0.1\n"
                                          << "quit\n";
    const int status = testing_support::RunProgram({std::string(binDir) + "/grove", "--headless", "--script", (folder / "play.replay").string(),
                                   "--data-dir", (folder / "data").string(), "--seed", "1"}).status;
    ASSERT_EQ(status, 0) << "a path the replay did not find stops the run with status 2";

    std::vector<engine::Bitmap> images;
    for (const std::string& shot : shots) {
        auto image = engine::Renderer::LoadPng(shot);
        ASSERT_TRUE(image) << shot;
        images.push_back(std::move(*image));
    }
    // DifferingPixels looks at every fourth pixel both ways, one in 16, so this is the number of
    // samples. A 1080 x 1920 picture has 129600 of them, and more than 25920 must differ.
    const int area = images[0].width * images[0].height / 16;
    EXPECT_GT(DifferingPixels(images[0], images[1]), area / 5) << "the title replaced the loader";
    EXPECT_GT(DifferingPixels(images[1], images[2]), area / 5) << "the game scene replaced the title";
    const std::string log = ReadAll(folder / "data" / "grove.log");
    EXPECT_NE(log.find("Bootstrap OnApplicationQuit"), std::string::npos);
    EXPECT_NE(log.find("Bootstrap SaveGame"), std::string::npos);
    EXPECT_TRUE(fs::exists(folder / "data" / "save.sqlite"));
    fs::remove_all(folder);
}

}  // namespace
