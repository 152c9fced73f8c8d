#include "features/spin/SpinCollaborators.h"

#include "engine/core/StaticState.h"

SpinCollaborators& SpinCollaborators::Get() {
    static SpinCollaborators installed;
    static engine::StaticState::Registration reset([] { installed = {}; });
    return installed;
}
