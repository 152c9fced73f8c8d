#include "engine/time/ShiftedClock.h"

#include <cmath>

namespace engine {

bool ShiftedClock::ShiftSeconds(double seconds) {
    // Compared in double first, so the conversion to ticks below cannot overflow.
    const double ticks = std::round(seconds * static_cast<double>(kTicksPerSecond));
    if (!std::isfinite(ticks) || std::fabs(ticks) > static_cast<double>(kMaxTicks)) return false;
    const int64_t base = base_->UtcNowTicks();
    if (base < 0 || base > kMaxTicks) return false;
    const int64_t shifted = base + shiftTicks_.load() + static_cast<int64_t>(ticks);
    if (shifted < 0 || shifted > kMaxTicks) return false;
    shiftTicks_.store(shifted - base);
    return true;
}

}  // namespace engine
