#pragma once
// Tweens: game code's way to animate a value over time — a transform's position, scale or rotation, a
// walk along a path, or any float, Vector2, Vector3 or Color behind a getter and a setter.
//
//   Tweens::Move(transform, {0, 2}, 0.5f).SetEase(Ease::OutBack).OnComplete([] { ... });
//   Tweens::Sequence(transform)
//       .Append(Tweens::Scale(transform, 1.2f, 0.2f).SetLoops(6, LoopType::Yoyo))
//       .AppendInterval(2.0f)
//       .SetLoops(-1);
//   Tweens::KillTarget(transform);
//
// Every tween has a target (a GameObject or Component) whose lifetime it follows, and runs in the
// target's World (TweenManager). Handles (TweenHandle.h) name tweens safely, even after they end.
//
// Rules:
// - Tweens advance in the Tweens phase of every frame (after routines, before LateUpdate), in the
//   order they were made, whether their target is active or not.
// - A tween first advances in the first frame after the one it was made in; from then on its elapsed
//   time is the game time since it was made (UpdateMode::Real: the unscaled time, which goes on while
//   the time scale is 0). A time within 1e-9 s of a mark counts as reached, so a 0.5 s tween made in
//   frame N completes in frame N + 30 at 60 frames per second.
// - A tween reads its start value when it starts: when it is made, or, with a delay, in the Tweens
//   phase in which the delay ends. A relative tween ends at that start value plus its offset.
// - Tweens never kill each other: two tweens may drive the same property; both write every frame and
//   the later-made one wins while both run.
// - Kill (by handle, by target or by id) stops a tween at once, leaves the property where it is and
//   runs no completion.
// - Complete sets the end value of the final loop (for an endless tween, of its current loop) and
//   runs the completion once.
// - A tween whose target is destroyed ends silently: from that moment it never writes to the target
//   or runs a callback again, and its callbacks are dropped (they may capture the target).
// - A tween completes in the Tweens phase of the frame in which its elapsed time reaches its delay
//   plus all its loops: it sets the exact end value, runs OnUpdate, ends (its handle reads inactive),
//   then runs OnComplete once.
// - A completion may make tweens (they read their start value then and first advance next frame) and
//   may kill or complete any tween, its own included.
// - A tween of duration 0 completes in its first advance: the Tweens phase of the next frame.
// - A tween eases with OutQuad unless SetEase says otherwise.
// - Loops: n plays, or -1 for endless. Restart plays every loop from the start value to the end
//   value; Yoyo plays every second loop backwards, so an even number of yoyo loops ends at the start.
// - Bad input (a negative or non-finite time, zero loops, a missing getter, a dead target) is logged
//   and made safe: nothing throws, and an exception from a getter, setter or callback is logged and
//   ends only that tween (or that callback).

#include <functional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenManager.h"

namespace engine {

class GameObject;
class Object;
class Transform;

// How Tweens::Path walks.
struct PathOptions {
    bool closed = false;     // the path returns to where it started
    float lookAhead = 0.0f;  // > 0: turns the target so its right side (+x) points at the spot this
                             // share of the path ahead (0.01 is a short look ahead)
    int resolution = CatmullRomPath::kDefaultResolution;
};

class Tweens {
public:
    // --- transforms -------------------------------------------------------------------------------
    static TweenHandle Move(Transform& transform, Vector3 to, float seconds);       // world position
    static TweenHandle MoveLocal(Transform& transform, Vector3 to, float seconds);  // local position
    static TweenHandle Scale(Transform& transform, Vector3 to, float seconds);      // local scale
    static TweenHandle Scale(Transform& transform, float to, float seconds);        // all three axes
    // World / local rotation about z in degrees, the shortest way round (relative: by exactly `degrees`).
    static TweenHandle Rotate(Transform& transform, float degrees, float seconds);
    static TweenHandle RotateLocal(Transform& transform, float degrees, float seconds);
    // A walk in the parent's space along a Catmull-Rom curve that starts where the transform stands
    // when the tween starts and runs through `points`. The z coordinate stays as it is.
    static TweenHandle Path(Transform& transform, std::vector<Vector3> points, float seconds,
                            PathOptions options = {});

    // --- any property -----------------------------------------------------------------------------
    // A tween of the value behind get/set (float, Vector2, Vector3 or Color) to `end`; it dies with
    // `target`, which should be what get and set touch.
    template <TweenValue T>
    static TweenHandle To(Object& target, std::type_identity_t<std::function<T()>> get,
                          std::type_identity_t<std::function<void(T)>> set, T end, float seconds) {
        return ManagerOf(target).To<T>(target, std::move(get), std::move(set), end, seconds);
    }

    // --- sequences --------------------------------------------------------------------------------
    static SequenceHandle Sequence();                // in the current World, tied to no target
    static SequenceHandle Sequence(Object& target);  // dies with `target`

    // --- control ----------------------------------------------------------------------------------
    static void Kill(const TweenHandle& tween, bool complete = false) { tween.Kill(complete); }
    static void Complete(const TweenHandle& tween) { tween.Complete(); }
    // Tweens and sequences whose target is `target` or, for a GameObject, one of its components.
    static void KillTarget(Object& target, bool complete = false);
    // By id, in the current World.
    static void KillId(std::string_view id, bool complete = false);
    static void PlayId(std::string_view id);
    static void PauseId(std::string_view id);

    // The tween runner of `target`'s World.
    static TweenManager& ManagerOf(Object& target);
};

}  // namespace engine
