// The real program killed at random moments (SIGKILL) while it plays in the game scene and goes to
// the background again and again (each time a save-all): every time, the save file opens, each
// record store in it reads as a JSON object, and once the log has reported a completed save-all the
// file holds everything that save-all writes.

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/prefs/Preferences.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

pid_t Spawn(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    return posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) == 0 ? child : -1;
}

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

constexpr const char* kSaveAllDone = "[error] Bootstrap SaveGame\n";

// Waits (at most 60 s) until the log, beyond what it held at `offset`, reports a completed save-all.
bool WaitForASaveAll(const fs::path& log, size_t offset) {
    for (int i = 0; i < 600; ++i) {
        if (ReadAll(log).find(kSaveAllDone, offset) != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

void WriteReplay(const fs::path& path) {
    std::ofstream out(path);
    out << "wait 0.2\n";
    for (int i = 0; i < 400; ++i) out << "pause\nresume\nwait 0.05\n";
    out << "quit\n";
}

TEST(KillTest, AKillAtAnyMomentLeavesAReadableSaveHoldingWhatTheReportedSaveAllWrote) {
    const char* binDir = std::getenv("GROVE_TEST_BIN_DIR");
    ASSERT_NE(binDir, nullptr);
    const fs::path folder = fs::temp_directory_path() / ("grove-kill-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    WriteReplay(folder / "play.replay");
    std::mt19937 random(20261227);
    std::uniform_int_distribution<int> killAfterMs(200, 2500);
    int runsWithASaveAll = 0;
    for (int run = 0; run < 20; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        const fs::path data = folder / ("data" + std::to_string(run % 2));  // every other run goes on from an earlier save
        const size_t logStart = fs::exists(data / "grove.log") ? static_cast<size_t>(fs::file_size(data / "grove.log")) : 0;
        const pid_t child = Spawn({std::string(binDir) + "/grove", "--headless", "--scene", "GameScene", "--script", (folder / "play.replay").string(),
                                   "--data-dir", data.string(), "--seed", std::to_string(run)});
        ASSERT_GT(child, 0);
        // Half the runs are killed at a random moment from the start, the other half at a random
        // moment after their first save-all (however slow the machine is, some kills come after one).
        const bool afterASaveAll = run % 4 >= 2;
        if (afterASaveAll) {
            EXPECT_TRUE(WaitForASaveAll(data / "grove.log", logStart)) << "no save-all within 60 s";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(afterASaveAll ? killAfterMs(random) / 8 : killAfterMs(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);

        const bool saveAllDone = ReadAll(data / "grove.log").find(kSaveAllDone, logStart) != std::string::npos;
        if (!fs::exists(data / "save.sqlite")) {
            EXPECT_FALSE(saveAllDone) << "a reported save-all left no file";
            continue;
        }
        std::unique_ptr<engine::Preferences> prefs = engine::Preferences::OpenFile((data / "save.sqlite").string());
        ASSERT_TRUE(prefs) << "the save file opens";
        for (const char* store : {"KEY_TreeData", "KEY_BoardData"}) {
            if (!prefs->HasKey(store)) {
                EXPECT_FALSE(saveAllDone) << store << " missing after a reported save-all";
                continue;
            }
            const nlohmann::json parsed = nlohmann::json::parse(prefs->GetString(store, ""), nullptr, false);
            EXPECT_TRUE(parsed.is_object()) << store << " reads back";
        }
        if (saveAllDone) {
            ++runsWithASaveAll;
            for (const char* key : {"Key_Money", "currentLevelIndexKey", "Current_Board_Count_Key"}) {
                EXPECT_TRUE(prefs->HasKey(key)) << key;
            }
        }
    }
    EXPECT_GT(runsWithASaveAll, 0) << "some kills came after a save-all";
    fs::remove_all(folder);
}

}  // namespace
