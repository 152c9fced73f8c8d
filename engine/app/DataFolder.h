#pragma once
// The game's data folder on the desktop: made when missing; holds the save and the log.

#include <string>

namespace engine {

// Creates the folder (and its parents) and checks that files can be made in it; false with a
// log line when it cannot be made or used (a file in its place, no permission, read-only).
bool EnsureFolder(const std::string& path);

}  // namespace engine
