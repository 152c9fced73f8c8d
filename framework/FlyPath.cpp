/*
 * Builds a flight as a small value and advances it one frame at a time: a factory fills in the
 * start, end and duration, then Step adds up time, eases it and interpolates between the stored
 * points. A default-constructed path counts as done, so stepping it returns true and moves
 * nothing.
 */
#include "framework/FlyPath.h"

#include <algorithm>

namespace {

engine::Vector2 Lerp(engine::Vector2 a, engine::Vector2 b, float s) { return a + (b - a) * s; }
engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }

}  // namespace

FlyPath FlyPath::ToPoint(engine::Vector2 from, engine::Vector2 to, float duration) {
    FlyPath path;
    path.from_ = from;
    path.to_ = to;
    path.duration_ = duration;
    path.done_ = false;
    path.position_ = from;
    return path;
}

FlyPath FlyPath::ToTarget(engine::Vector2 origin, engine::Transform* target, float duration, int index) {
    FlyPath path;
    path.from_ = origin;
    path.to_ = target != nullptr ? Flat(target->position()) : origin;
    // With a null target the handle stays empty and to_ equals origin, so the curve starts and
    // ends there.
    if (target != nullptr) path.target_ = *target;
    path.control_ = ControlPoint(origin, path.to_, index);
    path.duration_ = duration;
    path.curved_ = true;
    path.done_ = false;
    path.position_ = origin;
    return path;
}

engine::Vector2 FlyPath::ControlPoint(engine::Vector2 origin, engine::Vector2 target, int index) {
    float x = (target.x + origin.x) * 1.25f;
    if (index % 2 != 0) x = -x;
    return {x, (origin.y + target.y) * 2.0f / 3.0f};
}

float FlyPath::EaseOut(float elapsed, float duration) {
    if (duration <= 0.0f) return 1.0f;
    // Runs from -1 to 0 over the flight; at half time it is -0.5, giving -0.125 + 1 = 0.875 of the
    // way.
    const float u = elapsed / duration - 1.0f;
    return u * u * u + 1.0f;
}

bool FlyPath::Step(float dt) {
    if (done_) return true;
    elapsed_ += dt;
    // Refreshed before the arrival test, so the last step lands on this frame's target position.
    if (const engine::Transform* target = target_.Get()) to_ = Flat(target->position());
    if (elapsed_ >= duration_ || duration_ <= 0.0f) {
        position_ = to_;
        done_ = true;
        return true;
    }
    const float e = EaseOut(elapsed_, duration_);
    if (curved_) {
        position_ = Lerp(Lerp(from_, control_, e), Lerp(control_, to_, e), e);
    } else {
        position_ = from_ + (to_ - from_) * std::clamp(e, 0.0f, 1.0f);
    }
    return false;
}
