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

int64_t SystemClock::LocalOffsetTicks() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (now == static_cast<std::time_t>(-1) || localtime_r(&now, &local) == nullptr) {
        Log::Error("SystemClock: the system could not give the local time; using a UTC offset of 0");
        return 0;
    }
    return static_cast<int64_t>(local.tm_gmtoff) * kTicksPerSecond;
}

}  // namespace engine
