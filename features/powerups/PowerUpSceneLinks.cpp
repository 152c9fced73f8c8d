/*
 * Answers two power-up hooks from the live scene. The tab bar and the badge centre are looked up
 * at each call, so the lambdas hold no pointer that could outlive its object.
 */
#include "features/powerups/PowerUpSceneLinks.h"

#include "features/powerups/PowerUpCollaborators.h"
#include "shell/NotificationCenter.h"
#include "shell/Tab.h"

void PowerUpSceneLinks::Awake() {
    PowerUpCollaborators& hooks = PowerUpCollaborators::Get();
    hooks_.push_back(hooks.TabBarHidden.Register([] {
        const Tab* tab = Tab::instance.Get();
        return tab == nullptr || tab->tabState == Tab::TabState::Hide;
    }));
    hooks_.push_back(hooks.UpdatePowerupNotification.Register([](bool shown) {
        if (NotificationCenter* badges = NotificationCenter::instance.Get()) {
            badges->UpdateNotification(shown, NotificationCenter::NotificationType::PowerupNotification);
        }
    }));
}

void PowerUpSceneLinks::OnDestroy() { hooks_.clear(); }
