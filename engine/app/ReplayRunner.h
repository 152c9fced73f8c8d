#pragma once
// ReplayRunner: plays a replay script (ReplayScript.h) into a World, one frame at a time, through
// the same input path a player uses: a tap is a pointer press on one frame and its release on the
// next; a drag moves the pointer a little every frame; waits run frames of game time.
//
// Call BeforeFrame() before each frame. When a step cannot run (a path finds no active object, a
// clock step the clock refuses) the runner logs "line N: ..." on stderr, asks the World to quit
// and reports exit status 2. A finished
// script leaves the game running (a windowed player may carry on); Finished() tells.

#include <functional>
#include <string>
#include <vector>

#include "engine/app/ReplayScript.h"
#include "engine/core/Math.h"

namespace engine {

class World;

class ReplayRunner {
public:
    // `moveClock(seconds)` moves the wall clock for "clock" steps; false when it refuses the move.
    ReplayRunner(World& world, std::vector<ReplayStep> steps, std::function<bool(double)> moveClock);

    void BeforeFrame();
    bool Finished() const { return next_ >= steps_.size() && phase_ == 0; }
    int exitStatus() const { return exitStatus_; }

private:
    bool Begin(const ReplayStep& step);  // false when the step ends at once
    bool Continue(const ReplayStep& step);
    void Fail(const ReplayStep& step, const std::string& message);
    bool FindTarget(const ReplayStep& step, Vector2& screenPoint);
    Vector2 CanvasToScreen(Vector2 canvasPoint) const;
    float PixelsPerCanvasUnit() const;

    World& world_;
    std::vector<ReplayStep> steps_;
    std::function<bool(double)> moveClock_;
    size_t next_ = 0;
    int phase_ = 0;       // frames into the current step; 0 = between steps
    int frames_ = 0;      // frames the current drag lasts
    double waitUntil_ = 0.0;
    Vector2 from_, by_;
    int exitStatus_ = 0;
};

}  // namespace engine
