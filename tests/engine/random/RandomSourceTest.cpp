/*
 * Checks the random generator for its exact sequence, for repeatability, and for the bounds and
 * evenness of its int and float ranges. Statistical checks use fixed seeds, so they give the same
 * result on every run. Where the number of draws matters, a twin with the same seed is advanced by
 * hand and the next outputs are compared: they agree only if both sources have consumed the same
 * amount.
 */
#include "engine/random/RandomSource.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/log/Log.h"

namespace engine {
namespace {

TEST(RandomSource, MatchesTheReferencePcg32Sequence) {
    RandomSource random(42);
    // Fixed values catch a changed algorithm, which two sources compared with each other would not
    // reveal.
    const uint32_t expected[] = {0xa15c02b7, 0x7b47f409, 0xba1d3330,
                                 0x83d2f293, 0xbfa4784b, 0xcbed606e};
    for (const uint32_t value : expected) EXPECT_EQ(random.NextUInt32(), value);

    // The default seed is fixed, so a fresh source always starts the same way.
    RandomSource fresh;
    EXPECT_EQ(fresh.NextUInt32(), 0x17db8d6fu);
    EXPECT_EQ(fresh.NextUInt32(), 0x1c505f00u);
}

TEST(RandomSource, SameSeedGivesSameSequence) {
    RandomSource a(2026);
    RandomSource b(7);
    // Seeding must replace the whole state, so nothing of the earlier seed 7 may remain.
    b.Seed(2026);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(a.Range(-1000, 1000), b.Range(-1000, 1000));
        EXPECT_EQ(a.Range(0.0f, 10.0f), b.Range(0.0f, 10.0f));
    }
    // A copy takes over the current position, not the start of the sequence.
    RandomSource copy = a;
    EXPECT_EQ(copy.NextUInt32(), a.NextUInt32());

