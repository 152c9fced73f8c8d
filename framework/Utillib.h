#pragma once
// Utillib: small helpers.
// - StartDelay(delay, callback): a routine that waits `delay` seconds of game time (always at least
//   until the next frame) and then runs the callback once; the caller starts it on a host of its
//   own (host.StartRoutine), so it dies with the host. An empty callback is skipped.
// - CheckConnection(): whether the device reports any network reachability; otherwise it logs
//   "Error. Check internet connection!" at error level and answers false.
// - SetActiveChild(object, active): switches every direct child of the object on or off.

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "framework/Callback.h"

class Utillib {
public:
    static engine::Routine StartDelay(float delaySeconds, Callback<> callback);
    static bool CheckConnection();
    static void SetActiveChild(engine::GameObject& object, bool active);
};
