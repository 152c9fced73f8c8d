#pragma once
// PowerUpActivatorManager: the row of effect indicators in the HUD (`Instance` while it lives).
//
// Rules:
// - Start binds every indicator to the power-up of its kind, then 0.05 s of game time later
//   re-applies every effect restored running from the last run (Activate(true)) and shows its
//   indicator.
// - StartWaiting(kind) shows the indicators of that kind whose effect runs; every power-up's
//   StartWaiting calls it, so it follows every use or grant.

#include <vector>

#include "board/HookRegistration.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "features/powerups/PowerUpType.h"

class PowerUpActivator;

class PowerUpActivatorManager : public engine::Component {
public:
    static inline engine::Ref<PowerUpActivatorManager> Instance;
    static constexpr float kRestoreDelay = 0.05f;

    std::vector<engine::Ref<PowerUpActivator>> powerupActivators;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Init();
    void StartWaiting(PowerUpType kind);
    // The indicator of a kind, or none.
    PowerUpActivator* Find(PowerUpType kind) const;

private:
    static engine::Routine RestoreRunningEffects(engine::Ref<PowerUpActivatorManager> self);

    HookRegistration hook_;
};
