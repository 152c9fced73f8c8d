#pragma once
// Ctrl+C (SIGINT) and SIGTERM ask the game to quit the normal way — quit notices, save, teardown —
// instead of killing it mid-frame. The frame loops poll QuitSignalled().

namespace engine {

void InstallQuitSignals();
bool QuitSignalled();

}  // namespace engine
