// The timer pump: tick order, additions and removals during a pass, and its registration.

#include "framework/Excute.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "framework/Lifetime.h"
#include "tests/support/TestWorld.h"

namespace {

constexpr int64_t kSecond = engine::kTicksPerSecond;

class ExcuteTest : public ::testing::Test {
protected:
    // The component made here belongs to the test world, so `pump` is a plain reference that stays
    // good while `test` lives. The member order below matters for that: `test` is built before
    // `pump` is bound to it, and `owner` is destroyed before the world.
    ExcuteTest() : pump(test.world().CreateObject("Excute").AddComponent<Excute>()) {}

    // Hooks the completion before scheduling. Each completion appends the timer's key to
    // `completed`, so that vector holds the order in which timers finished.
    std::shared_ptr<Timer> Scheduled(const std::string& key, int64_t span) {
        auto timer = Timer::Create(owner, key);
        timer->OnComplete += [this, key] { completed.push_back(key); };
        timer->ScheduleTimer(span);
        return timer;
    }

    testing_support::TestWorld test;
    Lifetime owner;
    Excute& pump;
    std::vector<std::string> completed;
};

// Moving the clock 11 s puts the spans of 10, 5 and 1 s past due before a frame runs, so the three
// fall due together. The last one added finishes first, and finished timers leave the pump's list.
TEST_F(ExcuteTest, TimersCompletingOnTheSameFrameCompleteInReverseOrderOfAddition) {
    auto a = Scheduled("A", 10 * kSecond);
    auto b = Scheduled("B", 5 * kSecond);
    auto c = Scheduled("C", 1 * kSecond);
    test.clock().AdvanceSeconds(11);
    test.Step(2);
    EXPECT_EQ(completed, (std::vector<std::string>{"C", "B", "A"}));
    EXPECT_TRUE(pump.timer.empty());
}

// The late timer is scheduled from inside a completion handler, while the pass is running. It gets
// 0 updates in that step and 1 in the next; its 60 s span keeps it from completing meanwhile.
TEST_F(ExcuteTest, ATimerAddedDuringAPassIsFirstTickedNextFrame) {
    test.Step();  // the pump has started
    auto first = Scheduled("First", 1 * kSecond);
    std::shared_ptr<Timer> late;
    int lateUpdates = 0;
    first->OnComplete += [&] {
        late = Timer::Create(owner, "Late");
        late->OnUpdate += [&] { ++lateUpdates; };
        late->ScheduleTimer(60 * kSecond);
    };
    test.clock().AdvanceSeconds(2);
    test.Step();
    EXPECT_EQ(completed, std::vector<std::string>{"First"});
    EXPECT_EQ(lateUpdates, 0);
    test.Step();
    EXPECT_EQ(lateUpdates, 1);
}

TEST_F(ExcuteTest, ATimerRemovedDuringAPassIsStillVisitedButDoesNothing) {
    auto earlier = Scheduled("Earlier", 1 * kSecond);  // ticked after "Later"
    auto later = Scheduled("Later", 1 * kSecond);
    // Runs after the handler that records "Later" but before "Earlier" has its turn, so a timer
    // that is already due gets invalidated within the same pass.
    later->OnComplete += [&] { earlier->Invalidate(); };
    test.clock().AdvanceSeconds(2);
    test.Step(2);
    EXPECT_EQ(completed, std::vector<std::string>{"Later"});
}

// Scheduling has already put the timer in the pump, so the explicit add makes a second entry. One
// step then gives 2 updates; with one entry removed the next step gives 1 more, 3 in total.
TEST_F(ExcuteTest, ATimerAddedTwiceIsTickedTwiceAndRemovalTakesTheFirst) {
    auto timer = Timer::Create(owner, "Twice");
    int updates = 0;
    timer->OnUpdate += [&] { ++updates; };
    timer->ScheduleTimer(60 * kSecond);
    pump.AddExcuteTimerItem(timer);
    test.Step();
    EXPECT_EQ(updates, 2);
    pump.RemoveExcuteTimerItem(*timer);
    test.Step();
    EXPECT_EQ(updates, 3);
}

TEST_F(ExcuteTest, ThePumpTicksOnItsFirstFrameAfterEveryStartAndUpdate) {
    std::vector<std::string> order;
    struct Probe : engine::Component {
        std::vector<std::string>* order = nullptr;
        void Start() override { order->push_back("Start"); }
        void Update() override { order->push_back("Update"); }
    };
    auto timer = Timer::Create(owner, "First");
    timer->OnUpdate += [&] { order.push_back("tick"); };
    timer->ScheduleTimer(60 * kSecond);
    // The probe is created after the pump and after the timer is scheduled, so creation order
    // alone would put the tick first. `order` is set before the step because Start writes through
    // it.
    test.world().CreateObject("Probe").AddComponent<Probe>().order = &order;
    test.Step();  // the scene's first frame
    EXPECT_EQ(order, (std::vector<std::string>{"Start", "Update", "tick"}));
}

// The second pump must neither take over `instance` when it is created nor empty it when it is
// destroyed.
TEST_F(ExcuteTest, OnlyTheFirstPumpIsTheInstanceAndOnlyItClearsIt) {
    Excute& second = test.world().CreateObject("Excute2").AddComponent<Excute>();
    EXPECT_TRUE(Excute::instance.Is(&pump));
    test.world().Destroy(second.gameObject());
    test.Step();
    EXPECT_TRUE(Excute::instance.Is(&pump));
    test.world().Destroy(pump.gameObject());
    test.Step();
    EXPECT_FALSE(Excute::instance);
}

}  // namespace
