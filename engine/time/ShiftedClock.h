#pragma once
// ShiftedClock: another clock plus an adjustable shift, so a replay script can move the wall clock
// of a real run ("clock +3600") while time still flows. UTC and local move together.

#include <memory>

#include "engine/time/Clock.h"

namespace engine {

class ShiftedClock final : public Clock {
public:
    explicit ShiftedClock(std::unique_ptr<Clock> base) : base_(std::move(base)) {}

    int64_t UtcNowTicks() const override { return base_->UtcNowTicks() + shiftTicks_; }
    int64_t LocalOffsetTicks() const override { return base_->LocalOffsetTicks(); }

    void ShiftSeconds(double seconds) { shiftTicks_ += static_cast<int64_t>(seconds * static_cast<double>(kTicksPerSecond)); }

private:
    std::unique_ptr<Clock> base_;
    int64_t shiftTicks_ = 0;
};

}  // namespace engine
