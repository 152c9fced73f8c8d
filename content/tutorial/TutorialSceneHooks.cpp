/*
 * Gives the power-ups a tab-bar answer at Start unless one is already set; a missing bar counts as
 * hidden.
 */
#include "content/tutorial/TutorialSceneHooks.h"

#include "features/powerups/PowerUpCollaborators.h"
#include "shell/Tab.h"

void TutorialSceneHooks::Start() {
    auto& hook = PowerUpCollaborators::Get().TabBarHidden;
    if (hook.IsSet()) return;
    tabBarHidden_ = hook.Register([] {
        const Tab* bar = Tab::instance.Get();
        return bar == nullptr || bar->tabState == Tab::TabState::Hide;
    });
}
