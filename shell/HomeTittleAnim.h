#pragma once
// HomeTittleAnim: the title's animation on the home screen. When it starts, `tittleStartAnim` plays
// once on track 0 and `tittleIdleAnim` is queued after it, looping.

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class HomeTittleAnim : public engine::Component {
public:
    engine::Ref<engine::SkeletonAnimation> tittleAnim;
    std::string tittleStartAnim = "start";
    std::string tittleIdleAnim = "idle";

    void Start() override;
};
