#include "engine/random/RandomSource.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <utility>

#include "engine/log/Log.h"

namespace engine {

namespace {

constexpr uint64_t kMultiplier = 6364136223846793005ULL;
constexpr uint64_t kStream = 54;

// Spreads the bits of a weak seed (a clock reading) over the whole word.
uint64_t SplitMix64(uint64_t x) {
    x += 0x9E37'79B9'7F4A'7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58'476D'1CE4'E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D0'49BB'1331'11EBULL;
    return x ^ (x >> 31);
}

}  // namespace

void RandomSource::Seed(uint64_t seed) {
    state_ = 0;
    increment_ = (kStream << 1u) | 1u;
    NextUInt32();
    state_ += seed;
    NextUInt32();
}

uint64_t RandomSource::SeedFromTime() {
    static std::atomic<uint64_t> counter{0};
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    const uint64_t seed = SplitMix64(static_cast<uint64_t>(now) ^ SplitMix64(counter.fetch_add(1)));
    Seed(seed);
    return seed;
}

uint32_t RandomSource::NextUInt32() {
    const uint64_t old = state_;
    state_ = old * kMultiplier + increment_;
    const auto xorShifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<uint32_t>(old >> 59u);
    return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

int RandomSource::Range(int min, int max) {
    if (max <= min) return min;
    // The span is at most 2^32 - 1, so it fits an uint32 once computed in 64 bits.
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(max) - static_cast<int64_t>(min));
    // Outputs below this threshold would make the low residues more likely; draw again.
    const uint32_t threshold = static_cast<uint32_t>(0u - span) % span;
    uint32_t draw = NextUInt32();
    while (draw < threshold) draw = NextUInt32();
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(draw % span));
}

float RandomSource::Range(float min, float max) {
    const double t = static_cast<double>(Value01());
    if (!std::isfinite(min) || !std::isfinite(max)) {
        Log::Error("RandomSource: Range(float) given a non-finite bound; returning a finite bound or 0");
        return std::isfinite(min) ? min : std::isfinite(max) ? max : 0.0f;
    }
    if (min > max) std::swap(min, max);
    // Blend in double: exact at both ends and no overflow for bounds near FLT_MAX.
    const double lo = static_cast<double>(min);
    const double hi = static_cast<double>(max);
    const double blended = t == 0.0 ? lo : t == 1.0 ? hi : lo * (1.0 - t) + hi * t;
    const auto value = static_cast<float>(blended);
    return value < min ? min : value > max ? max : value;
}

float RandomSource::Value01() {
    constexpr uint32_t kSteps = (1u << 24) - 1;  // 24 bits: every step is exact in a float
    return static_cast<float>(NextUInt32() >> 8) / static_cast<float>(kSteps);
}

}  // namespace engine
