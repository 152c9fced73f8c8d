/*
 * Starts the delay routine on the host, which ties it to the host's lifetime; InvokeDelay drops
 * the handle, leaving its caller none to cancel with.
 */
#include "framework/TaskUtil.h"

#include "framework/Utillib.h"

engine::RoutineHandle TaskUtil::Schedule(engine::Component& host, Callback<> action, float delaySeconds) {
    if (action.IsEmpty() || !host.IsAlive()) return {};
    return host.StartRoutine(Utillib::StartDelay(delaySeconds, std::move(action)));
}

void TaskUtil::InvokeDelay(engine::Component& host, Callback<> action, float delaySeconds) {
    Schedule(host, std::move(action), delaySeconds);
}
