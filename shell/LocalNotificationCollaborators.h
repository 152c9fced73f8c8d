#pragma once
// LocalNotificationCollaborators: what the reminder scheduler asks of parts of the game that may not
// be there, as model hooks (ModelHook: one owner each, who registers a handler and keeps the returned
// HookRegistration, so the hook ends with its owner). An empty hook is a logged no-op: a power-up
// time reads 0 (no reminder for it), the test switch reads false. Every new World starts empty.
//
// - The power-up registry answers, in whole seconds (0 when the countdown does not run):
//   AntibugActivateTime (Anti Bug's effect still to run), MiracleRainRemainerTime,
//   AntiBugRemainerTime, BeLikeBeeRemainerTime (their recharges still to run).
// - The developer notification test panel answers IsTestNotification (its switch).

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
