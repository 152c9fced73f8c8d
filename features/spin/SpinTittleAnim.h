#pragma once
// SpinTittleAnim: the spin panel's title and its three looping animations: 1 sways, 2 bounces,
// 3 pulses. Play(n) replaces whatever animation ran before; any other n is ignored.

#include "engine/core/Component.h"

class SpinTittleAnim : public engine::Component {
public:
    static constexpr int kAnimationCount = 3;

    int current = 0;  // the animation running, 0 for none

    void Play(int animation);
};
