/*
 * Checks that log lines reach captures, a file and stderr with the right text, level and order,
 * and that the switches hold back what they should. The log's settings are shared by the whole
 * process, so the fixture puts them back after each test and gives each test a temporary folder of
 * its own. Captures are compared by exact text; file lines are compared by their ending, which
 * leaves open what stands in front of the message.
 */
#include "engine/log/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

namespace fs = std::filesystem;

MATCHER_P2(IsLine, level, text, "") { return arg.level == level && arg.text == text; }

// A file that cannot be opened gives an empty list, just like an empty file, so an empty result
// does not prove that the file exists.
std::vector<std::string> ReadLines(const fs::path& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class LogTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the six X in place with a unique ending and creates the folder, which
        // is why the pattern has to be a writable string.
        std::string pattern = (fs::temp_directory_path() / "grove-log-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    // Also runs when a test stops early at a failed ASSERT, so logging cannot stay switched off
    // for the next test. The log lets go of its file before the folder is removed.
    void TearDown() override {
        Log::SetEnabled(true);
        Log::SetFile("");
        Log::SetStderrLevel(LogLevel::Info);
        fs::remove_all(dir_);
    }
    fs::path dir_;
};

TEST_F(LogTest, CapturesKeepExactTextLevelAndOrderAndNest) {
    LogCapture outer;
    Log::Info("Bootstrap SaveGame");
    {
        // While both captures live, each receives the lines; the inner one holds only what was
        // logged after it was made.
        LogCapture inner;
        Log::Warning("{} 100% {:d}");  // no formatting is applied
        Log::Write(LogLevel::Error, "disk full");
        EXPECT_THAT(inner.Lines(), ElementsAre(IsLine(LogLevel::Warning, "{} 100% {:d}"),
                                               IsLine(LogLevel::Error, "disk full")));
    }
    Log::Error("after");
    EXPECT_THAT(outer.Lines(),
                ElementsAre(IsLine(LogLevel::Info, "Bootstrap SaveGame"), IsLine(LogLevel::Warning, "{} 100% {:d}"),
                            IsLine(LogLevel::Error, "disk full"), IsLine(LogLevel::Error, "after")));
    EXPECT_TRUE(outer.Contains("SaveGame"));
    // The search is case-sensitive.
    EXPECT_FALSE(outer.Contains("savegame"));
    outer.Clear();
    EXPECT_TRUE(outer.Lines().empty());
}

TEST_F(LogTest, SwitchOffSilencesEveryLevelEverywhere) {
    const fs::path file = dir_ / "game.log";
    Log::SetFile(file.string());
    LogCapture capture;
    Log::SetEnabled(false);
    EXPECT_FALSE(Log::IsEnabled());
    testing::internal::CaptureStderr();
    Log::Info("i");
    Log::Warning("w");
    Log::Error("e");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(capture.Lines().empty());
    EXPECT_TRUE(ReadLines(file).empty());

    Log::SetEnabled(true);
    // Only this line arrives, in the capture and in the file: what was logged while switched off
    // is dropped, not kept for later.
    Log::Error("back");
    EXPECT_THAT(capture.Lines(), ElementsAre(IsLine(LogLevel::Error, "back")));
    EXPECT_THAT(ReadLines(file), ElementsAre(EndsWith("back")));
}

TEST_F(LogTest, FileAppendsAndStderrLevelFiltersOnlyStderr) {
    const fs::path file = dir_ / "game.log";
    // The temporary stream closes at the end of the statement, so the old line is on disk before
    // the log opens the file to append.
    std::ofstream(file) << "from the last run\n";

    LogCapture capture;
    Log::SetStderrLevel(LogLevel::Warning);
    Log::SetFile(file.string());
    testing::internal::CaptureStderr();
    Log::Info("quiet info");
    Log::Warning("loud warning");
    const std::string err = testing::internal::GetCapturedStderr();
    Log::SetFile("");
    Log::Info("after the file was closed");

    EXPECT_THAT(err, HasSubstr("loud warning"));
    EXPECT_THAT(err, Not(HasSubstr("quiet info")));
    EXPECT_THAT(ReadLines(file), ElementsAre("from the last run", EndsWith("quiet info"), EndsWith("loud warning")));
    // The capture has one line more than the log wrote to the file, and it also has the info line
    // that stderr filtered out.
    EXPECT_EQ(capture.Lines().size(), 3u);
}

TEST_F(LogTest, FileThatCannotBeOpenedIsReportedAndLoggingGoesOn) {
    // A path below a plain file cannot be opened whatever rights the user has, so the failure does
    // not depend on the machine.
    std::ofstream(dir_ / "plain") << "a file, not a folder";
    const std::string bad = (dir_ / "plain" / "game.log").string();
    LogCapture capture;
    Log::SetFile(bad);
    Log::Info("still logging");
    // Fatal, because the next checks index both lines: first the error naming the path, then the
    // ordinary message.
    ASSERT_EQ(capture.Lines().size(), 2u);
    EXPECT_EQ(capture.Lines()[0].level, LogLevel::Error);
    EXPECT_THAT(capture.Lines()[0].text, HasSubstr(bad));
    EXPECT_EQ(capture.Lines()[1].text, "still logging");
}

TEST_F(LogTest, LinesFromSeveralThreadsArriveWhole) {
    constexpr int kThreads = 4;
    constexpr int kLines = 300;
    const fs::path file = dir_ / "game.log";
    Log::SetFile(file.string());
    // Keeps the 1200 info lines out of the test output; the file and the capture still get them.
    Log::SetStderrLevel(LogLevel::Error);
    LogCapture capture;
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        // t is captured by value, since the loop goes on changing it while the thread runs.
        workers.emplace_back([t] {
            for (int n = 0; n < kLines; ++n) Log::Info("worker " + std::to_string(t) + " line " + std::to_string(n));
        });
    }
    for (std::thread& worker : workers) worker.join();

    // Each worker's lines are whole and in its own order, in the capture and in the file.
    std::vector<int> next(kThreads, 0);
    for (const LogLine& line : capture.Lines()) {
        int t = -1;
        int n = -1;
        ASSERT_EQ(std::sscanf(line.text.c_str(), "worker %d line %d", &t, &n), 2) << line.text;
        // Must come before next[t] is used, as a garbled number could point outside the vector.
        ASSERT_TRUE(t >= 0 && t < kThreads);
        // Threads may interleave freely, but each worker's own numbers must come as 0, 1, 2 and so
        // on.
        EXPECT_EQ(n, next[t]++);
        // sscanf ignores whatever follows the second number, so the full text is compared to catch
        // a line with another one stuck to it.
        EXPECT_EQ(line.text, "worker " + std::to_string(t) + " line " + std::to_string(n));
    }
    EXPECT_EQ(capture.Lines().size(), static_cast<std::size_t>(kThreads * kLines));
    const std::vector<std::string> fileLines = ReadLines(file);
    ASSERT_EQ(fileLines.size(), static_cast<std::size_t>(kThreads * kLines));
    // The file and the capture must also agree on how the threads interleaved: line i is the same
    // message in both.
    for (std::size_t i = 0; i < fileLines.size(); ++i) {
        EXPECT_THAT(fileLines[i], EndsWith(capture.Lines()[i].text));
    }
}

}  // namespace
}  // namespace engine
