#pragma once
// NotificationCenter: the red-dot badges on the four bottom tab buttons.
//
// Rules:
// - CanShowNotification: true once the tutorial is finished. The tree rows, the special-tree rows
//   and the spin wheel test it before raising their badge; the power-up registry and special-tree
//   unlocks raise theirs at any time.
// - UpdateNotification(show, type): with show, the badge sound is asked for first
//   (SoundManager::PlayNotiForTap, which keeps quiet when the last effect was that same sound), on
//   every such call, also when the badge already shows; then the badge of that type is shown or
//   hidden. Hiding plays nothing. A type outside the four kinds does nothing at all.
// - A tab button hides its own badge when tapped (TabButtonClick).
// - While it lives, the tree catalogue's special-tree badge requests reach it.

#include "board/HookRegistration.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class NotificationCenter : public engine::Component {
public:
    // The order of the first four tab states.
    enum class NotificationType : int {
        TreeNotification = 0,
        PowerupNotification = 1,
        SpinNotification = 2,
        SpecialTreeNotification = 3,
    };

    static inline engine::Ref<NotificationCenter> instance;

    engine::Ref<engine::GameObject> treeNotificationObject;
    engine::Ref<engine::GameObject> powerupNotificationObject;
    engine::Ref<engine::GameObject> spinNotificationObject;
    engine::Ref<engine::GameObject> specialTreeNotificationObject;

    static bool CanShowNotification();
    void UpdateNotification(bool show, NotificationType type);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    HookRegistration specialTreeBadgeHook_;  // ends with this component
    engine::GameObject* BadgeOf(NotificationType type) const;
};
