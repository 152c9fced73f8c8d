// A claimed coin reward in the real program, headless, on the bonus popup scene: the level-up bonus
// is collected and its coins fly to the counter. However the run ends, the save then holds the
// bonus: a quit while the coins are still in the air, a quit once they have landed, and a kill
// (SIGKILL, no save-all of any kind) once they have landed.

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/prefs/Preferences.h"
#include "tests/support/ProgramRun.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using testing_support::GameProgram;
using testing_support::RunProgram;
using testing_support::TempFolder;

constexpr const char* kCollect = "tap Canvas/LevelUpBonusPopup/Frame/PrimaryButton\n";

// The balance the save file holds, or "" when it has none (or cannot be read yet).
std::string SavedBalance(const fs::path& data) {
    const fs::path file = data / "save.sqlite";
    if (!fs::exists(file)) return "";
    std::unique_ptr<engine::Preferences> prefs = engine::Preferences::OpenFile(file.string());
    return prefs ? prefs->GetString("Key_Money", "") : "";
}

std::string RunAndQuit(const TempFolder& folder, const std::string& name, double secondsAfterCollect) {
    const fs::path script = folder / (name + ".replay");
    std::ofstream(script) << "wait 1.0\n" << kCollect << "wait " << secondsAfterCollect << "\nquit\n";
    const fs::path data = folder / name;
    EXPECT_EQ(RunProgram({GameProgram(), "--headless", "--scene", "BonusPopupTest", "--script", script.string(), "--data-dir", data.string()})
                  .status,
              0);
    return SavedBalance(data);
}

TEST(CoinRewardProgramTest, ACollectedBonusIsInTheSaveAfterAQuitMidFlightAQuitAfterItAndAKillAfterItLanded) {
    ASSERT_FALSE(GameProgram().empty());
    const TempFolder folder;
    const std::string landed = RunAndQuit(folder, "landed", 3.0);
    ASSERT_FALSE(landed.empty());
    EXPECT_GT(std::stod(landed), 0.0);
    EXPECT_EQ(RunAndQuit(folder, "in-flight", 0.6), landed) << "the coins still in the air are paid at the quit";

    // Killed once the coins have landed, long before any save-all: the balance must be on disk.
    const fs::path script = folder / "kill.replay";
    std::ofstream(script) << "wait 1.0\n" << kCollect << "wait 86400\nquit\n";
    const fs::path data = folder / "kill";
    std::vector<std::string> arguments{GameProgram(), "--headless", "--scene", "BonusPopupTest", "--script", script.string(), "--data-dir", data.string()};
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ), 0);
    std::string saved;
    for (int i = 0; i < 300 && saved != landed; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        saved = SavedBalance(data);
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status)) << "still playing when killed";
    EXPECT_EQ(SavedBalance(data), landed);
}

}  // namespace
