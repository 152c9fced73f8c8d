/*
 * Runs coroutine routines on a host component and checks in which frame, and in what order, each
 * stretch of a body executes. The fixture steps a fresh world to frame 1, a test starts a routine,
 * steps the world on, and compares a shared journal of marks with the expected frames. Since the
 * body writes the journal itself, the list shows both timing and the order between routines. The
 * later tests cover how a routine ends: by its handle, by deactivating its host, or by destroying
 * it, with destructors of locals in the coroutine frame as evidence.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/Journal.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using testing::ElementsAre;
using testing_support::Journal;
using testing_support::TestWorld;

namespace {

struct Host : Component {};

// Each routine writes "<label>@<frame>" when it reaches a mark.
Routine Marks(Journal* journal, std::string label, WaitAwaiter wait, int repeats) {
    // This mark comes before any wait, so a routine with n repeats writes n + 1 marks in all. The
    // label is taken by value because the coroutine goes on using it after the caller's expression
    // has ended.
    journal->push_back(label + "@" + std::to_string(Time::FrameCount()));
    for (int i = 0; i < repeats; ++i) {
        // The same awaiter object is awaited again on each pass, so a wait must start afresh when
        // awaited and keep no finished state from the pass before.
        co_await wait;
        journal->push_back(label + "@" + std::to_string(Time::FrameCount()));
    }
}

struct RoutineTest : testing::Test {
    Journal journal;  // outlives the world: hooks write into it during teardown
    TestWorld test;
    // Members initialise in declaration order: the world comes from test and the host from world,
    // so these lines cannot be swapped.
    World& world = test.world();
    Host& host = world.CreateObject("host").AddComponent<Host>();

    void SetUp() override { test.Step(); }  // frame 1 done: the marks below start in "frame 1"
};

TEST_F(RoutineTest, TheBodyRunsAtOnceUpToItsFirstWait) {
    host.StartRoutine(Marks(&journal, "r", NextFrame(), 1));
    EXPECT_THAT(journal, ElementsAre("r@1"));
    test.Step();
    EXPECT_THAT(journal, ElementsAre("r@1", "r@2"));
}

TEST_F(RoutineTest, WaitKindsResumeInTheirFrames) {
    struct Case {
        const char* name;
        WaitAwaiter wait;
        const char* expectedSecondMark;
    };
    // Each case starts in frame 1 and a frame lasts 1/60 s, so the second mark falls in frame 1
    // plus the frames waited: 0.5 s is 30 frames, giving 31, and 0.25 s is 15, giving 16.
    const Case cases[] = {
        {"next frame", NextFrame(), "r@2"},
        {"zero seconds still waits a frame", WaitForSeconds(0.0f), "r@2"},
        {"half a second at 60 fps", WaitForSeconds(0.5f), "r@31"},
        {"a tenth of a second is six frames", WaitForSeconds(0.1f), "r@7"},
        {"a fifth of a second is twelve frames", WaitForSeconds(0.2f), "r@13"},
        {"real seconds", WaitForRealSeconds(0.25f), "r@16"},
    };
    for (const Case& c : cases) {
        // Each case gets its own world, stepped once as in SetUp, so frame numbers start over and
        // no earlier case leaves a routine behind.
        TestWorld local;
        local.Step();
        Journal marks;
        Host& h = local.world().CreateObject("h").AddComponent<Host>();
        h.StartRoutine(Marks(&marks, "r", c.wait, 1));
        // Forty frames go past the longest wait in the table, which ends in frame 31.
        local.Step(40);
        ASSERT_EQ(marks.size(), 2u) << c.name;
        EXPECT_EQ(marks[1], c.expectedSecondMark) << c.name;
    }
}

TEST_F(RoutineTest, GameSecondsFreezeWithTheTimeScaleAndRealSecondsGoOn) {
    Time::SetTimeScale(0.0f);
    host.StartRoutine(Marks(&journal, "game", WaitForSeconds(0.1f), 1));
    host.StartRoutine(Marks(&journal, "real", WaitForRealSeconds(0.1f), 1));
    // Frames 2 to 31 pass with game time standing still. The real wait of 0.1 s still ends after
    // six frames, in frame 7.
    test.Step(30);
    EXPECT_THAT(journal, ElementsAre("game@1", "real@1", "real@7"));
    Time::SetTimeScale(1.0f);
    test.Step(10);
    // The game wait had used up nothing while frozen, so its six frames are 32 to 37.
    EXPECT_EQ(journal.back(), "game@37");
}

TEST_F(RoutineTest, EndOfFrameResumesAfterLateUpdateOrNextFrameWhenAwaitedThere) {
    struct Late : Component {
        Journal* journal = nullptr;
        void LateUpdate() override { journal->push_back("late@" + std::to_string(Time::FrameCount())); }
    };
    world.CreateObject("late").AddComponent<Late>().journal = &journal;
    test.Step();  // frame 2: Late starts
    // Drops anything written in frame 2, so that the list below begins with the routine's first
    // mark.
    journal.clear();
    host.StartRoutine(Marks(&journal, "eof", EndOfFrame(), 2));
    test.Step();
    test.Step();
    // Awaited outside the end pass: resumes in frame 3's end pass; awaited again inside it: frame 4.
    EXPECT_THAT(journal, ElementsAre("eof@2", "late@3", "eof@3", "late@4", "eof@4"));
}

TEST_F(RoutineTest, WaitUntilGoesOnAtOnceWhenTrueAndIsPolledOtherwise) {
    bool ready = true;
    // The lambda captures nothing and takes pointers as parameters. Parameters are copied into the
    // coroutine frame, while captures would stay in the closure object and have to be kept alive
    // with it.
    auto routine = [](Journal* marks, bool* flag) -> Routine {
        co_await WaitUntil([flag] { return *flag; });
        marks->push_back("first@" + std::to_string(Time::FrameCount()));
        *flag = false;
        // Here the awaiter is a named local in the coroutine frame, while the first wait was a
        // temporary; both forms have to work.
        auto condition = WaitUntil([flag] { return *flag; });
        co_await condition;
        marks->push_back("second@" + std::to_string(Time::FrameCount()));
    };
    host.StartRoutine(routine(&journal, &ready));
    EXPECT_THAT(journal, ElementsAre("first@1"));
    // The condition is false in frames 2, 3 and 4. It is set between steps, so the poll in frame 5
    // is the first to see it true.
    test.Step(3);
    ready = true;
    test.Step();
    EXPECT_THAT(journal, ElementsAre("first@1", "second@5"));
}

Routine Inner(Journal* marks) {
    marks->push_back("inner begins");
    co_await NextFrame();
    marks->push_back("inner ends");
}

Routine Outer(Journal* marks) {
    marks->push_back("outer begins");
    co_await Inner(marks);
    marks->push_back("outer ends");
}

TEST_F(RoutineTest, AwaitingAnotherRoutineRunsItInside) {
    host.StartRoutine(Outer(&journal));
    EXPECT_THAT(journal, ElementsAre("outer begins", "inner begins"));
    // One step is enough for both endings: when the inner body finishes, the outer one goes on in
    // the same frame without a further wait.
    test.Step();
    EXPECT_THAT(journal, ElementsAre("outer begins", "inner begins", "inner ends", "outer ends"));
}

TEST_F(RoutineTest, RoutinesResumeInStartOrder) {
    host.StartRoutine(Marks(&journal, "a", WaitForSeconds(0.05f), 1));
    host.StartRoutine(Marks(&journal, "b", NextFrame(), 3));
    host.StartRoutine(Marks(&journal, "c", WaitForSeconds(0.0f), 1));
    // In frame 2 b comes before c, and in frame 4 a comes before b, although a has waited 0.05 s,
    // or three frames, and b just one. Start order decides, not the kind or length of the wait.
    test.Step(4);
    EXPECT_THAT(journal, ElementsAre("a@1", "b@1", "c@1", "b@2", "c@2", "b@3", "a@4", "b@4"));
}

TEST_F(RoutineTest, AHandleStopsExactlyItsRoutineAndLaterStopsDoNothing) {
    RoutineHandle a = host.StartRoutine(Marks(&journal, "a", NextFrame(), 5));
    RoutineHandle b = host.StartRoutine(Marks(&journal, "b", NextFrame(), 1));
    EXPECT_TRUE(a.IsRunning());
    host.StopRoutine(a);
    // Routine b finishes by itself in frame 2, so afterwards a stands for a stopped routine and b
    // for a completed one.
    test.Step(3);
    EXPECT_THAT(journal, ElementsAre("a@1", "b@1", "b@2"));
    EXPECT_FALSE(a.IsRunning());
    EXPECT_FALSE(b.IsRunning());
    // Stopping a stopped routine, a finished one and an empty handle must all be harmless, so
    // callers need not check IsRunning first.
    host.StopRoutine(a);
    host.StopRoutine(b);
    host.StopRoutine(RoutineHandle{});
}

TEST_F(RoutineTest, ARoutineEndsForGoodWithADeactivatedHostButNotWithADisabledComponent) {
    host.StartRoutine(Marks(&journal, "r", NextFrame(), 10));
    host.SetEnabled(false);
    // Disabling the component does not pause the routine: it still resumes here and writes r@2.
    test.Step();
    host.gameObject().SetActive(false);
    // Activating the host again must not revive the routine. Its remaining repeats are lost, and
    // the count of zero shows that no entry lingers.
    host.gameObject().SetActive(true);
    test.Step(3);
    EXPECT_THAT(journal, ElementsAre("r@1", "r@2"));
    EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST_F(RoutineTest, AnInactiveHostStartsNothing) {
    host.gameObject().SetActive(false);
    // The empty journal shows two things: calling the coroutine function runs none of its body,
    // and a refused start does not run the first stretch either.
    RoutineHandle handle = host.StartRoutine(Marks(&journal, "r", NextFrame(), 1));
    EXPECT_FALSE(handle.IsValid());
    EXPECT_TRUE(journal.empty());
}

TEST_F(RoutineTest, ARoutineThatDestroysItsOwnHostFinishesItsStretchSafely) {
    struct Guard {
        Journal* marks;
        ~Guard() { marks->push_back("frame freed"); }
    };
    auto selfDestroy = [](Journal* marks, Host* self) -> Routine {
        // This local lives in the coroutine frame, so its destructor writes to the journal at the
        // moment that frame is released.
        Guard guard{marks};
        co_await NextFrame();
        // The routine is itself running while its host is destroyed, so its frame cannot be freed
        // yet. It is freed once the body reaches its next wait, which is why "after destroy"
        // precedes "frame freed".
        self->world().DestroyImmediate(self->gameObject());
        marks->push_back("after destroy");  // the host's memory is still valid here
        co_await NextFrame();
        marks->push_back("never");
    };
    host.StartRoutine(selfDestroy(&journal, &host));
    test.Step(3);
    EXPECT_THAT(journal, ElementsAre("after destroy", "frame freed"));
}

TEST_F(RoutineTest, DestroyingTheHostEndsItsRoutinesAndRunsTheirDestructors) {
    struct Guard {
        Journal* marks;
        ~Guard() { marks->push_back("frame freed"); }
    };
    auto guarded = [](Journal* marks) -> Routine {
        Guard guard{marks};
        while (true) co_await NextFrame();
    };
    host.StartRoutine(guarded(&journal));
    world.Destroy(host.gameObject());
    // Checked before any step: Destroy ends the routines at once. The endless loop has no exit of
    // its own, so the guard can only have run because the suspended frame was destroyed.
    EXPECT_THAT(journal, ElementsAre("frame freed"));
    test.Step();
}

}  // namespace
