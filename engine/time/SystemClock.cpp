/*
 * Reads UTC from the C++ system clock and the zone offset from localtime_r, both in ticks. The two
 * offset methods share one helper, which takes whole Unix seconds and turns a failed lookup into
 * an offset of 0.
 */
#include "engine/time/SystemClock.h"

#include <chrono>
#include <ctime>

#include "engine/log/Log.h"

namespace engine {

int64_t SystemClock::UtcNowTicks() const {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, kTicksPerSecond>>;
    const auto sinceUnixEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<Ticks>(sinceUnixEpoch).count() + kUnixEpochTicks;
}

namespace {

int64_t OffsetTicksAt(std::time_t instant) {
    std::tm local{};
    // std::time reports failure as -1, so that value never reaches localtime_r.
    if (instant == static_cast<std::time_t>(-1) || localtime_r(&instant, &local) == nullptr) {
        Log::Error("SystemClock: the system could not give the local time; using a UTC offset of 0");
        return 0;
    }
    return static_cast<int64_t>(local.tm_gmtoff) * kTicksPerSecond;
}

}  // namespace

int64_t SystemClock::LocalOffsetTicks() const { return OffsetTicksAt(std::time(nullptr)); }

int64_t SystemClock::LocalOffsetTicksAt(int64_t utcTicks) const {
    // Whole Unix seconds, rounded down also before 1970.
    const int64_t sinceEpoch = utcTicks - kUnixEpochTicks;
    // Plain division truncates toward zero. For 1.5 s before 1970 the quotient is -1 and the
    // remainder negative, giving -2.
    const int64_t seconds = sinceEpoch / kTicksPerSecond - (sinceEpoch % kTicksPerSecond < 0 ? 1 : 0);
    return OffsetTicksAt(static_cast<std::time_t>(seconds));
}

}  // namespace engine
