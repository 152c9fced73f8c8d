/*
 * Asks the switches once, in Awake, so a test control created later does not affect this view.
 */
#include "shell/dev/TestDailyReward.h"

#include "shell/dev/TestControl.h"

void TestDailyReward::Awake() {
    if (!TestControl::TestAll() && !TestControl::TestDaily()) return;
    if (engine::GameObject* view = viewDaily.Get()) view->SetActive(true);
}
