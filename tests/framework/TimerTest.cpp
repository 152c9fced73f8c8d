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
#include "framework/Lifetime.h"
#include "tests/support/TestWorld.h"

namespace {

constexpr int64_t kSecond = engine::kTicksPerSecond;
// The expiry is stored under this key itself, the span and the time counted off under the same key
// with a suffix.
constexpr const char* kKey = "PlantWaittingOak";

class TimerTest : public ::testing::Test {
protected:
    // Running timers are held in Excute::instance->timer and pumped once per frame, so this
    // component has to exist before a timer is scheduled.
    TimerTest() { test.world().CreateObject("Excute").AddComponent<Excute>(); }

    // A timer that counts its callbacks.
    std::shared_ptr<Timer> Make(bool forceInit = false) { return Make(owner, forceInit); }
    // Timers made here share the fixture's counters. A test with two of them therefore reads the
    // sum of their callbacks.
    std::shared_ptr<Timer> Make(const engine::Object& timerOwner, bool forceInit = false) {
        auto timer = Timer::Create(timerOwner, kKey, forceInit);
        timer->OnUpdate += [this] { ++updates; };
        timer->OnComplete += [this] {
            ++completions;
            // Compared with `updates` later, this shows that no update followed the completion.
            updatesAtCompletion = updates;
        };
        return timer;
    }
    // True if even one of the three strings is left, so a false result proves that the countdown
    // was erased completely.
    bool Stored() { return test.prefs().HasKey(kKey) || test.prefs().HasKey(std::string(kKey) + "Timespan") ||
                           test.prefs().HasKey(std::string(kKey) + "SubtractTime"); }
    void Tick() { test.clock().AdvanceTicks(1); }  // the clock moves on after scheduling
    // The three strings of the countdown, as a restart finds them.
    void CopyStoreTo(testing_support::TestWorld& other) {
        for (const char* suffix : {"", "Timespan", "SubtractTime"}) {
            const std::string key = std::string(kKey) + suffix;
            other.prefs().SetString(key, test.prefs().GetString(key));
        }
    }

