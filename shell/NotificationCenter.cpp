/*
 * Shows and hides the tab badges, mapping each kind to its object and playing a sound on request
 * to show. Requests come from direct callers through the shared instance or from the tree
 * catalogue's hook, registered in Start. UpdateNotification doesn't consult CanShowNotification,
 * so a caller that must wait for the tutorial has to ask first.
 */
#include "shell/NotificationCenter.h"

#include "board/TreeManager.h"
#include "engine/core/StaticState.h"
#include "framework/SoundManager.h"
#include "shell/TutorialManager.h"

namespace {
const engine::StaticState::Registration kReset([] { NotificationCenter::instance.Reset(); });
}

void NotificationCenter::Awake() { instance = this; }

void NotificationCenter::Start() {
    specialTreeBadgeHook_ = TreeManager::collaborators.ShowSpecialTreeNotification.Register(
        [this] { UpdateNotification(true, NotificationType::SpecialTreeNotification); });
}

void NotificationCenter::OnDestroy() {
    if (instance.Is(this)) instance.Reset();
}

bool NotificationCenter::CanShowNotification() {
    const TutorialManager* tutorial = TutorialManager::instance.Get();
    return tutorial != nullptr && tutorial->TutorialDone();
}

engine::GameObject* NotificationCenter::BadgeOf(NotificationType type) const {
    switch (type) {
        case NotificationType::TreeNotification: return treeNotificationObject.Get();
        case NotificationType::PowerupNotification: return powerupNotificationObject.Get();
        case NotificationType::SpinNotification: return spinNotificationObject.Get();
        case NotificationType::SpecialTreeNotification: return specialTreeNotificationObject.Get();
    }
    return nullptr;
}

void NotificationCenter::UpdateNotification(bool show, NotificationType type) {
    const int kind = static_cast<int>(type);
    // Checked before the sound, so a value cast from outside the enum, such as 4, stays silent
    // too.
    if (kind < 0 || kind > static_cast<int>(NotificationType::SpecialTreeNotification)) return;
    if (show) {
        if (SoundManager* sound = SoundManager::instance.Get()) sound->PlayNotiForTap();
    }
    // An unassigned badge is skipped, though its sound has already been requested.
    if (engine::GameObject* badge = BadgeOf(type)) badge->SetActive(show);
}
