#pragma once
// A developer scene that shows the tree looks (start it with --scene TreeGallery): every species
// and step at a small scale, pages of four species at their five growth steps, a page laid out like
// the board's rows, and pages of the tab icons and the cards. Buttons along the top: "Prev" and
// "Next" turn the pages, "Boost" switches every tree between the idle and the boosted loop, "Tap"
// plays the tap bounce on every tree. Replay scripts tap them by path (Canvas/Bar/Next, ...).

namespace engine {
class World;
}

namespace content {

inline constexpr const char* kTreeGalleryScene = "TreeGallery";

void BuildTreeGalleryScene(engine::World& world);

}  // namespace content
