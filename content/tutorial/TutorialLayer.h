#pragma once
// The first-run tutorial's steps in the game scene's tutorial group: one object per step (its
// full-screen dimming, its speech box, its hand and the buttons of its continue taps), all switched
// off until the sequencer shows them, and each step listed with the sequencer.

namespace engine {
class GameObject;
}
class TutorialManager;
class PowerUpActivatorManager;

namespace content::tutorial {

// `indicators` is the row of effect indicators (the Miracle Rain step lifts the first), or none.
void BuildTutorialSteps(engine::GameObject& group, TutorialManager& manager, PowerUpActivatorManager* indicators);

}  // namespace content::tutorial
