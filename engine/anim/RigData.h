#pragma once
// RigData: one rig asset of the skeletal-animation stand-in. It names the rig's animations (length,
// whether they loop by default, the events keyed on their timeline) and skins, and carries the
// function that draws the rig for a pose. content/ builds these and registers them with Rigs; they
// are immutable once registered.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/RigPose.h"
#include "engine/render/DrawList.h"

namespace engine {

struct RigEvent {
    float time = 0.0f;  // seconds from the start of the animation
    std::string name;
};

struct RigAnimation {
    std::string name;
    float duration = 0.0f;  // seconds
    bool loop = false;      // what SetAnimation uses when the caller gives no loop flag
    std::vector<RigEvent> events;  // kept sorted by time once registered
};

struct RigData {
    using DrawFunction = std::function<void(const RigPose&, DrawList&)>;

    std::string name;
    std::vector<RigAnimation> animations;
    std::vector<std::string> skins;  // the first is the skin a skeleton starts with
    DrawFunction draw;               // may be empty: the skeleton then draws nothing

    const RigAnimation* FindAnimation(std::string_view animationName) const;
    bool HasSkin(std::string_view skinName) const;
};

}  // namespace engine
