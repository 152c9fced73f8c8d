#pragma once
// Everything a designer would make in the editor, registered with a World: the scenes, the popup
// templates, the looks (sprites, rigs) and the sounds.

namespace engine {
class World;
}

namespace content {

// The scene the program starts in.
inline constexpr const char* kFirstScene = "Boot";

void RegisterContent(engine::World& world);

// Whether the scenes carry the developer test tools switched on (the program's --dev); off by
// default, so a player never meets them.
void SetDeveloperTools(bool on);
bool DeveloperTools();

}  // namespace content
