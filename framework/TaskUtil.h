#pragma once
// TaskUtil: runs an action once after a delay in seconds of game time, as a routine hosted by a
// component of the caller's choosing.
//
// Rules:
// - The action runs no earlier than the next frame, even for a delay of 0, in the routine pass of
//   the first frame whose game time has reached the delay.
// - If the host is destroyed or its object switched off before then, the action never runs.
//   Stopping the returned handle (host.StopRoutine) cancels it.
// - An empty action, or a host that is gone or inactive, starts nothing (an invalid handle).

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "framework/Callback.h"

class TaskUtil {
public:
    static engine::RoutineHandle Schedule(engine::Component& host, Callback<> action, float delaySeconds);
    static void InvokeDelay(engine::Component& host, Callback<> action, float delaySeconds);
};
