#pragma once
// PowerUpCollaborators: what the power-ups ask of the scene around them, as model hooks (ModelHook:
// one owner each, who registers a handler and keeps the returned HookRegistration, so the hook ends
// with its owner). An empty hook means that part is not in the scene, and the power-ups skip it.
// Every new World starts with every hook empty.
//
// - The power-up tab's controller (PowerUpViewManager) answers ViewActivate / ViewDeActivate with
//   its per-kind start and end hooks (Miracle Rain: the board's auto-tap through
//   Excute::StartAutoTapOptimize / StopAutoTapOptimize; Anti Bug and Be Like Bee: the buffed tree
//   animation, stopped only when no booster flag is left), ActivateParticle / DeActivateParticle
//   (the first particle of that kind) and OnWatchVideoCompleted (its use buttons refresh). "The tab
//   controller exists" reads as ViewActivate being registered: the tutorial hand-off at the end of
//   Miracle Rain also waits for it.
// - The indicator row (PowerUpActivatorManager) answers StartWaitingIndicator(kind).
// - BoardActivateAntiBug / BoardDeActivateAntiBug: every tree view passes Anti Bug on to its bug.
//   While they are empty Anti Bug tells BoardView::instance itself (no board view: nothing).
// - The developer frame counter answers ResetCalculatorFps / EndCalculatorFps.
// - The tab bar answers TabBarHidden (its state is Hide); the badges answer
//   UpdatePowerupNotification (the power-up tab's red dot shown or hidden). In the game scene
//   PowerUpSceneLinks answers both.
// - The tutorial hand-off at the end of Miracle Rain goes to TutorialManager itself: while the step
//   LookYourBoosterIsActive shows, it is completed, and UpgradeBooster is activated unless
//   TabBarHidden (an empty hook counts as hidden, so nothing is activated).

#include "board/ModelHook.h"
#include "features/powerups/PowerUpType.h"

struct PowerUpCollaborators {
    ModelHook<void(PowerUpType)> ViewActivate{"PowerUp.ViewActivate"};
    ModelHook<void(PowerUpType)> ViewDeActivate{"PowerUp.ViewDeActivate"};
    ModelHook<void(PowerUpType, float)> ActivateParticle{"PowerUp.ActivateParticle"};
    ModelHook<void(PowerUpType)> DeActivateParticle{"PowerUp.DeActivateParticle"};
    ModelHook<void()> OnWatchVideoCompleted{"PowerUp.OnWatchVideoCompleted"};
    ModelHook<void(PowerUpType)> StartWaitingIndicator{"PowerUp.StartWaitingIndicator"};
    ModelHook<void()> BoardActivateAntiBug{"PowerUp.BoardActivateAntiBug"};
    ModelHook<void()> BoardDeActivateAntiBug{"PowerUp.BoardDeActivateAntiBug"};
    ModelHook<void()> ResetCalculatorFps{"PowerUp.ResetCalculatorFps"};
    ModelHook<void()> EndCalculatorFps{"PowerUp.EndCalculatorFps"};
    ModelHook<bool()> TabBarHidden{"PowerUp.TabBarHidden"};
    ModelHook<void(bool)> UpdatePowerupNotification{"PowerUp.UpdatePowerupNotification"};

    void Clear();

    // The hooks of the power-ups.
    static PowerUpCollaborators& Get();
};
