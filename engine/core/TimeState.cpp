#include "engine/core/TimeState.h"

#include <algorithm>
#include <cmath>

namespace engine {

void TimeState::BeginFrame(double realElapsed) {
    if (!std::isfinite(realElapsed) || realElapsed < 0.0) realElapsed = 0.0;
    ++frameCount_;
    realTime_ += realElapsed;
    // The first frame has no previous one: it takes one target frame, never 0, so that per-frame
    // speeds and the first tween step are sane.
    const double step = frameCount_ == 1 ? TargetFrameSeconds() : std::min(realElapsed, kMaxDelta);
    unscaledDelta_ = step;
    unscaledTime_ += step;
    delta_ = step * timeScale_;
    gameTime_ += delta_;
}

}  // namespace engine
