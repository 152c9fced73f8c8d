// Persisted countdowns: the stored form, the time-left and progress arithmetic, completion across a
// restart, and what the store is left holding in every case.

#include "framework/Timer.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/log/Log.h"
#include "engine/time/WallTime.h"
#include "framework/Excute.h"
#include "tests/support/TestWorld.h"

namespace {

constexpr int64_t kSecond = engine::kTicksPerSecond;
constexpr const char* kKey = "PlantWaittingOak";

class TimerTest : public ::testing::Test {
protected:
    TimerTest() { test.world().CreateObject("Excute").AddComponent<Excute>(); }

    // A timer that counts its callbacks.
    std::shared_ptr<Timer> Make(bool forceInit = false, const engine::Object* owner = nullptr) {
        auto timer = Timer::Create(kKey, forceInit, owner);
        timer->OnUpdate += [this] { ++updates; };
        timer->OnComplete += [this] {
            ++completions;
            updatesAtCompletion = updates;
        };
        return timer;
    }
    bool Stored() { return test.prefs().HasKey(kKey) || test.prefs().HasKey(std::string(kKey) + "Timespan") ||
                           test.prefs().HasKey(std::string(kKey) + "SubtractTime"); }
    void Tick() { test.clock().AdvanceTicks(1); }  // the clock moves on after scheduling

