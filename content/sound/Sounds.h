#pragma once
// The game's sounds, registered by name with engine::Clips. Game code plays them by these names.

#include <span>

namespace content {

struct SoundInfo {
    const char* name;
    bool loops;  // made to repeat seamlessly
    bool music;
};

// Every sound the game asks for.
std::span<const SoundInfo> SoundList();

// Registers every recipe (once per process; later calls do nothing). Synthesis waits for each
// clip's first use, or for engine::Clips::SynthesizeAll().
void RegisterSounds();

}  // namespace content
