/*
 * Turns each transform shortcut into a property tween: a getter and a setter bound to the
 * transform, handed to the TweenManager of the target's World, which runs them. Calls with a
 * target find that manager through ManagerOf. Calls without one (by id, or a bare sequence) go
 * through CurrentManager and only log when no World is current. A path is a float tween from 0 to
 * 1 whose getter lays out the curve and whose setter places the transform on it, both working on
 * one shared PathWalk.
 */
#include "engine/tween/Tweens.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

// Returns null after logging when there is no World, so callers have to check the result; `what`
// only names the call in the log line.
TweenManager* CurrentManager(const char* what) {
    if (World::HasCurrent()) return &World::Current().GetSystem<TweenManager>();
    Log::Error(std::string("Tweens: ") + what + " needs a World; ignored");
    return nullptr;
}

// The state of one path walk: laid out from the target's place when the tween starts.
struct PathWalk {
    std::vector<Vector2> points;
    PathOptions options;
    CatmullRomPath path;

    // Puts the start in front of the given points, so three points make four waypoints. Has to run
    // before Place, which samples the path built here.
    void Begin(Vector2 start) {
        std::vector<Vector2> waypoints;
        waypoints.reserve(points.size() + 1);
        waypoints.push_back(start);
        waypoints.insert(waypoints.end(), points.begin(), points.end());
        path = CatmullRomPath(std::move(waypoints), options.closed, options.resolution);
    }

    void Place(Transform& transform, float progress) const {
        const Vector2 here = path.PointAt(progress);
        transform.SetLocalPosition({here.x, here.y, transform.localPosition().z});
        if (options.lookAhead <= 0.0f) return;
        const float ahead = progress + options.lookAhead;
        // A closed path wraps round: progress 0.995 with a look-ahead of 0.01 looks at 0.005. An
        // open path stops at 1, so the distance looked ahead shrinks to nothing at its end.
        const float aheadProgress = options.closed ? std::fmod(ahead, 1.0f) : std::min(ahead, 1.0f);
        const Vector2 forward = path.PointAt(aheadProgress) - here;
        if (forward.Length() < 1e-6f) return;  // at the open end: keep the last heading
        // The angle is counted from +x, so a forward of (0, 1) gives 90 degrees. Both points are
        // in the parent's space, hence the local rotation.
        transform.SetLocalRotation(std::atan2(forward.y, forward.x) * 180.0f / std::numbers::pi_v<float>);
    }
};

}  // namespace

// A target that is neither a Component nor a GameObject offers no World to ask, so the current one
// is used; in that case a World must be current.
TweenManager& Tweens::ManagerOf(Object& target) {
    if (auto* component = dynamic_cast<Component*>(&target)) return component->world().GetSystem<TweenManager>();
    if (auto* object = dynamic_cast<GameObject*>(&target)) return object->world().GetSystem<TweenManager>();
    return World::Current().GetSystem<TweenManager>();
}

// The closures hold the transform by reference. Passing the same transform as the target is what
// ends the tween before that reference dangles; the other shortcuts here rely on this too.
TweenHandle Tweens::Move(Transform& transform, Vector3 to, float seconds) {
    return To<Vector3>(
        transform, [&transform] { return transform.position(); },
        [&transform](Vector3 position) { transform.SetPosition(position); }, to, seconds);
}

TweenHandle Tweens::MoveLocal(Transform& transform, Vector3 to, float seconds) {
    return To<Vector3>(
        transform, [&transform] { return transform.localPosition(); },
        [&transform](Vector3 position) { transform.SetLocalPosition(position); }, to, seconds);
}

TweenHandle Tweens::Scale(Transform& transform, Vector3 to, float seconds) {
    return To<Vector3>(
        transform, [&transform] { return transform.localScale(); },
        [&transform](Vector3 scale) { transform.SetLocalScale(scale); }, to, seconds);
}

TweenHandle Tweens::Scale(Transform& transform, float to, float seconds) {
    return Scale(transform, Vector3{to, to, to}, seconds);
}

// Uses ToAngle instead of To so that an absolute end is reached the short way: from 350 to 10
// turns 20 degrees forward, where a plain float tween would turn 340 back.
TweenHandle Tweens::Rotate(Transform& transform, float degrees, float seconds) {
    return ManagerOf(transform).ToAngle(
        transform, [&transform] { return transform.rotation(); },
        [&transform](float angle) { transform.SetRotation(angle); }, degrees, seconds);
}

TweenHandle Tweens::RotateLocal(Transform& transform, float degrees, float seconds) {
    return ManagerOf(transform).ToAngle(
        transform, [&transform] { return transform.localRotation(); },
        [&transform](float angle) { transform.SetLocalRotation(angle); }, degrees, seconds);
}

TweenHandle Tweens::Path(Transform& transform, std::vector<Vector3> points, float seconds, PathOptions options) {
    // Shared because the getter and the setter are separate closures that must see the same path;
    // it lives as long as either of them does.
    auto walk = std::make_shared<PathWalk>();
    walk->points.reserve(points.size());
    for (const Vector3& point : points) walk->points.push_back(point.XY());
    walk->options = options;
    // The tween runs a progress from 0 to 1; reading the start value is when the path is laid out.
    return To<float>(
        transform,
        [walk, &transform] {
            walk->Begin(transform.localPosition().XY());
            return 0.0f;
        },
        [walk, &transform](float progress) { walk->Place(transform, progress); }, 1.0f, seconds);
}

SequenceHandle Tweens::Sequence() {
    TweenManager* manager = CurrentManager("a sequence");
    return manager != nullptr ? manager->Sequence() : SequenceHandle();
}

SequenceHandle Tweens::Sequence(Object& target) { return ManagerOf(target).Sequence(&target); }

void Tweens::KillTarget(Object& target, bool complete) { ManagerOf(target).KillTarget(target, complete); }

void Tweens::KillId(std::string_view id, bool complete) {
    if (TweenManager* manager = CurrentManager("KillId")) manager->KillId(id, complete);
}

void Tweens::PlayId(std::string_view id) {
    if (TweenManager* manager = CurrentManager("PlayId")) manager->PlayId(id);
}

void Tweens::PauseId(std::string_view id) {
    if (TweenManager* manager = CurrentManager("PauseId")) manager->PauseId(id);
}

}  // namespace engine
