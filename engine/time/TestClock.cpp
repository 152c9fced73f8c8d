/*
 * Keeps a hand-driven UTC time and a local offset in two separate atomics. AdvanceSeconds turns
 * its amount into whole ticks and passes them to AdvanceTicks, where the saturating addition
 * happens.
 */
#include "engine/time/TestClock.h"

#include <cmath>
#include <limits>

#include "engine/log/Log.h"

namespace engine {

namespace {

int64_t SaturatingAdd(int64_t a, int64_t b) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    // The limit is compared before adding, because signed overflow is undefined behaviour; kMax -
    // b cannot overflow while b is positive.
    if (b > 0 && a > kMax - b) return kMax;
    if (b < 0 && a < kMin - b) return kMin;
    return a + b;
}

}  // namespace

TestClock::TestClock(int64_t utcTicks, int localOffsetSeconds) : utcTicks_(utcTicks) {
    SetLocalOffsetSeconds(localOffsetSeconds);
}

void TestClock::AdvanceSeconds(double seconds) {
    if (!std::isfinite(seconds)) {
        Log::Error("TestClock: refused to advance by a non-finite number of seconds");
        return;
    }
    // Steps beyond the int64 range cannot be converted; they saturate like any other step.
    constexpr double kTwoPow63 = 9223372036854775808.0;
    const double ticks = std::round(seconds * static_cast<double>(kTicksPerSecond));
    // The int64 maximum, 2^63 - 1, has no exact double, so 2^63 itself must be caught here. -2^63
    // converts exactly, hence the strict comparison below.
    if (ticks >= kTwoPow63) {
        AdvanceTicks(std::numeric_limits<int64_t>::max());
    } else if (ticks < -kTwoPow63) {
        AdvanceTicks(std::numeric_limits<int64_t>::min());
    } else {
        AdvanceTicks(static_cast<int64_t>(ticks));
    }
}

void TestClock::AdvanceTicks(int64_t ticks) {
    int64_t current = utcTicks_.load();
    // A failed exchange reloads current, so the sum is recomputed and a concurrent change is not
    // lost.
    while (!utcTicks_.compare_exchange_weak(current, SaturatingAdd(current, ticks))) {
    }
}

void TestClock::SetLocalOffsetSeconds(int offsetSeconds) {
    offsetTicks_.store(static_cast<int64_t>(offsetSeconds) * kTicksPerSecond);
}

}  // namespace engine
