#pragma once
// A developer scene with the board on screen (start it with --scene BoardTest): a fixture save is
// written into a fresh data folder — six rows (three open, one ready to buy, two gated), grown trees
// of several species and growth steps, one with a bug, one planting — and the board, its effects and
// the HUD's coin counter and level bar are built over it. A later run loads the same save back.

namespace engine {
class World;
}

namespace content {

inline constexpr const char* kBoardTestScene = "BoardTest";

void BuildBoardTestScene(engine::World& world);

}  // namespace content
