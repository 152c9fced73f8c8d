#pragma once
// Files: the few whole-file operations game code needs (the one-time migration of older save
// files). Paths are used as given.
//
// Rules:
// - Exists is true for a regular file only (not a folder).
// - ReadAll returns the file's bytes unchanged, or nullopt with an error log line when it cannot
//   be read.
// - Delete removes a regular file and answers whether it is gone; a failure is not logged here
//   (callers log it in their own words).
// - Tests can make every Delete fail (the file stays) with SetDeleteFailsForTests; a new World
//   clears the switch.
// - Nothing throws.

#include <optional>
#include <string>

namespace engine {

class Files {
public:
    static bool Exists(const std::string& path);
    static std::optional<std::string> ReadAll(const std::string& path);
    static bool Delete(const std::string& path);

    static void SetDeleteFailsForTests(bool fails);
};

}  // namespace engine
