/*
 * Holds the single shared set of hooks and hands StaticState a callback that empties it. Clear
 * names each hook by hand, grouped by signature because a braced list needs one pointer type, so a
 * new hook must be added there too.
 */
#include "features/powerups/PowerUpCollaborators.h"

#include "engine/core/StaticState.h"

namespace {

PowerUpCollaborators theHooks;
engine::StaticState::Registration clearHooks([] { theHooks.Clear(); });

}  // namespace

PowerUpCollaborators& PowerUpCollaborators::Get() { return theHooks; }

void PowerUpCollaborators::Clear() {
    for (auto* hook : {&ViewActivate, &ViewDeActivate, &DeActivateParticle, &StartWaitingIndicator}) hook->Clear();
    for (auto* hook : {&OnWatchVideoCompleted, &BoardActivateAntiBug, &BoardDeActivateAntiBug, &ResetCalculatorFps, &EndCalculatorFps}) {
        hook->Clear();
    }
    ActivateParticle.Clear();
    TabBarHidden.Clear();
    UpdatePowerupNotification.Clear();
}
