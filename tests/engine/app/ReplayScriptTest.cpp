/*
 * Checks the text form of replay scripts: what Parse turns into steps, which lines it refuses, and
 * which files Load will read. The parsing tests pass string literals, while the file tests write
 * real scripts into a temporary folder made afresh for each test. Failures come back through the
 * ReplayParseError handed in, whose line is the number of the bad line, or 0 when the file itself
 * is the problem.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/app/ReplayScript.h"

using namespace engine;

namespace {

TEST(ReplayScriptTest, ParsesEveryStepAndSkipsCommentsAndBlankLines) {
    ReplayParseError error;
    const auto steps = ReplayScript::Parse(
        "# a comment\n"
        "tap Canvas/Menu/SettingButton\n"
        "\n"
        "tap-at 540 960   # the middle\n"
        "drag Canvas/Board 0 -400 0.5\n"
        "back\nwait 1.5\nclock +3600\nclock -60\npause\nresume\nscreenshot out.png\nquit\n",
        error);
    ASSERT_TRUE(steps) << error.message;
    ASSERT_EQ(steps->size(), 11u);
    EXPECT_EQ((*steps)[0].action, ReplayAction::Tap);
    EXPECT_EQ((*steps)[0].text, "Canvas/Menu/SettingButton");
    EXPECT_EQ((*steps)[0].line, 2);
    EXPECT_EQ((*steps)[1].x, 540);
    EXPECT_EQ((*steps)[2].y, -400);
    EXPECT_EQ((*steps)[2].seconds, 0.5);
    // The sign of a clock step survives parsing, so "+3600" and "-60" share the seconds field and
    // differ only in direction.
    EXPECT_EQ((*steps)[5].seconds, 3600);
    EXPECT_EQ((*steps)[6].seconds, -60);
    EXPECT_EQ((*steps)[10].action, ReplayAction::Quit);
}

TEST(ReplayScriptTest, TheFirstMalformedLineIsReportedWithItsNumber) {
    const struct {
        const char* source;
        int line;
    } cases[] = {
        {"tap\n", 1},
        {"wait 1\nwait soon\n", 2},
        {"wait -1\n", 1},
        {"clock 60\n", 1},
        {"jump 3\n", 1},
        {"back now\n", 1},
        {"tap-at 1\n", 1},
        {"drag A 1 2\n", 1},
        // Limits: no step may run for ever or carry a number past what the clock and canvas hold.
        {"wait 86400\nwait 86401\n", 2},
        {"wait 1e300\n", 1},
        {"drag A 1 2 1e300\n", 1},
        {"drag A 1e300 2 1\n", 1},
        {"tap-at 0 -100001\n", 1},
        {"clock +3155760000\nclock -3155760000\nclock +3155760001\n", 3},
        {"clock +5e11\n", 1},
        {"clock -1e300\n", 1},
    };
    for (const auto& c : cases) {
        ReplayParseError error;
        EXPECT_FALSE(ReplayScript::Parse(c.source, error)) << c.source;
        EXPECT_EQ(error.line, c.line) << c.source;
        EXPECT_FALSE(error.message.empty()) << c.source;
    }
}

}  // namespace

namespace {

class ReplayScriptFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the trailing X's in place, so the pattern needs a writable string,
        // and the folder's real name is known only after the call.
        std::string pattern = (std::filesystem::temp_directory_path() / "grove-replay-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path folder_;
};

TEST_F(ReplayScriptFileTest, LoadReadsARegularFileUpToTheSizeLimitAndRefusesTheRest) {
    const auto write = [&](const char* name, size_t bytes) {
        // A comment line padded to the size, then one step.
        const std::string step = "\nwait 1\n";
        // One '#', the padding and the 8-byte step add up to the size asked for: 1048576 bytes
        // take 1048567 x's. A size below 9 would wrap the unsigned subtraction. The temporary
        // stream closes at the end of the statement, so the file is complete before Load sees it.
        std::ofstream(folder_ / name, std::ios::binary) << "#" << std::string(bytes - 1 - step.size(), 'x') << step;
        return (folder_ / name).string();
    };
    const struct {
        std::string path;
        const char* problem;  // nullptr: it loads
    } cases[] = {
        {write("limit.replay", ReplayScript::kMaxScriptBytes), nullptr},
        {write("large.replay", ReplayScript::kMaxScriptBytes + 1), "is larger than 1048576 bytes"},
        {folder_.string(), "is not a file"},
        {(folder_ / "absent.replay").string(), "there is no script at"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        ReplayParseError error;
        const auto steps = ReplayScript::Load(c.path, error);
        if (c.problem == nullptr) {
            ASSERT_TRUE(steps) << error.message;
            EXPECT_EQ(steps->size(), 1u);
            continue;
        }
        EXPECT_FALSE(steps);
        // No script line is to blame when the file cannot be read, so the line stays 0 and the
        // message carries the reason.
        EXPECT_EQ(error.line, 0);
        EXPECT_NE(error.message.find(c.problem), std::string::npos) << error.message;
    }
}

}  // namespace
