#pragma once
// SpinWheelView: the wheel's looks around SpinManager's turn: the pointer flicks back each time a
// segment border passes under it, and the segment the wheel stops on glows for a moment.
//
// Rules:
// - While the wheel turns, the pointer leans back by up to kPointerKick degrees at each border and
//   springs upright over the segment (the lean follows the wheel's angle, so it slows as the wheel
//   eases to rest).
// - When a turn ends the glow under the pointer pulses three times and fades out.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine
class SpinManager;

class SpinWheelView : public engine::Component {
public:
    static constexpr float kPointerKick = 14.0f;

    engine::Ref<SpinManager> spinManager;
    engine::Ref<engine::Transform> pointer;
    engine::Ref<engine::Image> rewardGlow;
    int segments = 8;

    void Update() override;

    // The pointer's lean (degrees) for the wheel at `wheelDegrees` with `segmentCount` segments.
    static float PointerLean(float wheelDegrees, int segmentCount);

private:
    void ShowRewardGlow();

    bool wasSpinning_ = false;
};
