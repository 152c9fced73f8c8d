#pragma once
// The sound player as the first scene places it: an object "SoundManager" with its four sources
// (effects; looping music, booster and bird sources) and every clip field set to one of the game's
// synthesised sounds (Sounds.h).

class SoundManager;

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

// Makes the object and its sources under `parent` (a scene root when null) and wires the clips.
SoundManager& BuildSoundManager(engine::World& world, engine::GameObject* parent = nullptr);
// Sets every clip field of `sound` (registers the sounds first if needed).
void SetSoundManagerClips(SoundManager& sound);

}  // namespace content