    RandomSource timed;
    // The returned seed is what makes a time-seeded run repeatable.
    const uint64_t seed = timed.SeedFromTime();
    RandomSource replay(seed);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(timed.NextUInt32(), replay.NextUInt32());
}

TEST(RandomSource, IntRangeStaysInBounds) {
    struct Case {
        int min;
        int max;
    };
    // The upper bound is exclusive. From INT_MIN to INT_MAX the span is 4294967295, which does not
    // fit an int, so signed arithmetic on it would overflow.
    const Case cases[] = {{0, 100},         {-100, 100},          {0, 1},
                          {INT_MIN, INT_MAX}, {INT_MAX - 1, INT_MAX}, {INT_MIN, INT_MIN + 1},
                          {INT_MIN, 0},     {-1, INT_MAX}};
    RandomSource random;
    for (const Case& c : cases) {
        for (int i = 0; i < 10'000; ++i) {
            const int value = random.Range(c.min, c.max);
            ASSERT_GE(value, c.min) << "[" << c.min << ", " << c.max << ")";
            ASSERT_LT(value, c.max) << "[" << c.min << ", " << c.max << ")";
        }
    }
}

TEST(RandomSource, EmptyIntRangeReturnsMinWithoutDrawing) {
    const int cases[][2] = {{5, 5}, {5, 3}, {INT_MAX, INT_MIN}, {0, -1}};
    for (const auto& c : cases) {
        RandomSource random(9);
        RandomSource twin(9);
        EXPECT_EQ(random.Range(c[0], c[1]), c[0]);
        // The twin has drawn nothing, so equal outputs prove that the empty range drew nothing
        // either.
        EXPECT_EQ(random.NextUInt32(), twin.NextUInt32()) << "a draw was consumed";
    }
}

TEST(RandomSource, SmallIntRangeCoversEveryValueEvenly) {
    RandomSource random(3);
    std::vector<int> counts(7, 0);
    constexpr int kDraws = 70'000;
    // Adding 3 maps the results -3 to 3 onto the indexes 0 to 6.
    for (int i = 0; i < kDraws; ++i) ++counts[static_cast<size_t>(random.Range(-3, 4) + 3)];
    // Each value is expected 10,000 times, give or take 500, which is over five standard
    // deviations.
    for (const int count : counts) EXPECT_NEAR(count, kDraws / 7, kDraws / 7 / 20);
}

TEST(RandomSource, WideIntRangeIsUnbiased) {
    // A span of 3 * 2^30 does not divide 2^32: taking the output modulo the span without
    // rejection would make the lowest third of the range come up half the time.
    constexpr int kMax = static_cast<int>(int64_t{INT_MIN} + 3 * (int64_t{1} << 30));
    RandomSource random(11);
    int lowThird = 0;
    bool sawTop = false;
    constexpr int kDraws = 30'000;
    for (int i = 0; i < kDraws; ++i) {
        const int value = random.Range(INT_MIN, kMax);
        // The span runs from -2^31 to 2^30, so its lowest third ends at -2^30.
        if (value < INT_MIN + (1 << 30)) ++lowThird;
        // The top 2^28 values are a twelfth of the span; 30,000 draws must reach them.
        if (value > kMax - (1 << 28)) sawTop = true;
    }
    EXPECT_NEAR(static_cast<double>(lowThird) / kDraws, 1.0 / 3.0, 0.015);
    EXPECT_TRUE(sawTop);
}

TEST(RandomSource, FloatsStayInRangeWithASaneMean) {
    struct Case {
        float min;
        float max;
    };
    // Reversed bounds are allowed and mean the same interval. Equal bounds give a width of zero.
    const Case cases[] = {{0.0f, 1.0f}, {-5.0f, 5.0f}, {5.0f, -5.0f}, {1e-3f, 2e-3f},
                          {-FLT_MAX, FLT_MAX}, {3.0f, 3.0f}};
    RandomSource random(5);
    constexpr int kDraws = 100'000;
    for (const Case& c : cases) {
        const float lo = std::fmin(c.min, c.max);
        const float hi = std::fmax(c.min, c.max);
        double sum = 0.0;
        for (int i = 0; i < kDraws; ++i) {
            const float value = random.Range(c.min, c.max);
            ASSERT_GE(value, lo) << c.min << ".." << c.max;
            ASSERT_LE(value, hi) << c.min << ".." << c.max;
            sum += value;
        }
        const double middle = (static_cast<double>(lo) + hi) / 2.0;
        // Computed in double, because for the pair of FLT_MAX bounds the width would overflow a
        // float to infinity.
        const double width = static_cast<double>(hi) - lo;
        // The added 1e-9 keeps the tolerance above zero when both bounds are equal.
        EXPECT_NEAR(sum / kDraws, middle, 0.01 * width + 1e-9) << c.min << ".." << c.max;
    }

    double sum = 0.0;
    float smallest = 1.0f;
    float largest = 0.0f;
    for (int i = 0; i < kDraws; ++i) {
        const float value = random.Value01();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        sum += value;
        smallest = std::fmin(smallest, value);
        largest = std::fmax(largest, value);
    }
    EXPECT_NEAR(sum / kDraws, 0.5, 0.01);
    // About 100 of the 100,000 draws should fall below 0.001, and as many above 0.999.
    EXPECT_LT(smallest, 0.001f);
    EXPECT_GT(largest, 0.999f);
}

TEST(RandomSource, FloatRangeAlwaysDrawsOnceAndRefusesNonFiniteBounds) {
    RandomSource random(8);
    RandomSource twin(8);
    EXPECT_EQ(random.Range(3.0f, 3.0f), 3.0f);
    // Unlike the empty int range, equal float bounds still use up one draw, so the twin has to
    // discard one to stay level.
    twin.NextUInt32();
    EXPECT_EQ(random.NextUInt32(), twin.NextUInt32());

    LogCapture log;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // The finite bound is returned if there is one, otherwise 0.
    EXPECT_EQ(random.Range(nan, 2.0f), 2.0f);
    EXPECT_EQ(random.Range(1.0f, inf), 1.0f);
    EXPECT_EQ(random.Range(-inf, inf), 0.0f);
    EXPECT_TRUE(log.Contains("non-finite"));
}

}  // namespace
}  // namespace engine
