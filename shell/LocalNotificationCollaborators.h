#pragma once
// LocalNotificationCollaborators: what the reminder scheduler asks of parts of the game that may not
// be there, as model hooks (ModelHook: one owner each, who registers a handler and keeps the returned
// HookRegistration, so the hook ends with its owner). Every new World starts empty.
//
// - The power-up times, in whole seconds (0 when the countdown does not run): AntibugActivateTime
//   (Anti Bug's effect still to run), MiracleRainRemainerTime, AntiBugRemainerTime,
//   BeLikeBeeRemainerTime (their recharges still to run). An empty hook falls back to the
//   PowerUpManager query of the same name, and to 0 (no reminder for it, logged) without a registry;
//   a registered hook answers instead (tests and developer tools).
// - The developer notification test panel (TestNextDayForReward) answers IsTestNotification with its
//   switch; empty (no panel, a player's run): false.

#include "board/ModelHook.h"

struct LocalNotificationCollaborators {
    ModelHook<int()> AntibugActivateTime{"LocalNotification.AntibugActivateTime"};
    ModelHook<int()> MiracleRainRemainerTime{"LocalNotification.MiracleRainRemainerTime"};
    ModelHook<int()> AntiBugRemainerTime{"LocalNotification.AntiBugRemainerTime"};
    ModelHook<int()> BeLikeBeeRemainerTime{"LocalNotification.BeLikeBeeRemainerTime"};
    ModelHook<bool()> IsTestNotification{"LocalNotification.IsTestNotification"};

    void Clear();

    static LocalNotificationCollaborators& Get();
};