    testing_support::TestWorld test;
    Lifetime owner;
    int updates = 0;
    int completions = 0;
    // No count of updates can equal -1, so a completion that never came cannot look like a match.
    int updatesAtCompletion = -1;
};

TEST_F(TimerTest, ScheduleStoresTheExpiryAndSpanDurably) {
    // The wall clock moves only when a test advances it, so this reading is still the current time
    // when the timer is scheduled.
    const int64_t start = test.clock().UtcNowTicks();
    auto timer = Make();
    timer->ScheduleTimer(60 * kSecond);
    test.prefs().SimulateCrash();  // only flushed writes survive
    EXPECT_EQ(test.prefs().GetString(kKey), std::to_string(engine::WallTime::ToBinaryUtc(start + 60 * kSecond)));
    // A second has 10,000,000 ticks, so 60 seconds make 600000000.
    EXPECT_EQ(test.prefs().GetString(std::string(kKey) + "Timespan"), "600000000");
    EXPECT_EQ(test.prefs().GetString(std::string(kKey) + "SubtractTime"), "0");
    // Bit 62 alone is about 4.61e18, and the ticks of the date lift the sum past 5e18, hence the
    // leading 5.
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
    // While time remains, the time left carries one extra second, so that text cut to whole
    // seconds starts at 01:00 and ends at 01. One tick after the start, 60 s - 1 tick becomes 61 s
    // - 1 tick. At 59.5 s the remaining 0.5 s becomes 1.5 s. Once the end has passed the result is
    // plain zero.
    const Case cases[] = {
        {"fresh: shows 01:00", -1, 0, 1e-7, 61 * kSecond - 1, 1.0 / 600000000.0},
        {"last second: shows 01 seconds", -1, 0, 59.5, 3 * kSecond / 2, 59.5 / 60.0},
        {"lengthened with 20 s left by 30 s", 40, 30, 1e-7, 51 * kSecond - 1, 1.0 - 50.0 / 90.0},
        {"clock moved back 30 s folds into the span", -1, 0, -30, 31 * kSecond, 0.5},
        {"clock moved back a whole span folds to the end of one", -1, 0, -60, 1 * kSecond, 1.0},
        {"clock jumped 30 s past the end: nothing left", -1, 0, 90, 0, 1.0},
        {"end passed an hour ago: nothing left", -1, 0, 3600, 0, 1.0},
    };
    for (const Case& c : cases) {
        // Timer::Create takes no world, so the timer has to pick up the store and clock of the one
        // made last. The clock moves below rely on that.
        testing_support::TestWorld world;
        world.world().CreateObject("Excute").AddComponent<Excute>();
        auto timer = Timer::Create(owner, kKey);
        timer->ScheduleTimer(60 * kSecond);
        if (c.elapsedBeforeLengthening >= 0) {
            world.clock().AdvanceSeconds(c.elapsedBeforeLengthening);
            // At 40 s, 20 s are left, and 30 more make 50. The whole is now 60 + 30 = 90 s, so
            // progress becomes 1 - 50/90, about 0.44.
            timer->AddendTime(c.lengthenBy);
        }
        // A move of 1e-7 s is a single tick. A negative move sets the clock back: after -30 s the
        // raw remainder is 90 s, which folds by the 60 s span to 30 s, so 31 s are shown and
        // progress is 0.5.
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
    // Lengthening stores the 40 s that have already run, so that progress can still count them.
    EXPECT_EQ(test.prefs().GetString(std::string(kKey) + "SubtractTime"), std::to_string(40 * kSecond));
    // 40 + 50 s is exactly the new length of 90 s. Reaching the end is not enough; the clock has
    // to be at least one tick past it, which the Tick below provides.
    test.clock().AdvanceSeconds(50);
    test.Step(2);
    EXPECT_EQ(completions, 0);
    Tick();
    test.Step();
    EXPECT_EQ(completions, 1);

    timer->ScheduleTimer(60 * kSecond);  // a new countdown counts nothing off
    EXPECT_EQ(test.prefs().GetString(std::string(kKey) + "SubtractTime"), "0");
}

TEST_F(TimerTest, ACountdownThatEndedWhileTheGameWasClosedCompletesOnTheNextFrame) {
    Make()->ScheduleTimer(60 * kSecond);
    testing_support::TestWorld restarted;  // the same store, as a restart would leave it
    // The strings must be in place before Timer::Create, because that is where a stored countdown
    // is picked up.
    CopyStoreTo(restarted);
    restarted.world().CreateObject("Excute").AddComponent<Excute>();
    // The 60 s countdown ended 59 minutes before the timer is created again.
    restarted.clock().AdvanceSeconds(3600);

    int restoredUpdates = 0;
    int restoredCompletions = 0;
    int64_t timeLeftShown = -1;
    auto timer = Timer::Create(owner, kKey);
    // The timer comes back active even though its time is up. Completion waits for the next frame,
    // which leaves the owner room to attach its handlers first.
    EXPECT_TRUE(timer->isActive);
    timer->OnUpdate += [&] {
        ++restoredUpdates;
        timeLeftShown = timer->GetTimeLeft();
    };
    timer->OnComplete += [&] {
        ++restoredCompletions;
        EXPECT_EQ(restoredUpdates, 1);  // the completing tick still updates first
    };
    restarted.Step();  // exactly one frame
    EXPECT_EQ(restoredUpdates, 1);
    EXPECT_EQ(restoredCompletions, 1);
    // Past the end the extra second is not added, so the last update shows zero.
    EXPECT_EQ(timeLeftShown, 0);
    EXPECT_FALSE(restarted.prefs().HasKey(kKey) || restarted.prefs().HasKey(std::string(kKey) + "Timespan"));
    // More frames must change nothing, because a completed timer leaves the pump.
    restarted.Step(2);
    EXPECT_EQ(restoredUpdates, 1);
    EXPECT_EQ(restoredCompletions, 1);
}

TEST_F(TimerTest, CompletionInvalidateAndForceInitAreDurable) {
    enum class End { Completion, Invalidate, ForceInit };
    // Each way of ending starts from a fresh countdown under the same key, so each must leave the
    // store and the pump empty for the next one.
    for (const End end : {End::Completion, End::Invalidate, End::ForceInit}) {
        auto timer = Make();
        timer->ScheduleTimer(60 * kSecond);
        switch (end) {
            case End::Completion:
                test.clock().AdvanceSeconds(61);
                test.Step();
                break;
            case End::Invalidate: timer->Invalidate(); break;
            // A second timer made with forceInit erases the countdown that the first one is still
            // running.
            case End::ForceInit: Make(true); break;
        }
        test.prefs().SimulateCrash();  // only flushed writes survive
        EXPECT_FALSE(Stored()) << static_cast<int>(end);
        EXPECT_TRUE(Excute::instance->timer.empty()) << static_cast<int>(end);
    }
    // Three endings but one completion: Invalidate and forceInit end a countdown without telling
    // OnComplete.
    EXPECT_EQ(completions, 1);
}

TEST_F(TimerTest, ClockMovedForwardCompletesEarly) {
    auto timer = Make();
    timer->ScheduleTimer(60 * kSecond);
    test.clock().AdvanceSeconds(61);
    test.Step(2);
    EXPECT_EQ(completions, 1);
    // The completing frame updates first and completes second, and the next frame adds no update.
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
    // Accepting this call would store an expiry 15 s after the start instead of 60 s, so the
    // unchanged string proves that it was ignored.
    timer->ScheduleTimer(5 * kSecond);
    EXPECT_EQ(test.prefs().GetString(kKey), stored);
    EXPECT_EQ(timer->setTimeSpan, 60 * kSecond);
    EXPECT_EQ(Excute::instance->timer.size(), 1u);
}

TEST_F(TimerTest, ForceInitAndInvalidateEraseTheCountdownWithoutCompleting) {
    Make()->ScheduleTimer(60 * kSecond);
    // Emptying the pump leaves the strings in the store with no running timer behind them.
    Excute::instance->timer.clear();  // the first owner went away
    // forceInit erases what is stored at creation, before anything is scheduled.
    auto fresh = Make(true);
    EXPECT_FALSE(fresh->isActive);
    EXPECT_FALSE(Stored());

    fresh->ScheduleTimer(60 * kSecond);
    fresh->Invalidate();
    // Twice the span goes by, so a timer still in the pump would complete here.
    test.clock().AdvanceSeconds(120);
    test.Step(2);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(Stored());
    EXPECT_TRUE(Excute::instance->timer.empty());
}

TEST_F(TimerTest, AKeyAnotherCountdownHoldsIsNotTakenOver) {
    // Created while the store is empty, so it has nothing to restore and stays inactive while the
    // other timer takes the key.
    auto inactive = Make();
    auto other = Timer::Create(owner, kKey);
    other->ScheduleTimer(60 * kSecond);
    engine::LogCapture log;
    // Scheduling is refused when another running timer holds the key. That differs from restoring
    // or forceInit, where the newer timer takes the key over.
    inactive->ScheduleTimer(10 * kSecond);
    EXPECT_FALSE(inactive->isActive);
    EXPECT_TRUE(log.Contains("already holds this key"));
    EXPECT_EQ(Excute::instance->timer.size(), 1u);
}

TEST_F(TimerTest, AStoredValueThatIsNotAnIntegerIsNoCountdown) {
    // Text that does not parse as an integer is logged and treated as if no countdown were stored.
    test.prefs().SetString(kKey, "12:30");
    engine::LogCapture log;
    auto timer = Make();
    EXPECT_FALSE(timer->isActive);
    EXPECT_TRUE(log.Contains("is not an integer"));

    // A valid expiry 20 s ahead, combined with a span that cannot be read.
    test.prefs().SetString(kKey, std::to_string(engine::WallTime::ToBinaryUtc(test.clock().UtcNowTicks() + 20 * kSecond)));
    test.prefs().SetString(std::string(kKey) + "Timespan", "garbage");
    auto noSpan = Make();
    ASSERT_TRUE(noSpan->isActive);
    Tick();
    // The fold needs a span, so here only the extra second is added: 20 s - 1 tick becomes 21 s -
    // 1 tick.
    EXPECT_EQ(noSpan->GetTimeLeft(), 21 * kSecond - 1);  // without a span the raw remainder counts
}

TEST_F(TimerTest, ADestroyedOwnerLeavesItsCountdownStoredForTheNextRun) {
    engine::GameObject& view = test.world().CreateObject("PlantTreeView");
    auto timer = Make(view);
    timer->ScheduleTimer(30 * kSecond);
    // Losing the owner detaches the timer but does not invalidate it. It becomes inactive and
    // leaves the pump, while the strings stay for a later run.
    test.world().Destroy(view);
    test.clock().AdvanceSeconds(60);
    test.Step(2);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(timer->isActive);
    EXPECT_TRUE(Stored());
    EXPECT_TRUE(Excute::instance->timer.empty());
}

// A view that shows a countdown and counts into its own member (freed with it).
class CountdownView : public engine::Component {
public:
    void Show() {
        // Passing the view as owner is what ties the handlers to its lifetime. They capture
        // `this`, so they must not run after the view is destroyed.
        timer = Timer::Create(*this, kKey);
        timer->OnUpdate += [this] { ++shownTicks; };
        timer->OnComplete += [this] { ++shownTicks; };
        timer->ScheduleTimer(30 * kSecond);
    }
    std::shared_ptr<Timer> timer;
    // Lives inside the component, so a late handler would write to freed memory.
    int shownTicks = 0;
};

// A model object that is not a component, with a timer of its own.
struct Countdown {
    explicit Countdown(int& completed) : completedCount(completed) {
        timer = Timer::Create(life, "ModelCountdown");
        timer->OnUpdate += [this] { ++updates; };
        timer->OnComplete += [this] { ++completedCount; };
        timer->ScheduleTimer(30 * kSecond);
    }
    // Stands in for the component: when the model is destroyed this goes with it, and the timer
    // sees that its owner is gone.
    Lifetime life;
    std::shared_ptr<Timer> timer;
    int updates = 0;
    // Refers to a counter outside the model, so the test can still read it after the model has
    // been freed.
    int& completedCount;
};

TEST_F(TimerTest, NoHandlerRunsOnceItsOwnerIsGoneEvenAfterItsMemoryIsFreed) {
    engine::GameObject& object = test.world().CreateObject("View");
    object.AddComponent<CountdownView>().Show();
    // This shared pointer keeps the timer alive beyond its view, so that its state can be checked
    // at the end.
    std::shared_ptr<Timer> viewTimer = object.GetComponent<CountdownView>()->timer;
    test.world().Destroy(object);
    test.Step();  // the view's memory is gone after this frame

    int modelCompletions = 0;
    auto model = std::make_unique<Countdown>(modelCompletions);
    // Only a weak pointer, since a shared one would keep the timer alive and hide whether the pump
    // released it.
    std::weak_ptr<Timer> modelTimer = model->timer;
    test.Step();
    model.reset();  // the pump still shares its timer

    test.clock().AdvanceSeconds(60);
    test.Step(2);  // a handler run now would touch freed memory (the sanitizers tell)
    EXPECT_EQ(modelCompletions, 0);
    EXPECT_FALSE(viewTimer->isActive);
    EXPECT_TRUE(modelTimer.expired());  // detached: the pump let go of it
    // Concerns the view's countdown, the one stored under kKey; it is still there after its owner
    // has gone.
    EXPECT_TRUE(Stored());
}

TEST_F(TimerTest, AnOwnerDestroyedByAnUpdateHandlerGetsNoCompletion) {
    engine::GameObject& view = test.world().CreateObject("PlantTreeView");
    auto timer = Make(view);
    // The countdown is already over when this runs, so completion would follow in the same tick.
    // The timer has to look at its owner again between updating and completing.
    timer->OnUpdate += [&] { test.world().Destroy(view); };
    timer->ScheduleTimer(30 * kSecond);
    test.clock().AdvanceSeconds(60);
    test.Step();
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(timer->isActive);
    EXPECT_TRUE(Stored());  // the countdown completes in the next run instead
}

TEST_F(TimerTest, OneStoredCountdownCompletesOnceWhenTwoTimersRestoreIt) {
    Make()->ScheduleTimer(60 * kSecond);
    testing_support::TestWorld restarted;
    CopyStoreTo(restarted);
    restarted.world().CreateObject("Excute").AddComponent<Excute>();
    restarted.clock().AdvanceSeconds(120);

    int firstCompletions = 0;
    int secondCompletions = 0;
    engine::LogCapture log;
    auto first = Timer::Create(owner, kKey);
    first->OnComplete += [&] { ++firstCompletions; };
    // Both timers find the same stored countdown. The later one takes the key over, and the
    // earlier one must not complete as well.
    auto second = Timer::Create(owner, kKey);
    second->OnComplete += [&] { ++secondCompletions; };
    EXPECT_TRUE(log.Contains("takes this key over"));
    restarted.Step(3);
    EXPECT_EQ(firstCompletions, 0);
    EXPECT_EQ(secondCompletions, 1);
}

TEST_F(TimerTest, AFreshTimerUnderARunningKeyIsNeverUndoneByTheOldOne) {
    auto old = Make();
    old->ScheduleTimer(10 * kSecond);
    // forceInit also ends the timer that is running under the key, so `old` turns inactive
    // although its owner never touched it.
    auto fresh = Make(true);
    fresh->ScheduleTimer(60 * kSecond);
    const std::string stored = test.prefs().GetString(kKey);
    EXPECT_FALSE(old->isActive);

    // 30 s is past the old end at 10 s but short of the new one at 60 s, so a completion here
    // could only come from `old`.
    test.clock().AdvanceSeconds(30);  // past the old countdown's end
    test.Step(2);
    // `old` no longer holds the key, so invalidating it must leave the strings of `fresh`
    // untouched.
    old->Invalidate();  // its owner cleans up late
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(test.prefs().GetString(kKey), stored);
    EXPECT_TRUE(fresh->isActive);

    // 30 + 31 = 61 s, just past the 60 s of `fresh`.
    test.clock().AdvanceSeconds(31);
    test.Step();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Stored());
}

TEST_F(TimerTest, ACountdownDamagedBeyondAnyClockChangeIsNoCountdown) {
    // The clock is not advanced in this test, so this value stays right for each row.
    const int64_t now = test.clock().UtcNowTicks();
    const int64_t span = 60 * kSecond;
    const int64_t year9999 = *engine::WallTime::TicksFromCivil({9999, 12, 31, 0, 0, 0, 0});
    struct Case {
        const char* name;
        int64_t binaryExpiry;
        int64_t span;
        int64_t subtract;
        bool damaged;
    };
    // Bit 62 is the mark that ToBinaryUtc sets. Together with utcBit - 1, which sets all the lower
    // bits, it makes the largest tick count that fits beside the mark.
    const int64_t utcBit = int64_t{1} << 62;
    // An expiry far ahead can simply mean that the clock was set back, so it counts as damage only
    // beyond span + kMaxClockSetBack. One row lies a second past that limit and is rejected; the
    // row set back by a year is within it and is restored.
    const Case cases[] = {
        {"ends in the year 9999", engine::WallTime::ToBinaryUtc(year9999), span, 0, true},
        {"ticks beyond the calendar", utcBit | (utcBit - 1), span, 0, true},
        {"an extreme SubtractTime", engine::WallTime::ToBinaryUtc(now + span), span, -4'000'000'000'000'000'000, true},
        {"a span of centuries", engine::WallTime::ToBinaryUtc(now + span), 300 * 365 * engine::kTicksPerDay, 0, true},
        {"clock set back past span + the bound", engine::WallTime::ToBinaryUtc(now + span + Timer::kMaxClockSetBack + kSecond), span, 0, true},
        {"clock set back a year: still a countdown", engine::WallTime::ToBinaryUtc(now + span + 365 * engine::kTicksPerDay), span, 0, false},
    };
    for (const Case& c : cases) {
        test.prefs().SetString(kKey, std::to_string(c.binaryExpiry));
        test.prefs().SetString(std::string(kKey) + "Timespan", std::to_string(c.span));
        test.prefs().SetString(std::string(kKey) + "SubtractTime", std::to_string(c.subtract));
        engine::LogCapture log;
        // The check happens at creation: a damaged countdown is logged and the timer starts
        // inactive.
        auto timer = Make();
        EXPECT_EQ(timer->isActive, !c.damaged) << c.name;
        EXPECT_EQ(log.Contains("lies beyond any clock change"), c.damaged) << c.name;
        if (!c.damaged) {
            // Erases the strings and frees the key, so that the next row does not meet a running
            // timer.
            timer->Invalidate();
            continue;
        }
        // Damaged strings must not block the key. Scheduling overwrites them, as the new span
        // shows.
        timer->ScheduleTimer(30 * kSecond);  // the owner can start afresh
        EXPECT_TRUE(timer->isActive) << c.name;
        EXPECT_EQ(test.prefs().GetString(std::string(kKey) + "Timespan"), std::to_string(30 * kSecond)) << c.name;
        timer->Invalidate();
    }
}

}  // namespace
