/*
 * Runs another program to its end and hands back its exit status and what it wrote to stderr. The
 * child's stderr goes to a file in a temporary folder, which is read before the folder is deleted
 * on return.
 */
#include "tests/support/ProgramRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

extern char** environ;

namespace testing_support {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "grove-test-XXXXXX").string();
    // mkdtemp fills in the Xs in place. On failure the path stays empty, and the destructor then
    // removes nothing.
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
}

TempFolder::~TempFolder() {
    if (path_.empty()) return;
    std::error_code ignored;
    // The error_code form does not throw on a file system error, which matters in a destructor.
    fs::remove_all(path_, ignored);
}

std::string GameProgram() {
    const char* binDir = std::getenv("GROVE_TEST_BIN_DIR");
    return binDir == nullptr ? std::string() : std::string(binDir) + "/grove";
}

// The windowed program (a sanitizer build in CI) meets the same display-library leftovers at exit
// as this test program, so its leak check is off too (see LeakCheckOff.cpp).
ProgramResult RunProgram(const std::vector<std::string>& arguments) {
    // Set in this process and inherited by the child through environ.
    setenv("LSAN_OPTIONS", "detect_leaks=0", 1);
    const TempFolder output;
    const std::string errorsFile = (output.path() / "stderr").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorsFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);

    std::vector<std::string> owned = arguments;
    std::vector<char*> argv;
    // These pointers refer into owned, which must stay unchanged until the spawn.
    for (std::string& argument : owned) argv.push_back(argument.data());
    argv.push_back(nullptr);
    ProgramResult result;
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return result;
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal leaves the status at its default.
    if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
    std::ifstream errors(errorsFile, std::ios::binary);
    result.errors.assign(std::istreambuf_iterator<char>(errors), std::istreambuf_iterator<char>());
    return result;
}

}  // namespace testing_support
