/*
 * The static queries look up the live instance on every call, so a switch changed at run time is
 * seen by the next query, while InitInAwake applies isTestAll and isLog a single time.
 */
#include "shell/dev/TestControl.h"

#include "engine/log/Log.h"

bool TestControl::TestAll() {
    const TestControl* control = Instance.Get();
    return control != nullptr && control->isTestAll;
}

bool TestControl::TestDaily() {
    const TestControl* control = Instance.Get();
    return control != nullptr && control->isTestDaily;
}

void TestControl::InitInAwake() {
    if (isTestAll) {
        if (engine::GameObject* console = srcDebug.Get()) console->SetActive(true);
        if (engine::GameObject* counter = fps.Get()) counter->SetActive(true);
    }
    engine::Log::SetEnabled(isLog);
}
