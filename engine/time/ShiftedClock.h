#pragma once
// ShiftedClock: another clock plus an adjustable shift, so a replay script can move the wall clock
// of a real run ("clock +3600") while time still flows.
//
// Rules:
// - UTC moves by the shift; the local offset is the base clock's zone offset at the shifted
//   instant, so a shift across a daylight-saving change shows the local time of that season.
// - ShiftSeconds refuses (returns false, changes nothing) a non-finite amount, or one that would
//   put "now" outside the calendar, 0001-01-01 to 9999-12-31.
// - The shift may be read from one thread while another changes it.

#include <atomic>
#include <memory>

#include "engine/time/Clock.h"

namespace engine {

class ShiftedClock final : public Clock {
public:
    explicit ShiftedClock(std::unique_ptr<Clock> base) : base_(std::move(base)) {}

    int64_t UtcNowTicks() const override { return base_->UtcNowTicks() + shiftTicks_.load(); }
    int64_t LocalOffsetTicks() const override { return base_->LocalOffsetTicksAt(UtcNowTicks()); }
    int64_t LocalOffsetTicksAt(int64_t utcTicks) const override { return base_->LocalOffsetTicksAt(utcTicks); }

    [[nodiscard]] bool ShiftSeconds(double seconds);

private:
    std::unique_ptr<Clock> base_;
    std::atomic<int64_t> shiftTicks_{0};
};

}  // namespace engine
