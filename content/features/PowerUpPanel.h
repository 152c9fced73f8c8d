#pragma once
// The power-up panel of the tab bar and the HUD's row of effect indicators, wired to their
// components (PowerUpViewManager with its rows, use buttons and refill video; PowerUpActivatorManager
// with its indicators).
//
// The panel shows four rows, bound to the registry's power-ups by index when the controller starts;
// the rows of the three timed power-ups have their use buttons with the countdown beside them.

#include "engine/core/GameObject.h"

class PowerUpActivatorManager;
class PowerUpViewManager;

namespace content::features {

// Fills `content` (the panel card's content area) and puts the controller on a new child of
// `controllerParent`, an object that stays active.
PowerUpViewManager& BuildPowerUpPanel(engine::GameObject& controllerParent, engine::GameObject& content);
// The indicator row under the top banner, on `hudRoot`.
PowerUpActivatorManager& BuildEffectIndicators(engine::GameObject& hudRoot);

}  // namespace content::features
