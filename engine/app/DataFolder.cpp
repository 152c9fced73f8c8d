/*
 * Creates a folder with its missing parents, then confirms that it is a directory the process can
 * write to, logging the first check that fails.
 */
#include "engine/app/DataFolder.h"

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "engine/log/Log.h"

namespace engine {

bool EnsureFolder(const std::string& path) {
    std::error_code error;
    // The error_code overload reports failure without throwing.
    std::filesystem::create_directories(path, error);
    if (error) {
        Log::Error("The data folder " + path + " cannot be made: " + error.message());
        return false;
    }
    if (!std::filesystem::is_directory(path, error)) {
        Log::Error("The data folder " + path + " is not a folder");
        return false;
    }
    // Creating files in a directory takes both write and search permission.
    if (::access(path.c_str(), W_OK | X_OK) != 0) {
        // errno is read at once, before another call can overwrite it.
        const std::error_code denied(errno, std::generic_category());
        Log::Error("The data folder " + path + " cannot be written: " + denied.message());
        return false;
    }
    return true;
}

}  // namespace engine
