#pragma once
// ObjFly: one flying reward coin. It moves in world x and y (z stays) frame by frame on game time,
// as a routine it hosts, so a flight ends with the coin.
//
// Rules:
// - At most one flight at a time: starting a flight stops the one running (its callback never runs).
// - FlyTo(point P, d, callBack): from the coin's x, y (S) every frame t += frame time and the coin
//   stands at S + (P - S) * e, e = (t/d - 1)^3 + 1 clamped to [0, 1] (a cubic ease-out). Once t >= d
//   it stands at P and callBack runs.
// - FlyTo(target, d, callBack, index): a quadratic curve from the start O through the control point
//   CurveControlPoint(O, target, index) (taken once) to the target's present position, which may
//   move: point = L(L(O, C, e), L(C, T, e), e) with the same e (not clamped). Once t >= d it stands
//   on the target and callBack runs. A target destroyed in flight leaves the coin heading for the
//   target's last position, so the coin still lands.
// - CurveControlPoint: x = (target.x + coin.x) * 1.25, negated for an odd index (consecutive coins
//   bow to opposite sides of the screen's vertical axis); y = (O.y + target.y) * 2 / 3.
// - FlySlowDownTo(P, d) is FlyTo(P, d) with no callback. A duration of 0 or less lands on the next
//   frame.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "framework/Callback.h"

class ObjFly : public engine::Component {
public:
    engine::RoutineHandle coFly;

    void FlyTo(engine::Vector3 point, float duration, Callback<> callBack);
    void FlyTo(engine::Transform& target, float duration, Callback<> callBack, int index);
    void FlySlowDownTo(engine::Vector3 point, float duration);

    // The coin's world x and y; setting them keeps its z.
    engine::Vector2 Position() const;
    void SetPosition(engine::Vector2 position);

    static engine::Vector2 CurveControlPoint(engine::Vector2 origin, engine::Vector2 target, int index);
    // (t/d - 1)^3 + 1: the ease-out both flights follow.
    static float EaseOut(float elapsed, float duration);

private:
    void Restart(engine::Routine flight);
    static engine::Routine IEFlyToPoint(engine::Ref<ObjFly> self, engine::Vector2 to, float duration, Callback<> callBack);
    static engine::Routine IEFlyToTarget(engine::Ref<ObjFly> self, engine::Ref<engine::Transform> target, float duration,
                                         Callback<> callBack, int index);
};
