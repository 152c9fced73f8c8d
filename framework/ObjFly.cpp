#include "framework/ObjFly.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace {

engine::Vector2 Lerp(engine::Vector2 a, engine::Vector2 b, float s) { return a + (b - a) * s; }
engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }

}  // namespace

void ObjFly::FlyTo(engine::Vector3 point, float duration, Callback<> callBack) {
    Restart(IEFlyToPoint(engine::Ref<ObjFly>(*this), Flat(point), duration, std::move(callBack)));
}

void ObjFly::FlyTo(engine::Transform& target, float duration, Callback<> callBack, int index) {
    Restart(IEFlyToTarget(engine::Ref<ObjFly>(*this), engine::Ref<engine::Transform>(target), duration,
                          std::move(callBack), index));
}

void ObjFly::FlySlowDownTo(engine::Vector3 point, float duration) { FlyTo(point, duration, {}); }

engine::Vector2 ObjFly::Position() const { return Flat(transform().position()); }

void ObjFly::SetPosition(engine::Vector2 position) {
    const engine::Vector3 now = transform().position();
    transform().SetPosition({position.x, position.y, now.z});
}

engine::Vector2 ObjFly::CurveControlPoint(engine::Vector2 origin, engine::Vector2 target, int index) {
    float x = (target.x + origin.x) * 1.25f;
    if (index % 2 != 0) x = -x;
    return {x, (origin.y + target.y) * 2.0f / 3.0f};
}

float ObjFly::EaseOut(float elapsed, float duration) {
    if (duration <= 0.0f) return 1.0f;
    const float u = elapsed / duration - 1.0f;
    return u * u * u + 1.0f;
}

void ObjFly::Restart(engine::Routine flight) {
    StopRoutine(coFly);
    coFly = StartRoutine(std::move(flight));
}

engine::Routine ObjFly::IEFlyToPoint(engine::Ref<ObjFly> self, engine::Vector2 to, float duration, Callback<> callBack) {
    const engine::Vector2 from = self->Position();
    float elapsed = 0.0f;
    while (elapsed < duration) {
        co_await engine::NextFrame();
        elapsed += engine::Time::DeltaTime();
        const float e = std::clamp(EaseOut(elapsed, duration), 0.0f, 1.0f);
        self->SetPosition(from + (to - from) * e);
    }
    if (duration <= 0.0f) co_await engine::NextFrame();
    self->SetPosition(to);
    self->coFly = {};
    callBack();
}

engine::Routine ObjFly::IEFlyToTarget(engine::Ref<ObjFly> self, engine::Ref<engine::Transform> target, float duration,
                                      Callback<> callBack, int index) {
    const engine::Vector2 origin = self->Position();
    engine::Vector2 end = target ? Flat(target->position()) : origin;
    const engine::Vector2 control = CurveControlPoint(origin, end, index);
    float elapsed = 0.0f;
    while (elapsed < duration) {
        co_await engine::NextFrame();
        elapsed += engine::Time::DeltaTime();
        if (const engine::Transform* t = target.Get()) end = Flat(t->position());
        const float e = EaseOut(elapsed, duration);
        self->SetPosition(Lerp(Lerp(origin, control, e), Lerp(control, end, e), e));
    }
    if (duration <= 0.0f) co_await engine::NextFrame();
    if (const engine::Transform* t = target.Get()) end = Flat(t->position());
    self->SetPosition(end);
    self->coFly = {};
    callBack();
}
