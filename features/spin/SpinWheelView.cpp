/*
 * Polls the wheel every frame, leaning the pointer from its angle and starting the glow when a
 * turn ends.
 */
#include "features/spin/SpinWheelView.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "features/spin/SpinManager.h"

// With 8 segments a step is 45 degrees. At 22.5 the phase is 0 and the lean is the full 14; at 30
// the phase is 1/6, the spring 0.5 and the lean 7; from a third of a segment onward it is 0.
float SpinWheelView::PointerLean(float wheelDegrees, int segmentCount) {
    if (segmentCount <= 0) return 0;
    const float step = 360.0f / static_cast<float>(segmentCount);
    // Borders sit half a segment from each segment's centre.
    float phase = std::fmod(wheelDegrees + step / 2, step) / step;
    // fmod keeps the sign of its input, so a wheel turning to negative angles needs the phase
    // moved back into 0 to 1.
    if (phase < 0) phase += 1;
    // Just past a border the pointer is pushed back fully, then it springs upright.
    const float spring = std::max(0.0f, 1.0f - phase * 3.0f);
    return kPointerKick * spring;
}

void SpinWheelView::Update() {
    const SpinManager* wheel = spinManager.Get();
    if (wheel == nullptr) return;
    const bool spinning = wheel->Spinning();
    if (engine::Transform* arrow = pointer.Get()) arrow->SetLocalRotation(spinning ? PointerLean(wheel->WheelAngle(), segments) : 0.0f);
    if (wasSpinning_ && !spinning) ShowRewardGlow();
    wasSpinning_ = spinning;
}

void SpinWheelView::ShowRewardGlow() {
    engine::Image* glow = rewardGlow.Get();
    if (glow == nullptr) return;
    engine::Transform& place = glow->transform();
    // Stops a glow left from the previous turn, so two tweens never drive the same scale.
    engine::Tweens::KillTarget(place);
    glow->gameObject().SetActive(true);
    place.SetLocalScale({0.9f, 0.9f, 1});
    // Six yoyo loops make three full pulses, 6 x 0.18 = 1.08 s.
    engine::Tweens::Scale(place, 1.12f, 0.18f).SetLoops(6, engine::LoopType::Yoyo).OnComplete([self = engine::Ref<engine::Image>(*glow)] {
        if (engine::Image* live = self.Get()) live->gameObject().SetActive(false);
    });
}
