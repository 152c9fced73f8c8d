/*
 * Checks, reads and deletes whole files, reporting failure through the return value: the
 * filesystem calls use their error-code overloads and the stream is checked by its state.
 */
#include "engine/app/Files.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/core/StaticState.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

bool deleteFails = false;
const StaticState::Registration resetFiles([] { deleteFails = false; });

}  // namespace

bool Files::Exists(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::optional<std::string> Files::ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("Files: cannot open " + path);
        return std::nullopt;
    }
    // The extra parentheses around the first iterator keep this line from being read as a function
    // declaration.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        Log::Error("Files: cannot read " + path);
        return std::nullopt;
    }
    return text;
}

bool Files::Delete(const std::string& path) {
    if (deleteFails) return false;
    std::error_code error;
    // remove would also delete an empty folder, so a path that is not a regular file stops here.
    if (!std::filesystem::is_regular_file(path, error)) return false;
    return std::filesystem::remove(path, error) && !error;
}

void Files::SetDeleteFailsForTests(bool fails) { deleteFails = fails; }

}  // namespace engine
