/*
 * Holds the one set of spin hooks and empties it whenever the engine resets its static state.
 */
#include "features/spin/SpinCollaborators.h"

#include "engine/core/StaticState.h"

namespace {

SpinCollaborators theHooks;
// Declared after theHooks, so it is constructed later and destroyed earlier than the object it
// clears.
engine::StaticState::Registration clearHooks([] { theHooks.Clear(); });

}  // namespace

SpinCollaborators& SpinCollaborators::Get() { return theHooks; }

// A new hook must be added here too, or its registration would survive the reset.
void SpinCollaborators::Clear() {
    CheckReloadVideo.Clear();
    ShowVideo.Clear();
    IsCanClick.Clear();
    StartWaitForCanClick.Clear();
    SetTabCanClose.Clear();
    SpinPanelOpen.Clear();
    CanShowNotification.Clear();
    UpdateSpinNotification.Clear();
    OpenRewardPopup.Clear();
    BirdFlying.Clear();
    DiedBySpin.Clear();
    BirdReceiveRewardValue.Clear();
}
