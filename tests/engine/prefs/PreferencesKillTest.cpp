// Kills a process in the middle of its saves, again and again, and checks that the file always
// holds exactly one whole generation, at least as new as the last one the writer reported.
#include "engine/prefs/Preferences.h"
#include "tests/programs/PrefsWriterValues.h"

#include "engine/log/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <sstream>
#include <thread>

// POSIX leaves it to the program to declare this variable. The spawn call below passes it on, so
// the writer runs with the test's own environment.
extern char** environ;

namespace engine {
namespace {

namespace fs = std::filesystem;

using prefs_writer::FloatFor;
using prefs_writer::IntFor;
using prefs_writer::TextFor;

// The keys that do not belong to the stored generation.
std::vector<std::string> KeysNotOfGeneration(const Preferences& prefs, int generation) {
    std::vector<std::string> wrong;
    // With generation 0 the store must be empty, so a key that exists is the wrong one. From
    // generation 1 on, a missing key is as wrong as a differing value.
    const bool any = generation > 0;
    for (int i = 0; i < 50; ++i) {
        const std::string key = "k" + std::to_string(i);
        if (prefs.HasKey(key) != any || (any && prefs.GetString(key) != TextFor(generation, i))) wrong.push_back(key);
    }
    for (int i = 0; i < 4; ++i) {
        const std::string f = "f" + std::to_string(i);
        const std::string n = "i" + std::to_string(i);
        if (prefs.HasKey(f) != any || (any && prefs.GetFloat(f) != FloatFor(generation, i))) wrong.push_back(f);
        if (prefs.HasKey(n) != any || (any && prefs.GetInt(n) != IntFor(generation, i))) wrong.push_back(n);
    }
    return wrong;
}

// The defaults describe a run that never started: a failed pipe or spawn returns them unchanged.
// `status` is the raw waitpid value, and `lastPrinted` stays empty when the kill came before the
// first report.
struct WriterRun {
    bool ready = false;
    int status = 0;
    std::optional<int> lastPrinted;
};

// Reads what the child printed until `until` appears in it, EOF, or the timeout.
void ReadOutput(int fd, std::string& output, const std::string& until, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // An empty `until` has to be tested first, because find("") matches at once; with it the loop
    // reads on to EOF.
    while (until.empty() || output.find(until) == std::string::npos) {
        // Worked out anew on each pass, so the timeout limits the whole call and not each single
        // read.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd poller{fd, POLLIN, 0};
        if (left.count() <= 0 || poll(&poller, 1, static_cast<int>(left.count())) <= 0) return;
        char buffer[4096];
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got <= 0) return;
        output.append(buffer, static_cast<std::size_t>(got));
    }
}

// Starts the writer, waits until it has opened the store, lets it save for `runFor`, kills it.
WriterRun RunAndKill(const std::string& writer, const std::string& file, std::chrono::milliseconds runFor) {
    WriterRun run;
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
    std::vector<char*> argv{const_cast<char*>(writer.c_str()), const_cast<char*>(file.c_str()), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, writer.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this process holds a write end, the pipe never reports EOF, and the last ReadOutput
    // would wait out its full 5 seconds.
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        return run;
    }
    std::string output;
    ReadOutput(pipeFds[0], output, "ready\n", std::chrono::seconds(20));
    run.ready = output.find("ready\n") != std::string::npos;
    std::this_thread::sleep_for(runFor);
    kill(pid, SIGKILL);
    // Once the child is reaped it can write no more, so the read that follows collects everything
    // it reported before the kill.
    waitpid(pid, &run.status, 0);
    ReadOutput(pipeFds[0], output, "", std::chrono::seconds(5));
    close(pipeFds[0]);

    // The kill may cut a number short: "12\n1" is reduced to "12\n". Without any newline, npos + 1
    // wraps to 0 and nothing is left to parse.
    std::istringstream lines(output.substr(0, output.rfind('\n') + 1));  // only whole lines count
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line != "ready") run.lastPrinted = std::stoi(line);
    }
    return run;
}

TEST(PreferencesKillTest, EveryKillLeavesExactlyTheLastCompletedSave) {
    const char* binDir = std::getenv("GROVE_TEST_BIN_DIR");
    ASSERT_NE(binDir, nullptr) << "GROVE_TEST_BIN_DIR names the build folder";
    const std::string writer = std::string(binDir) + "/programs/prefs_writer";
    ASSERT_TRUE(fs::exists(writer)) << writer;

    std::string dir = (fs::temp_directory_path() / "grove-kill-XXXXXX").string();
    ASSERT_NE(mkdtemp(dir.data()), nullptr);
    const std::string file = dir + "/prefs.db";
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> runForMs(5, 60);

    // Rounds share one file, so each writer continues from what the last kill left. This carries
    // the generation over as the lower bound for a round that printed nothing.
    int stored = 0;
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const WriterRun run = RunAndKill(writer, file, std::chrono::milliseconds(runForMs(random)));
        ASSERT_TRUE(run.ready) << "the writer did not start";
        // A writer that exited or crashed before the kill would leave the interrupted save
        // untested.
        ASSERT_TRUE(WIFSIGNALED(run.status) && WTERMSIG(run.status) == SIGKILL) << "the writer ended by itself";

        LogCapture capture;
        auto prefs = Preferences::OpenFile(file);
        // Even a warning fails the round. Element 0 is read only when the check fails, that is,
        // when there is a line.
        EXPECT_TRUE(capture.Lines().empty()) << capture.Lines()[0].text;
        const int generation = prefs->GetInt("generation");
        // The save after the last printed one may have completed just before the kill.
        const int printed = run.lastPrinted.value_or(stored);
        EXPECT_GE(generation, printed);
        // After a printed 12, both 12 and 13 pass; 11 would mean that a reported save was lost.
        EXPECT_LE(generation, printed + 1);
        EXPECT_THAT(KeysNotOfGeneration(*prefs, generation), testing::IsEmpty()) << "generation " << generation;
        stored = generation;
    }
    EXPECT_GT(stored, 0) << "no save completed in any round";
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir)) ++files;
    EXPECT_LE(files, 2u) << "only the store and perhaps its journal";
    fs::remove_all(dir);
}

}  // namespace
}  // namespace engine
