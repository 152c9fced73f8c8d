#pragma once
// The game's random numbers: one small seedable generator (PCG32, XSH-RR output) written out
// here so a seed gives the same sequence on every platform, compiler and standard library.
// No std:: distribution is used for the same reason.
//
// Rules:
// - A default-constructed source is seeded with kDefaultSeed; Seed(s) restarts the sequence.
//   Seed(s) matches the reference PCG32 seeding with initial state s on stream 54.
// - Every draw that returns a value consumes exactly one 32-bit output, except the rejection
//   loop of the int Range (which may consume more, rarely) and an empty int range (none).
// - Copying a source copies its position in the sequence.
// - Not thread-safe: each user owns its own source.

#include <cstdint>

namespace engine {

class RandomSource {
public:
    static constexpr uint64_t kDefaultSeed = 0x853C'49E6'748F'EA9BULL;

    RandomSource() { Seed(kDefaultSeed); }
    explicit RandomSource(uint64_t seed) { Seed(seed); }

    void Seed(uint64_t seed);
    // Seeds from the steady clock and a per-process counter (two sources seeded in the same
    // instant still differ). Returns the seed used, so it can be logged and replayed.
    uint64_t SeedFromTime();

    // The next raw 32-bit output.
    uint32_t NextUInt32();

    // Uniform in [min, max): max is excluded. When max <= min, returns min and draws nothing.
    // Covers the full int range (e.g. [INT_MIN, INT_MAX)) without bias or overflow.
    int Range(int min, int max);

    // Uniform in [min, max] with both ends possible. Bounds given the wrong way round are
    // swapped. Always draws once. A NaN or infinite bound is refused with an error log line
    // and the result is the finite bound if there is one, else 0.
    float Range(float min, float max);

    // Uniform in [0, 1] with both ends possible, in steps of 1 / (2^24 - 1).
    float Value01();

private:
    uint64_t state_ = 0;
    uint64_t increment_ = 0;
};

}  // namespace engine
