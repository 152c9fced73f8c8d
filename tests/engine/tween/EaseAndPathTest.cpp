// Easing curves and path walks.

#include <algorithm>
#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "engine/random/RandomSource.h"
#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// The range test below walks this table, so a curve that is not listed here goes unchecked there.
constexpr Ease kAllEases[] = {Ease::Linear,    Ease::InSine,   Ease::OutSine,  Ease::InOutSine,
                              Ease::InQuad,    Ease::OutQuad,  Ease::InOutQuad, Ease::InCubic,
                              Ease::OutCubic,  Ease::InOutCubic, Ease::OutQuint, Ease::OutBack};

TEST(EaseTest, EveryCurveRunsFromZeroToOneAndOnlyOutBackLeavesTheRange) {
    for (const Ease ease : kAllEases) {
        const int index = static_cast<int>(ease);
        EXPECT_NEAR(EaseValue(ease, 0.0f), 0.0f, 1e-6f) << index;
        EXPECT_NEAR(EaseValue(ease, 1.0f), 1.0f, 1e-6f) << index;
        float highest = 0.0f;
        // 1,001 samples including both ends. With the usual back formula the peak lies near 0.58,
        // and steps of 0.001 come close enough to it for the tolerance of 1e-4.
        for (int step = 0; step <= 1000; ++step) {
            highest = std::max(highest, EaseValue(ease, static_cast<float>(step) / 1000.0f));
        }
        if (ease == Ease::OutBack) {
            EXPECT_NEAR(highest, 1.1f, 1e-4f) << "overshoot 1.70158 peaks 10 % past the end";
        } else {
            EXPECT_LE(highest, 1.0f + 1e-6f) << index;
        }
    }
    // 1 - 0.5² is 0.75, and 4 · 0.25³ is 0.0625.
    EXPECT_NEAR(EaseValue(Ease::OutQuad, 0.5f), 0.75f, 1e-6f);
    EXPECT_NEAR(EaseValue(Ease::InOutCubic, 0.25f), 0.0625f, 1e-6f);
    // Unclamped, the square of 2 would give 4.
    EXPECT_EQ(EaseValue(Ease::InQuad, 2.0f), 1.0f) << "clamped";
}

TEST(EaseTest, RandomEasePicksOneOfEightWithTheGivenSource) {
    RandomSource a(7);
    RandomSource b(7);
    std::set<Ease> seen;
    for (int i = 0; i < 200; ++i) {
        const Ease picked = RandomEase(a);
        // Equal seeds stay in step only if the choice draws from the source it is given and from
        // nothing else.
        EXPECT_EQ(picked, RandomEase(b));
        seen.insert(picked);
    }
    // Equality fails both for a listed ease that was never picked and for one picked from outside
    // the list.
    EXPECT_EQ(seen, std::set<Ease>(kRandomEases.begin(), kRandomEases.end()));
}

TEST(CatmullRomPathTest, WalksAtConstantSpeedThroughItsWaypoints) {
    // The spans have lengths 1 and 2, so the middle waypoint sits at a third of the way. A walk
    // that gave each span equal time would be near x = 1 at one half.
    const CatmullRomPath line({{0, 0}, {1, 0}, {3, 0}}, false);
    EXPECT_NEAR(line.Length(), 3.0f, 1e-4f);
    EXPECT_NEAR(line.PointAt(0.5f).x, 1.5f, 1e-2f) << "halfway by length, not by waypoint";
    EXPECT_NEAR(line.PointAt(1.0f).x, 3.0f, 1e-5f);

    const CatmullRomPath square({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, true);
    EXPECT_NEAR(square.PointAt(1.0f).x, 0.0f, 1e-5f);
    EXPECT_NEAR(square.PointAt(1.0f).y, 0.0f, 1e-5f);
    // The closing side counts too, and by symmetry all four sides are equally long, so a quarter
    // of the length ends at the second waypoint.
    const Vector2 corner = square.PointAt(0.25f);
    EXPECT_NEAR(corner.x, 1.0f, 0.05f);
    EXPECT_NEAR(corner.y, 0.0f, 0.05f);

    // Too few points for a curve: a single waypoint is returned for the whole walk, and an empty
    // path gives the default vector.
    EXPECT_EQ(CatmullRomPath({{2, 3}}, true).PointAt(0.5f), Vector2(2, 3));
    EXPECT_EQ(CatmullRomPath({}, false).PointAt(0.5f), Vector2());
}

TEST(PathTweenTest, AClosedWalkStartsWhereTheTargetStandsKeepsZAndFacesAhead) {
    TestWorld test;
    test.Step();
    Transform& bug = test.world().CreateObject("bug").transform();
    bug.SetLocalPosition({0.0f, 0.0f, 4.0f});
    PathOptions options;
    options.closed = true;
    options.lookAhead = 0.01f;
    // The target's own position is the first corner, so three points complete a square of side 2.
    // Their z of 9 must be ignored. Four seconds at 60 frames each make 240 frames for one round.
    Tweens::Path(bug, {{2, 0, 9}, {2, 2, 9}, {0, 2, 9}}, 4.0f, options).SetEase(Ease::Linear).SetLoops(-1);

    test.Step(30);  // an eighth of the way: halfway along the bottom side, heading +x
    // The cosine is compared because 0 and 360 degrees are the same heading.
    EXPECT_NEAR(std::cos(bug.localRotation() * 3.14159265f / 180.0f), 1.0f, 1e-3f);
    EXPECT_EQ(bug.localPosition().z, 4.0f);
    test.Step(30);  // a quarter: the second waypoint
    EXPECT_NEAR(bug.localPosition().x, 2.0f, 1e-2f);
    EXPECT_NEAR(bug.localPosition().y, 0.0f, 1e-2f);
    test.Step(30);  // halfway up the right side, heading +y
    EXPECT_NEAR(std::sin(bug.localRotation() * 3.14159265f / 180.0f), 1.0f, 1e-3f);
    // 30 + 30 + 30 + 150 frames make one round, and the end of one loop is the start of the next.
    test.Step(150);  // 240 frames: round once, back at the start
    EXPECT_NEAR(bug.localPosition().x, 0.0f, 1e-3f);
    EXPECT_NEAR(bug.localPosition().y, 0.0f, 1e-3f);
    EXPECT_EQ(bug.localPosition().z, 4.0f);
}

}  // namespace
