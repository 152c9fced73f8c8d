#pragma once
// FxTap: the mark under the finger when a tree is tapped (pools "FxTap" and "FxTapTutorial").
//
// Init(istutorial): scale 1; its idle animation plays once on track 0 and, animationDuration seconds
// later, it returns to its pool (the delay dies with the effect).

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class FxTap : public engine::Component {
public:
    std::string idleAnim = "tap";
    engine::Ref<engine::SkeletonAnimation> skeleton;
    float animationDuration = 1.0f;

    void Init(bool istutorial);
};