    testing_support::TestWorld test;
    int updates = 0;
    int completions = 0;
    int updatesAtCompletion = -1;
};

TEST_F(TimerTest, ScheduleStoresTheExpiryAndSpanDurably) {
    const int64_t start = test.clock().UtcNowTicks();
    auto timer = Make();
    timer->ScheduleTimer(60 * kSecond);
    test.prefs().SimulateCrash();  // only flushed writes survive
    EXPECT_EQ(test.prefs().GetString(kKey), std::to_string(engine::WallTime::ToBinaryUtc(start + 60 * kSecond)));
    EXPECT_EQ(test.prefs().GetString(std::string(kKey) + "Timespan"), "600000000");
    EXPECT_EQ(test.prefs().GetString(std::string(kKey) + "SubtractTime"), "0");
    EXPECT_EQ(std::to_string(engine::WallTime::ToBinaryUtc(start + 60 * kSecond)).front(), '5');  // bit 62 set
}

TEST_F(TimerTest, TimeLeftAndProgress) {
    struct Case {
        const char* name;
        double elapsedBeforeLengthening;  // seconds; < 0: not lengthened
        int lengthenBy;
        double clockMove;                 // seconds after scheduling (or lengthening)
        int64_t expectedTimeLeft;         // ticks
        double expectedPercentage;
    };
    const Case cases[] = {
        {"fresh: shows 01:00", -1, 0, 1e-7, 61 * kSecond - 1, 1.0 / 600000000.0},
        {"last second: shows 01 seconds", -1, 0, 59.5, 3 * kSecond / 2, 59.5 / 60.0},
        {"lengthened with 20 s left by 30 s", 40, 30, 1e-7, 51 * kSecond - 1, 1.0 - 50.0 / 90.0},
        {"clock moved back 30 s folds into the span", -1, 0, -30, 31 * kSecond, 0.5},
        {"clock moved back a whole span folds to the end of one", -1, 0, -60, 1 * kSecond, 1.0},
    };
    for (const Case& c : cases) {
        testing_support::TestWorld world;
        world.world().CreateObject("Excute").AddComponent<Excute>();
        auto timer = Timer::Create(kKey);
        timer->ScheduleTimer(60 * kSecond);
        if (c.elapsedBeforeLengthening >= 0) {
            world.clock().AdvanceSeconds(c.elapsedBeforeLengthening);
            timer->AddendTime(c.lengthenBy);
        }
        world.clock().AdvanceSeconds(c.clockMove);
        EXPECT_EQ(timer->GetTimeLeft(), c.expectedTimeLeft) << c.name;
        EXPECT_NEAR(timer->GetPercentage(), c.expectedPercentage, 1e-6) << c.name;
    }
}

TEST_F(TimerTest, ALengthenedCountdownCompletesWhenItsNewTimeIsUp) {
    auto timer = Make();
    timer->ScheduleTimer(60 * kSecond);
    test.clock().AdvanceSeconds(40);
    timer->AddendTime(30);
    EXPECT_EQ(test.prefs().GetString(std::string(kKey) + "SubtractTime"), std::to_string(40 * kSecond));
    test.clock().AdvanceSeconds(50);
    test.Step(2);
    EXPECT_EQ(completions, 0);
    Tick();
    test.Step();
    EXPECT_EQ(completions, 1);
}

TEST_F(TimerTest, ACountdownThatEndedWhileTheGameWasClosedCompletesOnTheNextFrame) {
    Make()->ScheduleTimer(60 * kSecond);
    testing_support::TestWorld restarted;  // the same store, as a restart would leave it
    for (const char* suffix : {"", "Timespan", "SubtractTime"}) {
        const std::string key = std::string(kKey) + suffix;
        restarted.prefs().SetString(key, test.prefs().GetString(key));
    }
    restarted.world().CreateObject("Excute").AddComponent<Excute>();
    restarted.clock().AdvanceSeconds(3600);

    int restoredUpdates = 0;
    int restoredCompletions = 0;
    auto timer = Timer::Create(kKey);
    EXPECT_TRUE(timer->isActive);
    timer->OnUpdate += [&] { ++restoredUpdates; };
    timer->OnComplete += [&] {
        ++restoredCompletions;
        EXPECT_EQ(restoredUpdates, 1);  // the completing tick still updates first
    };
    restarted.Step(3);
    EXPECT_EQ(restoredUpdates, 1);
    EXPECT_EQ(restoredCompletions, 1);
    EXPECT_FALSE(restarted.prefs().HasKey(kKey) || restarted.prefs().HasKey(std::string(kKey) + "Timespan"));
}

TEST_F(TimerTest, ClockMovedForwardCompletesEarly) {
    auto timer = Make();
    timer->ScheduleTimer(60 * kSecond);
    test.clock().AdvanceSeconds(61);
    test.Step(2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(updatesAtCompletion, updates);
    EXPECT_FALSE(timer->isActive);
    EXPECT_FALSE(Stored());
    EXPECT_TRUE(Excute::instance->timer.empty());
}

TEST_F(TimerTest, SchedulingARunningTimerOrANonPositiveSpanChangesNothing) {
    auto timer = Make();
    timer->ScheduleTimer(0);
    timer->ScheduleTimer(-kSecond);
    EXPECT_FALSE(timer->isActive);
    EXPECT_FALSE(Stored());
    timer->ScheduleTimer(60 * kSecond);
    const std::string stored = test.prefs().GetString(kKey);
    test.clock().AdvanceSeconds(10);
    timer->ScheduleTimer(5 * kSecond);
    EXPECT_EQ(test.prefs().GetString(kKey), stored);
    EXPECT_EQ(timer->setTimeSpan, 60 * kSecond);
    EXPECT_EQ(Excute::instance->timer.size(), 1u);
}

TEST_F(TimerTest, ForceInitAndInvalidateEraseTheCountdownWithoutCompleting) {
    Make()->ScheduleTimer(60 * kSecond);
    Excute::instance->timer.clear();  // the first owner went away
    auto fresh = Make(true);
    EXPECT_FALSE(fresh->isActive);
    EXPECT_FALSE(Stored());

    fresh->ScheduleTimer(60 * kSecond);
    fresh->Invalidate();
    test.clock().AdvanceSeconds(120);
    test.Step(2);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(Stored());
    EXPECT_TRUE(Excute::instance->timer.empty());
}

TEST_F(TimerTest, AKeyAnotherCountdownHoldsIsNotTakenOver) {
    auto inactive = Make();
    auto other = Timer::Create(kKey);
    other->ScheduleTimer(60 * kSecond);
    engine::LogCapture log;
    inactive->ScheduleTimer(10 * kSecond);
    EXPECT_FALSE(inactive->isActive);
    EXPECT_TRUE(log.Contains("already holds this key"));
    EXPECT_EQ(Excute::instance->timer.size(), 1u);
}

TEST_F(TimerTest, AStoredValueThatIsNotAnIntegerIsNoCountdown) {
    test.prefs().SetString(kKey, "12:30");
    engine::LogCapture log;
    auto timer = Make();
    EXPECT_FALSE(timer->isActive);
    EXPECT_TRUE(log.Contains("is not an integer"));

    test.prefs().SetString(kKey, std::to_string(engine::WallTime::ToBinaryUtc(test.clock().UtcNowTicks() + 20 * kSecond)));
    test.prefs().SetString(std::string(kKey) + "Timespan", "garbage");
    auto noSpan = Make();
    ASSERT_TRUE(noSpan->isActive);
    Tick();
    EXPECT_EQ(noSpan->GetTimeLeft(), 21 * kSecond - 1);  // without a span the raw remainder counts
}

TEST_F(TimerTest, ADestroyedOwnerLeavesItsCountdownStoredForTheNextRun) {
    engine::GameObject& view = test.world().CreateObject("PlantTreeView");
    auto timer = Make(false, &view);
    timer->ScheduleTimer(30 * kSecond);
    test.world().Destroy(view);
    test.clock().AdvanceSeconds(60);
    test.Step(2);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(timer->isActive);
    EXPECT_TRUE(Stored());
    EXPECT_TRUE(Excute::instance->timer.empty());
}

}  // namespace
