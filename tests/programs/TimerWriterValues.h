#pragma once
// The countdown timer_writer runs, shared with the kill test that reads what it left.

#include <cstdint>

#include "engine/time/Clock.h"

namespace timer_writer {

inline constexpr const char* kKey = "KillTestCountdown";
inline constexpr int64_t kSpanTicks = 60 * engine::kTicksPerSecond;

}  // namespace timer_writer
