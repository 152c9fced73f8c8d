/*
 * Holds the one shared set of hooks that Get returns, and registers Clear as its reset.
 */
#include "shell/LocalNotificationCollaborators.h"

#include "engine/core/StaticState.h"

namespace {

LocalNotificationCollaborators theHooks;
const engine::StaticState::Registration clearHooks([] { theHooks.Clear(); });

}  // namespace

LocalNotificationCollaborators& LocalNotificationCollaborators::Get() { return theHooks; }

void LocalNotificationCollaborators::Clear() {
    // These four share one type and fit a pointer list; the bool hook differs and is cleared
    // separately.
    for (auto* hook : {&AntibugActivateTime, &MiracleRainRemainerTime, &AntiBugRemainerTime, &BeLikeBeeRemainerTime}) {
        hook->Clear();
    }
    IsTestNotification.Clear();
}
