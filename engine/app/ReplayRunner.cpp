/*
 * Turns parsed steps into input events and World calls spread over frames. BeforeFrame hands a
 * step to Begin once and then to Continue on later frames; true means the step uses up this frame,
 * false lets the next step start in the same call. Continue works from the phase, frame count and
 * points that Begin stored, so one step runs at a time. A failure sets the exit status, which
 * stops the script for good.
 */
#include "engine/app/ReplayRunner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Seconds.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/Key.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawSystem.h"
#include "engine/ui/ScreenPoints.h"

namespace engine {

ReplayRunner::ReplayRunner(World& world, std::vector<ReplayStep> steps, std::function<bool(double)> moveClock)
    : world_(world), steps_(std::move(steps)), moveClock_(std::move(moveClock)) {}

void ReplayRunner::BeforeFrame() {
    while (exitStatus_ == 0 && next_ < steps_.size()) {
        const ReplayStep& step = steps_[next_];
        // Steps that need no frame run back to back: "pause", "clock +60" and "resume" in a row
        // all happen in one call.
        const bool busy = phase_ == 0 ? Begin(step) : Continue(step);
        if (busy) return;  // this frame belongs to the step
        phase_ = 0;
        ++next_;
    }
}

bool ReplayRunner::Begin(const ReplayStep& step) {
    Input& input = world_.GetSystem<Input>();
    switch (step.action) {
        case ReplayAction::Tap:
        case ReplayAction::Drag: {
            if (!FindTarget(step, from_)) return false;
            input.PointerDown(kMousePointerId, from_.x, from_.y);
            // The distance is turned into pixels once, at the press, so a later change of the
            // camera's scale does not bend a drag under way. A tap has x and y of 0 from the
            // parser and so lifts where it pressed.
            by_ = Vector2{static_cast<float>(step.x), static_cast<float>(step.y)} * PixelsPerCanvasUnit();
            // Counted in frames of 1/60 s: 0.5 seconds gives 30 moves. A drag of 0 seconds still
            // gets one, so the pointer reaches its end before it lifts.
            frames_ = step.action == ReplayAction::Tap ? 0 : std::max(1, static_cast<int>(std::lround(step.seconds * 60.0)));
            phase_ = 1;
            return true;
        }
        case ReplayAction::TapAt:
            from_ = CanvasToScreen({static_cast<float>(step.x), static_cast<float>(step.y)});
            by_ = {};
            frames_ = 0;
            input.PointerDown(kMousePointerId, from_.x, from_.y);
            phase_ = 1;
            return true;
        case ReplayAction::Back:
            input.KeyDown(Key::Escape);
            phase_ = 1;
            return true;
        case ReplayAction::Wait:
            waitUntil_ = world_.time().GameTime() + step.seconds;
            phase_ = 1;
            // A wait of 0 ends here without costing a frame.
            return step.seconds > 0.0;
        case ReplayAction::Clock:
            if (moveClock_ && !moveClock_(step.seconds)) {
                Fail(step, "the clock cannot move outside the years 1 to 9999");
            }
            return false;
        case ReplayAction::Pause: world_.SetPaused(true); return false;
        case ReplayAction::Resume: world_.SetPaused(false); return false;
        case ReplayAction::Screenshot: world_.GetSystem<DrawSystem>().RequestScreenshot(step.text); return false;
        case ReplayAction::Quit: world_.RequestQuit(); return false;
    }
    return false;
}

// Frames after the first of a step: the pointer moves along a drag, then lifts; the back key lifts;
// a wait goes on until its game time has passed.
bool ReplayRunner::Continue(const ReplayStep& step) {
    Input& input = world_.GetSystem<Input>();
    if (step.action == ReplayAction::Wait) return world_.time().GameTime() < waitUntil_ - kTimeTolerance;
    if (step.action == ReplayAction::Back) {
        // Phase 1 lifts the key and uses that frame; on the next call phase 2 ends the step, and
        // BeforeFrame sets the phase back to 0.
        if (phase_++ > 1) return false;
        input.KeyUp(Key::Escape);
        return true;
    }
    if (phase_ <= frames_) {
        // With 30 frames, phase 15 is halfway and phase 30 lands exactly on the end point; the
        // release follows on a frame of its own.
        const Vector2 at = from_ + by_ * (static_cast<float>(phase_) / static_cast<float>(frames_));
        input.PointerMove(kMousePointerId, at.x, at.y);
        ++phase_;
        return true;
    }
    if (phase_ == frames_ + 1) {
        const Vector2 end = from_ + by_;
        input.PointerUp(kMousePointerId, end.x, end.y);
        ++phase_;
        return true;
    }
    return false;
}

bool ReplayRunner::FindTarget(const ReplayStep& step, Vector2& screenPoint) {
    GameObject* object = world_.Find(step.text);
    if (object == nullptr || !object->activeInHierarchy()) {
        Fail(step, (object == nullptr ? "no object at " : "the object is not active: ") + step.text);
        return false;
    }
    const Camera& camera = world_.GetSystem<DrawSystem>().camera();
    const std::optional<Vector2> shown = ShownScreenCentreOf(*object, camera);
    if (!shown) {
        Fail(step, "the object is out of view: " + step.text);
        return false;
    }
    screenPoint = *shown;
    return true;
}

// The non-zero exit status is what ends the loop in BeforeFrame, so the first failure is the only
// one reported. Callers still have to return without touching the input.
void ReplayRunner::Fail(const ReplayStep& step, const std::string& message) {
    const std::string line = "line " + std::to_string(step.line) + ": " + message;
    std::fprintf(stderr, "replay: %s\n", line.c_str());
    Log::Error("Replay stopped at " + line);
    exitStatus_ = 2;
    world_.RequestQuit();
}

// Canvas points are in reference units from the canvas's bottom-left corner (the canvas is 1920
// units high and 1920 × aspect wide, centred on the camera).
Vector2 ReplayRunner::CanvasToScreen(Vector2 canvasPoint) const {
    const Camera& camera = world_.GetSystem<DrawSystem>().camera();
    // The engine's function measures from the canvas centre, so half the size is taken off: at
    // aspect 0.5 the canvas is 960 by 1920, and the point (0, 0) becomes (-480, -960).
    const Vector2 canvasSize{Camera::kCanvasReferenceHeight * camera.aspect(), Camera::kCanvasReferenceHeight};
    return engine::CanvasToScreen(canvasPoint - canvasSize * 0.5f, camera);
}

float ReplayRunner::PixelsPerCanvasUnit() const {
    return 1.0f / world_.GetSystem<DrawSystem>().camera().CanvasUnitsPerPixel();
}

}  // namespace engine
