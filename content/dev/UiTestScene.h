#pragma once
// A small developer scene that shows the drawing kinds side by side — a panel, shapes, a radial fill,
// rich text — and a button whose tap turns the panel green and counts the taps. The window test and
// the replay scripts use it (start it with --scene UiTest).

namespace engine {
class World;
}

namespace content {

inline constexpr const char* kUiTestScene = "UiTest";

void BuildUiTestScene(engine::World& world);

}  // namespace content
