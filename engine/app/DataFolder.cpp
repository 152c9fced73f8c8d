#include "engine/app/DataFolder.h"

#include <filesystem>
#include <system_error>

#include "engine/log/Log.h"

namespace engine {

bool EnsureFolder(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) {
        Log::Error("The data folder " + path + " cannot be made: " + error.message());
        return false;
    }
    return true;
}

}  // namespace engine
