#pragma once
// The game's data folder on the desktop: made when missing; holds the save and the log.

#include <string>

namespace engine {

// Creates the folder (and its parents); false with a log line when that fails.
bool EnsureFolder(const std::string& path);

}  // namespace engine
