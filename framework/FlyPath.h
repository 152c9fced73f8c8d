#pragma once
// FlyPath: the math of one coin flight in world x and y, stepped frame by frame with the frame time.
// It holds no engine state besides a handle to the target, so whoever drives a flight (a coin on its
// own, or the fly manager driving all its coins at once) steps it without any heap work.
//
// Rules:
// - ToPoint(S, P, d): every step t += dt and the point is S + (P - S) * e, e = (t/d - 1)^3 + 1
//   clamped to [0, 1] (a cubic ease-out). The step that reaches t >= d puts it on P and reports done.
// - ToTarget(O, target, d, index): a quadratic curve from O through the control point
//   ControlPoint(O, T0, index) (T0 = the target's position at the start, taken once) to the
//   target's present position T: L(L(O, C, e), L(C, T, e), e) with the same e, not clamped. The step
//   that reaches t >= d puts it on the target and reports done. A target destroyed in flight leaves
//   the flight heading for the target's last seen position.
// - ControlPoint: x = (target.x + origin.x) * 1.25, negated for an odd index (consecutive coins bow
//   to opposite sides of the screen's vertical axis); y = (origin.y + target.y) * 2 / 3.
// - A duration of 0 or less is done at the first step. A done path stays on its end.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class FlyPath {
public:
    FlyPath() = default;
    static FlyPath ToPoint(engine::Vector2 from, engine::Vector2 to, float duration);
    static FlyPath ToTarget(engine::Vector2 origin, engine::Transform* target, float duration, int index);

    static engine::Vector2 ControlPoint(engine::Vector2 origin, engine::Vector2 target, int index);
    // (t/d - 1)^3 + 1: the ease-out both flights follow.
    static float EaseOut(float elapsed, float duration);

    // Moves the flight on by dt; true once it has arrived.
    bool Step(float dt);
    engine::Vector2 position() const { return position_; }
    bool done() const { return done_; }

private:
    engine::Vector2 from_;
    engine::Vector2 control_;
    engine::Vector2 to_;
    engine::Ref<engine::Transform> target_;
    float elapsed_ = 0.0f;
    float duration_ = 0.0f;
    bool curved_ = false;
    bool done_ = true;
    engine::Vector2 position_;
};
