#pragma once
// Running the real program from a test: a fresh temporary folder for its files, and a child
// process whose exit status and error output the test reads back.

#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

// A new, empty folder with a unique name (never one a previous run left behind), removed with
// everything in it when the object goes.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

struct ProgramResult {
    int status = -1;     // the exit status; -1 when it could not start or did not exit by itself
    std::string errors;  // what it wrote on stderr
};

// The game program of this build (GROVE_TEST_BIN_DIR/grove); empty when the variable is unset.
std::string GameProgram();

// Runs arguments[0] with the rest as its arguments and waits for it.
ProgramResult RunProgram(const std::vector<std::string>& arguments);

}  // namespace testing_support
