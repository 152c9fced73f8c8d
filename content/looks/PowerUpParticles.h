#pragma once
// The three power-up effects over the board, each a particle system with a child system, built
// switched off and stopped; the power-up tab's controller plays one while its power-up runs:
// - Miracle Rain: slanted rain streaks falling from the top of the screen under drifting clouds;
// - Anti Bug: mint shield sparkles rising from the bottom with soft green rings;
// - Be Like Bee: bees wandering over the board, trailing golden pollen.

namespace engine {
class GameObject;
}
class PowerUpViewManager;

namespace content::looks {

// Builds the effects under `layer` (a full-screen object drawn above the board and below the HUD)
// and appends them to the controller's particle list.
void BuildPowerUpParticles(engine::GameObject& layer, PowerUpViewManager& manager);

}  // namespace content::looks
