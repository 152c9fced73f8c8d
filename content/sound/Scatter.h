#pragma once
// Scatter: a small deterministic random source for placing droplets, glints and the like, so every
// build of the game makes exactly the same sounds.

#include <cstdint>

namespace content::sound {

class Scatter {
public:
    explicit Scatter(uint32_t seed) : state_(seed == 0 ? 1u : seed) {}

    uint32_t NextBits() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    float Between(float low, float high) { return low + (high - low) * static_cast<float>(NextBits()) * (1.0f / 4294967296.0f); }

private:
    uint32_t state_;
};

}  // namespace content::sound
