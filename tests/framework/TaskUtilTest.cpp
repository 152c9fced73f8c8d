// Delayed actions on a host component: timing in game seconds, and death with the host.

#include "framework/TaskUtil.h"

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/Core.h"
#include "engine/log/Log.h"
#include "framework/Utillib.h"
#include "tests/support/TestWorld.h"

namespace {

struct Host : engine::Component {};

class TaskUtilTest : public ::testing::Test {
protected:
    // The host lives in the world of `test`, so `test` has to stay declared before `host`: members
    // are initialised in declaration order.
    TaskUtilTest() : host(test.world().CreateObject("Host").AddComponent<Host>()) {}

    testing_support::TestWorld test;
    Host& host;
    int runs = 0;
};

TEST_F(TaskUtilTest, TheActionRunsOnceAfterTheDelayAndNeverInTheSameFrame) {
    struct Case {
        float delay;
        int framesBefore;  // frames in which it must not have run yet
    };
    // The second row fits frames of 1/60 s: 0.5 s is 30 frames, so 29 pass quietly and the action
    // runs in the 30th. A zero delay still waits for the next frame.
    for (const Case c : {Case{0.0f, 0}, Case{0.5f, 29}}) {
        // Both rows count in the same member, so it starts again from zero.
        runs = 0;
        TaskUtil::Schedule(host, [this] { ++runs; }, c.delay);
        EXPECT_EQ(runs, 0);
        test.Step(c.framesBefore);
        EXPECT_EQ(runs, 0) << c.delay;
        test.Step();
        EXPECT_EQ(runs, 1) << c.delay;
        // Sixty more frames would expose an action that repeats.
        test.Step(60);
        EXPECT_EQ(runs, 1) << c.delay;
    }
}

TEST_F(TaskUtilTest, AStoppedHandleOrAHostSwitchedOffOrDestroyedNeverRunsTheAction) {
    const engine::RoutineHandle stopped = TaskUtil::Schedule(host, [this] { ++runs; }, 0.1f);
    host.StopRoutine(stopped);
    // Twenty frames are well past 0.1 s, so a routine that survived StopRoutine would have run by
    // now.
    test.Step(20);

    Host& switchedOff = test.world().CreateObject("Off").AddComponent<Host>();
    TaskUtil::Schedule(switchedOff, [this] { ++runs; }, 0.1f);
    // Switching the object off ends its pending routine for good, so the delay is not merely
    // paused.
    switchedOff.gameObject().SetActive(false);
    switchedOff.gameObject().SetActive(true);  // reactivating does not bring it back

    Host& destroyed = test.world().CreateObject("Gone").AddComponent<Host>();
    TaskUtil::InvokeDelay(destroyed, [this] { ++runs; }, 0.1f);
    test.world().Destroy(destroyed.gameObject());
    test.Step(20);
    // The stopped, switched-off and destroyed cases share this counter, so a single zero covers
    // all three.
    EXPECT_EQ(runs, 0);
}

TEST_F(TaskUtilTest, StartDelaySkipsAnEmptyCallback) {
    host.StartRoutine(Utillib::StartDelay(0.0f, Callback<>()));
    test.Step(2);  // nothing to run, nothing breaks
    host.StartRoutine(Utillib::StartDelay(0.0f, [this] { ++runs; }));
    test.Step();
    EXPECT_EQ(runs, 1);
}

TEST_F(TaskUtilTest, CheckConnectionFollowsTheDeviceReachability) {
    EXPECT_TRUE(Utillib::CheckConnection());
    engine::Application::SetNetworkReachable(false);
    // Created after the successful check, so the line found below belongs to the failing one.
    engine::LogCapture log;
    EXPECT_FALSE(Utillib::CheckConnection());
    EXPECT_TRUE(log.Contains("Error. Check internet connection!"));
}

}  // namespace
