// Kills a process right after a countdown operation returned and reads the preferences file it
// left: scheduling, completion, Invalidate and forceInit each reach the disk before they return.

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/prefs/Preferences.h"
#include "tests/programs/TimerWriterValues.h"

// POSIX leaves it to the program to declare this variable. It is passed on so that the child gets
// the same environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// Starts `program file step`, waits for its first line, kills it, and returns that line.
std::string RunUntilFirstLineAndKill(const std::string& program, const std::string& file, const std::string& step) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return "no pipe";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child carries these actions out in the order they were added: the write end becomes its
    // stdout first, and only then are both original descriptors closed.
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
    // The argument list wants non-const pointers and a null at its end. The strings belong to the
    // caller and outlive the call.
    std::vector<char*> argv{const_cast<char*>(program.c_str()), const_cast<char*>(file.c_str()),
                            const_cast<char*>(step.c_str()), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its own write end. Otherwise read would never report end of file
    // when the child exits early, and the loop would wait for the deadline.
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        return "not started";
    }
    std::string output;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (output.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        // Each wait lasts at most a second, so the deadline is looked at again even when the child
        // stays silent. A timeout or an interrupted poll just goes round once more.
        pollfd poller{pipeFds[0], POLLIN, 0};
        if (poll(&poller, 1, 1000) <= 0) continue;
        char buffer[256];
        const ssize_t got = read(pipeFds[0], buffer, sizeof buffer);
        // Zero means that the child closed its output without finishing a line.
        if (got <= 0) break;
        output.append(buffer, static_cast<size_t>(got));
    }
    // SIGKILL cannot be caught, so no exit handler or destructor in the child can write anything
    // more. Only what was handed over before the line was printed can be in the file.
    kill(pid, SIGKILL);
    int status = 0;
    // Once this returns the process is gone, so the caller can open the file without a second
    // writer.
    waitpid(pid, &status, 0);
    close(pipeFds[0]);
    // Without a newline, find gives npos and the whole partial text is returned.
    return output.substr(0, output.find('\n'));
}

TEST(TimerKillTest, EachCountdownOperationIsOnDiskWhenItReturns) {
    const char* binDir = std::getenv("GROVE_TEST_BIN_DIR");
    ASSERT_NE(binDir, nullptr) << "GROVE_TEST_BIN_DIR names the build folder";
    const std::string program = std::string(binDir) + "/programs/timer_writer";
    ASSERT_TRUE(fs::exists(program)) << program;
    // mkdtemp replaces the X characters in place, so the path has to be a writable string.
    std::string dir = (fs::temp_directory_path() / "grove-timer-kill-XXXXXX").string();
    ASSERT_NE(mkdtemp(dir.data()), nullptr);

    struct Case {
        const char* step;
        bool countdownStored;
    };
    for (const Case c : {Case{"schedule", true}, Case{"complete", false}, Case{"invalidate", false}, Case{"forceinit", false}}) {
        // Each step has its own file, so a countdown left by one cannot be mistaken for the result
        // of another.
        const std::string file = dir + "/" + c.step + ".db";
        ASSERT_EQ(RunUntilFirstLineAndKill(program, file, c.step), "done") << c.step;
        const auto prefs = engine::Preferences::OpenFile(file);
        const std::string key = timer_writer::kKey;
        // All three strings must be there or be gone together; a half-written or half-erased
        // countdown fails here.
        EXPECT_EQ(prefs->HasKey(key), c.countdownStored) << c.step;
        EXPECT_EQ(prefs->HasKey(key + "Timespan"), c.countdownStored) << c.step;
        EXPECT_EQ(prefs->HasKey(key + "SubtractTime"), c.countdownStored) << c.step;
        if (c.countdownStored) {
            EXPECT_EQ(prefs->GetString(key + "Timespan"), std::to_string(timer_writer::kSpanTicks));
        }
    }
    fs::remove_all(dir);
}

}  // namespace
