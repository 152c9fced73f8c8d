// The real program, headless, refusing runs it cannot carry out: each exits with its status and
// says why on stderr, and a save it cannot open is left exactly as it was.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/ProgramRun.h"

namespace {

namespace fs = std::filesystem;
using testing_support::GameProgram;
using testing_support::RunProgram;
using testing_support::TempFolder;

// The stream is a temporary, so it is flushed and closed when the statement ends and the file is
// complete before a program run reads it. Binary mode keeps the byte count exact, which the
// size-limit case relies on. The path comes back as a string, ready to go straight into an
// argument list.
std::string Write(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
    return file.string();
}

// The line must bring its own newline, since nothing is put between the copies; zero times gives
// an empty string.
std::string Repeated(const std::string& line, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += line;
    return text;
}

TEST(ProgramCommandLineTest, RunsThatCannotBeCarriedOutStopWithStatusTwoAndSayWhy) {
    ASSERT_FALSE(GameProgram().empty());
    const TempFolder folder;
    const std::string data = (folder / "data").string();
    const std::string aFile = Write(folder / "a-file", "not a folder");
    // Scripts are written while the table below is being built, before the first run. Each row
    // therefore needs its own file name, or a later row would overwrite an earlier script.
    const auto script = [&](const char* name, const std::string& text) {
        return std::vector<std::string>{"--script", Write(folder / name, text), "--data-dir", data};
    };
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        int status;
        std::string says;
    } cases[] = {
        {"seconds -0", {"--seconds", "-0"}, 2, "--seconds needs a number of seconds above 0 and at most 86400"},
        {"seconds 0", {"--seconds", "0"}, 2, "--seconds needs"},
        {"seconds 1e308", {"--seconds", "1e308"}, 2, "--seconds needs"},
        {"a file as the data folder", {"--data-dir", aFile}, 2, "the data folder " + aFile},
        {"a data folder inside a file", {"--data-dir", aFile + "/data"}, 2, "cannot be used"},
        {"a folder as the script", {"--script", folder.path().string(), "--data-dir", data}, 2, "is not a file"},
        {"a script over 1 MiB", script("big.replay", std::string((1 << 20) + 1, '#')), 2, "is larger than"},
        {"wait 1e300", script("wait.replay", "wait 1e300\n"), 2, "line 1: wait needs a number of seconds"},
        {"clock +5e11", script("clock.replay", "clock +5e11\nclock +5e11\n"), 2, "line 1: clock needs"},
        {"a script that reads badly", script("soon.replay", "wait soon\n"), 2, "line 1:"},
        {"clock steps past the year 9999", script("far.replay", Repeated("clock +3155760000\n", 80) + "quit\n"), 2,
         "line 80: the clock cannot move outside the years 1 to 9999"},
    };
    // The checks are EXPECTs, so one failing row does not hide the rows after it, and the trace
    // names the row that failed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> arguments = {GameProgram(), "--headless"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const auto run = RunProgram(arguments);
        EXPECT_EQ(run.status, c.status) << run.errors;
        EXPECT_NE(run.errors.find(c.says), std::string::npos) << run.errors;
    }
}

TEST(ProgramCommandLineTest, AScriptPathThatFindsNothingStopsTheRunWithStatusTwo) {
    ASSERT_FALSE(GameProgram().empty());
    const TempFolder folder;
    const std::string script = Write(folder / "bad.replay", "wait 0.1\ntap Canvas/Nothing\nquit\n");
    const auto run = RunProgram(
        {GameProgram(), "--headless", "--scene", "UiTest", "--script", script, "--data-dir", (folder / "data").string()});
    EXPECT_EQ(run.status, 2) << run.errors;
    EXPECT_NE(run.errors.find("line 2: no object at Canvas/Nothing"), std::string::npos) << run.errors;
}

TEST(ProgramCommandLineTest, ClockStepsWithinTheCalendarPlayToTheEnd) {
    ASSERT_FALSE(GameProgram().empty());
    const TempFolder folder;
    // The steps add up to one hour before the start: a century forward, a century back, then 3600
    // seconds back. This covers negative steps as well as positive ones.
    const std::string script =
        Write(folder / "clock.replay", "clock +3155760000\nclock -3155760000\nclock -3600\nwait 0.1\nquit\n");
    const auto run = RunProgram({GameProgram(), "--headless", "--script", script, "--data-dir", (folder / "data").string()});
    EXPECT_EQ(run.status, 0) << run.errors;
}

TEST(ProgramCommandLineTest, ASaveThatCannotBeOpenedStopsTheStartAndIsLeftAsItIs) {
    ASSERT_FALSE(GameProgram().empty());
    const TempFolder folder;
    // A folder where the save should be: not even root can open it as a file.
    const fs::path save = folder / "data" / "save.sqlite";
    // Creates the data folder too, as the parent of the folder standing in for the save.
    fs::create_directories(save);
    Write(save / "inside", "kept");

    const auto run = RunProgram({GameProgram(), "--headless", "--seconds", "1", "--data-dir", (folder / "data").string()});
    // Status 1 sets this failure apart from the status 2 of refused arguments and scripts.
    EXPECT_EQ(run.status, 1) << run.errors;
    EXPECT_NE(run.errors.find("the save " + save.string() + " cannot be opened and was left untouched"),
              std::string::npos)
        << run.errors;
    // Still being a folder rules out a fresh save written in its place, and the inner file rules
    // out a folder emptied or made anew.
    EXPECT_TRUE(fs::is_directory(save));
    EXPECT_TRUE(fs::exists(save / "inside"));
    // Matching by prefix catches a set-aside copy whatever suffix follows the name.
    for (const auto& entry : fs::directory_iterator(folder / "data")) {
        EXPECT_FALSE(entry.path().filename().string().starts_with("save.sqlite.broken")) << entry.path();
    }
}


TEST(ProgramCommandLineTest, AScreenshotJustBeforeTheQuitIsStillTaken) {
    ASSERT_FALSE(GameProgram().empty());
    const TempFolder folder;
    const fs::path shot = folder / "last.png";
    // No wait stands between the screenshot and the quit, so the picture has to be written even
    // though the next step ends the run.
    const std::string script = Write(folder / "shot.replay", "wait 0.1\nscreenshot " + shot.string() + "\nquit\n");
    const auto run = RunProgram(
        {GameProgram(), "--headless", "--scene", "UiTest", "--script", script, "--data-dir", (folder / "data").string()});
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_TRUE(fs::exists(shot));
}

}  // namespace
