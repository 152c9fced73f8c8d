#pragma once
// PowerUpCollaborators: what the power-ups ask of the scene around them. Each part installs its
// answers when it starts and clears them when it is destroyed; an installed answer should capture a
// Ref to its component and do nothing once that is gone. An empty entry means that part is not in
// the scene, and the power-ups skip it. Every new World starts with nothing installed.
//
// - The power-up tab's controller (PowerUpViewManager) answers ViewActivate / ViewDeActivate with
//   its per-kind start and end hooks (Miracle Rain: the board's auto-tap through
//   Excute::StartAutoTapOptimize / StopAutoTapOptimize; Anti Bug and Be Like Bee: the buffed tree
//   animation, stopped only when no booster flag is left), ActivateParticle / DeActivateParticle
//   (the first particle of that kind) and OnWatchVideoCompleted (its use buttons refresh). "The tab
//   controller exists" reads as ViewActivate being installed: the tutorial hand-off at the end of
//   Miracle Rain also waits for it.
// - The indicator row (PowerUpActivatorManager) answers StartWaitingIndicator(kind).
// - The board view answers BoardActivateAntiBug / BoardDeActivateAntiBug (every tree view passes
//   Anti Bug on to its bug).
// - The developer frame counter answers ResetCalculatorFps / EndCalculatorFps.
// - The tab bar answers TabBarHidden (its state is Hide); the badges answer
//   UpdatePowerupNotification (the power-up tab's red dot shown or hidden).

#include <functional>

#include "features/powerups/PowerUpType.h"

struct PowerUpCollaborators {
    std::function<void(PowerUpType)> ViewActivate;
    std::function<void(PowerUpType)> ViewDeActivate;
    std::function<void(PowerUpType, float)> ActivateParticle;
    std::function<void(PowerUpType)> DeActivateParticle;
    std::function<void()> OnWatchVideoCompleted;
    std::function<void(PowerUpType)> StartWaitingIndicator;
    std::function<void()> BoardActivateAntiBug;
    std::function<void()> BoardDeActivateAntiBug;
    std::function<void()> ResetCalculatorFps;
    std::function<void()> EndCalculatorFps;
    std::function<bool()> TabBarHidden;
    std::function<void(bool)> UpdatePowerupNotification;

    // The installed answers of the current World.
    static PowerUpCollaborators& Get();
};
