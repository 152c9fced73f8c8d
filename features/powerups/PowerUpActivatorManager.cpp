/*
 * Connects the HUD indicators to their power-ups and forwards start signals to them. Awake
 * registers the hook through which power-ups announce a start, Start binds the indicators, and a
 * delayed routine re-applies effects restored from an earlier session. An indicator has to be
 * bound before a signal can reach it, as StartWaiting skips those without a power-up.
 */
#include "features/powerups/PowerUpActivatorManager.h"

#include "engine/core/GameObject.h"
#include "features/powerups/AbstractPowerup.h"
#include "features/powerups/PowerUpActivator.h"
#include "features/powerups/PowerUpCollaborators.h"
#include "features/powerups/PowerUpManager.h"

void PowerUpActivatorManager::Awake() {
    Instance = this;
    // The hook holds a Ref and not a bare pointer, so a call after the manager is gone does
    // nothing.
    hook_ = PowerUpCollaborators::Get().StartWaitingIndicator.Register([self = engine::Ref<PowerUpActivatorManager>(*this)](PowerUpType kind) {
        if (PowerUpActivatorManager* live = self.Get()) live->StartWaiting(kind);
    });
}

void PowerUpActivatorManager::Start() {
    Init();
    StartRoutine(RestoreRunningEffects(*this));
}

void PowerUpActivatorManager::OnDestroy() {
    hook_ = {};
    // Another manager may have taken Instance over in the meantime; its entry is left alone.
    if (Instance.Get() == this) Instance.Reset();
}

void PowerUpActivatorManager::Init() {
    const PowerUpManager* registry = PowerUpManager::Instance();
    for (const engine::Ref<PowerUpActivator>& indicator : powerupActivators) {
        // Without a registry each indicator is bound to null and stays out of the later loops.
        if (PowerUpActivator* live = indicator.Get()) live->Init(registry ? registry->Get(live->type) : nullptr);
    }
}

engine::Routine PowerUpActivatorManager::RestoreRunningEffects(engine::Ref<PowerUpActivatorManager> self) {
    co_await engine::WaitForSeconds(kRestoreDelay);
    // The manager may be destroyed during the delay, so it is looked up only afterwards.
    PowerUpActivatorManager* live = self.Get();
    if (live == nullptr) co_return;
    for (const engine::Ref<PowerUpActivator>& indicator : live->powerupActivators) {
        PowerUpActivator* shown = indicator.Get();
        // An effect that ran out during the delay is not started again.
        if (shown == nullptr || shown->powerUp == nullptr || !shown->powerUp->EffectRunning()) continue;
        // Passing true re-applies the effect on its restored countdown, which the indicator then
        // follows.
        shown->powerUp->Activate(true);
        shown->StartWaiting();
    }
}

// Reaches every indicator of the kind, whereas Find stops at the first.
void PowerUpActivatorManager::StartWaiting(PowerUpType kind) {
    for (const engine::Ref<PowerUpActivator>& indicator : powerupActivators) {
        PowerUpActivator* live = indicator.Get();
        if (live != nullptr && live->type == kind && live->powerUp != nullptr && live->powerUp->EffectRunning()) {
            live->StartWaiting();
        }
    }
}

PowerUpActivator* PowerUpActivatorManager::Find(PowerUpType kind) const {
    for (const engine::Ref<PowerUpActivator>& indicator : powerupActivators) {
        PowerUpActivator* live = indicator.Get();
        if (live != nullptr && live->type == kind) return live;
    }
    return nullptr;
}
