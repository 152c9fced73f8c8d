#pragma once
// ObjFly: one flying reward coin. It moves in world x and y (z stays) frame by frame on game time.
// The path math is FlyPath's (see there for the ease and the curve). The fly manager drives the
// coins of a reward itself; these operations fly a coin on its own, stepped by its Update, with no
// routine behind it, so a flight ends with the coin.
//
// Rules:
// - At most one flight at a time: starting a flight stops the one running (its callback never runs).
// - FlyTo(point P, d, callBack): from the coin's x, y straight to P with the cubic ease-out; once
//   there callBack runs.
// - FlyTo(target, d, callBack, index): along the curve to the target's present position, which may
//   move; once there callBack runs. A target destroyed in flight leaves the coin heading for the
//   target's last position, so the coin still lands.
// - FlySlowDownTo(P, d) is FlyTo(P, d) with no callback. A duration of 0 or less lands on the next
//   frame. A flight started during a frame first moves on the next one.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "framework/Callback.h"
#include "framework/FlyPath.h"

class ObjFly : public engine::Component {
public:
    FlyPath coFly;  // the running flight

    void FlyTo(engine::Vector3 point, float duration, Callback<> callBack);
    void FlyTo(engine::Transform& target, float duration, Callback<> callBack, int index);
    void FlySlowDownTo(engine::Vector3 point, float duration);
    bool IsFlying() const { return !coFly.done(); }

    // The coin's world x and y; setting them keeps its z.
    engine::Vector2 Position() const;
    void SetPosition(engine::Vector2 position);

    static engine::Vector2 CurveControlPoint(engine::Vector2 origin, engine::Vector2 target, int index) {
        return FlyPath::ControlPoint(origin, target, index);
    }
    static float EaseOut(float elapsed, float duration) { return FlyPath::EaseOut(elapsed, duration); }

    void Update() override;

private:
    void Start(const FlyPath& path, Callback<> callBack);

    Callback<> landed_;
    uint64_t startedFrame_ = 0;
};
