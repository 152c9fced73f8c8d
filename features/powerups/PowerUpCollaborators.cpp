#include "features/powerups/PowerUpCollaborators.h"

#include "engine/core/StaticState.h"

PowerUpCollaborators& PowerUpCollaborators::Get() {
    static PowerUpCollaborators installed;
    static engine::StaticState::Registration reset([] { installed = {}; });
    return installed;
}
