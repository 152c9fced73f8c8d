#pragma once
// PowerUpSceneLinks: answers the power-ups' shell hooks (PowerUpCollaborators) from the game scene
// while it lives.
//
// Rules:
// - TabBarHidden: true while the bottom tab bar is closed (its state is Hide); with no tab bar in
//   the scene it reads as hidden, so the end of Miracle Rain then starts no tutorial step that
//   needs the power-up panel.
// - UpdatePowerupNotification(shown): the power-up tab's red dot, through NotificationCenter.
// - Both registrations end with this component.

#include <vector>

#include "board/HookRegistration.h"
#include "engine/core/Component.h"

class PowerUpSceneLinks : public engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<HookRegistration> hooks_;
};
