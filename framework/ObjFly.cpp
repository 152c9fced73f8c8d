/*
 * Flies one object along a FlyPath: the public calls build a path from the present position, Start
 * stores it with its callback, and Update steps it by the frame's delta time and writes the result
 * to the transform until the path reports arrival.
 */
#include "framework/ObjFly.h"

#include <utility>

#include "engine/core/Time.h"

namespace {

engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }

}  // namespace

void ObjFly::FlyTo(engine::Vector3 point, float duration, Callback<> callBack) {
    Start(FlyPath::ToPoint(Position(), Flat(point), duration), std::move(callBack));
}

void ObjFly::FlyTo(engine::Transform& target, float duration, Callback<> callBack, int index) {
    Start(FlyPath::ToTarget(Position(), &target, duration, index), std::move(callBack));
}

void ObjFly::FlySlowDownTo(engine::Vector3 point, float duration) { FlyTo(point, duration, {}); }

engine::Vector2 ObjFly::Position() const { return Flat(transform().position()); }

void ObjFly::SetPosition(engine::Vector2 position) {
    const engine::Vector3 now = transform().position();
    transform().SetPosition({position.x, position.y, now.z});
}

void ObjFly::Start(const FlyPath& path, Callback<> callBack) {
    coFly = path;
    landed_ = std::move(callBack);
    startedFrame_ = engine::Time::FrameCount();
}

void ObjFly::Update() {
    if (coFly.done() || startedFrame_ == engine::Time::FrameCount()) return;
    const bool arrived = coFly.Step(engine::Time::DeltaTime());
    SetPosition(coFly.position());
    if (!arrived) return;
    // The callback leaves the member before it runs, so it may start a new flight itself; clearing
    // landed_ after the call would wipe that flight's callback.
    const Callback<> landed = std::move(landed_);
    landed_ = {};
    landed();
}
