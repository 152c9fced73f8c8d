/*
 * Finds a rig's animations and skins by exact name, scanning in listed order.
 */
#include "engine/anim/RigData.h"

#include <algorithm>

namespace engine {

const RigAnimation* RigData::FindAnimation(std::string_view animationName) const {
    for (const RigAnimation& animation : animations) {
        // Points into `animations`, so the result lasts only while that vector is unchanged.
        if (animation.name == animationName) return &animation;
    }
    return nullptr;
}

bool RigData::HasSkin(std::string_view skinName) const {
    return std::find(skins.begin(), skins.end(), skinName) != skins.end();
}

}  // namespace engine
