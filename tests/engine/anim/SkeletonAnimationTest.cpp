/*
 * Drives SkeletonAnimation frame by frame and compares what its callbacks wrote, and when, with
 * exact frame numbers. The fixture registers a small rig, attaches one skeleton and lets its
 * handlers write into a shared journal; the tests then set or queue animations on tracks, step the
 * world and read the journal or the current pose. Step counts therefore matter: at 60 frames a
 * second each expected number follows from the rig's durations. The last test covers the rig
 * registry by itself.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/anim/Rigs.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/log/Log.h"
#include "tests/support/Journal.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::Journal;
using testing_support::TestWorld;

namespace {

// Durations are whole frames at 60 fps: idle and sway 30 frames, tap 15, open 60.
RigData TestRig() {
    // "beat" at time 0 marks the start of each "sway" pass. The events of "open" are listed out of
    // time order on purpose: the event test expects them sorted by time.
    RigData rig;
    rig.name = "TestRig";
    rig.animations = {
        {"idle", 0.5f, true, {}},
        {"sway", 0.5f, true, {{0.0f, "beat"}}},
        {"tap", 0.25f, false, {}},
        {"open", 1.0f, false, {{0.5f, "particle"}, {0.0f, "start"}, {1.0f, "end"}}},
    };
    rig.skins = {"small", "big"};
    return rig;
}

// The order of the members matters, as they are initialised from top to bottom: world needs test,
// object needs world, and skeleton calls MakeSkeleton, which uses rig. The journal comes first so
// that it outlives the world whose callbacks write to it.
struct SkeletonTest : testing::Test {
    Journal journal;  // "<frame>:<what>:<animation>[:<event>]"
    TestWorld test;
    World& world = test.world();
    RigHandle rig = Rigs::Register(TestRig());
    GameObject& object = world.CreateObject("tree");
    SkeletonAnimation& skeleton = MakeSkeleton(object, "");

    // The label goes in front of each journal line, so several skeletons can share one journal. It
    // is captured by value because the handlers outlive this call.
    SkeletonAnimation& MakeSkeleton(GameObject& host, std::string label) {
        auto& made = host.AddComponent<SkeletonAnimation>();
        made.Initialize(rig);
        made.onComplete = [this, label](const std::string& animation) {
            journal.push_back(label + Frame() + ":complete:" + animation);
        };
        made.onEvent = [this, label](const std::string& animation, const std::string& event) {
            journal.push_back(label + Frame() + ":event:" + animation + ":" + event);
        };
        return made;
    }
    std::string Frame() const { return std::to_string(world.time().FrameCount()); }
    std::string Current(int track = 0) const { return skeleton.GetCurrent(track).animationName(); }
};

// Start frames count from SetAnimation. "tap" ends at frame 15, and a 0.5 s delay adds 30 frames,
// giving 45. "sway" queued at frame 40 is in its second pass, which ends at 60.
TEST_F(SkeletonTest, AQueuedEntryStartsWhenThePassBeforeItEndsPlusItsDelay) {
    struct Case {
        const char* first;
        bool firstLoops;
        int framesBeforeAdd;
        float delay;
        int startFrame;      // first frame after which the queued "open" is current
        int framesIntoOpen;  // how far into "open" it is by then
    };
    const Case cases[] = {
        {"tap", false, 0, 0.0f, 15, 0},    // after a non-looping entry: when it ends
        {"tap", false, 20, 0.0f, 21, 1},   // ... which already ended and holds its pose: at the next step
        {"sway", true, 10, 0.0f, 30, 0},   // after a looping entry: the end of its current loop
        {"sway", true, 40, 0.0f, 60, 0},   // ... the loop under way, not the first one
        {"tap", false, 0, 0.5f, 45, 0},    // plus the delay, holding the last pose meanwhile
        {"sway", true, 0, 0.25f, 45, 0},   // the looping entry keeps looping during the delay
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " add after " + std::to_string(c.framesBeforeAdd));
        skeleton.Initialize(rig);
        // The world's frame count runs on from case to case, so each case measures from its own
        // start.
        const auto begin = static_cast<int>(world.time().FrameCount());
        skeleton.SetAnimation(0, c.first, c.firstLoops);
        test.Step(c.framesBeforeAdd);
        skeleton.AddAnimation(0, "open", false, c.delay);
        while (static_cast<int>(world.time().FrameCount()) - begin < c.startFrame - 1) test.Step();
        // The loop stops one frame short of the switch. Seeing the old entry here and the new one
        // after a single step pins the hand-over to exactly that frame.
        EXPECT_EQ(Current(), c.first);
        test.Step();
        EXPECT_EQ(Current(), "open");
        // A looping entry handing over at its loop's end does not begin another pass first.
        EXPECT_THAT(journal, testing::Not(testing::Contains(Frame() + ":event:sway:beat")));
        // One frame into "open" is 1/60 s; zero means it became current in this very step.
        EXPECT_NEAR(skeleton.GetCurrent(0).animationTime(), static_cast<float>(c.framesIntoOpen) / 60.0f, 1e-4f);
    }
}

TEST_F(SkeletonTest, SetReplacesAtOnceDropsTheQueueAndMixesFromTheOldEntry) {
    skeleton.SetAnimation(0, "idle", true);
    skeleton.AddAnimation(0, "tap", false);
    test.Step(5);
    // The returned entry is a handle to what now plays, so it must equal the track's current
    // entry.
    TrackEntry open = skeleton.SetAnimation(0, "open", false);
    EXPECT_EQ(Current(), "open");
    EXPECT_TRUE(skeleton.GetCurrent(0) == open);

    test.Step(6);  // 0.1 s into the default 0.2 s mix
    RigTrackPose pose = skeleton.CurrentPose().tracks[0];
    EXPECT_EQ(pose.animation, "open");
    EXPECT_NEAR(pose.mixWeight, 0.5f, 1e-3f);
    EXPECT_EQ(pose.previousAnimation, "idle");
    // The old entry keeps moving while it fades out: 5 frames before the change and 6 after it
    // make 11.
    EXPECT_NEAR(pose.previousTime, 11.0f / 60.0f, 1e-4f);

    // 12 frames are the full 0.2 s, so the weight reaches 1 and the old entry is let go.
    test.Step(6);
    pose = skeleton.CurrentPose().tracks[0];
    EXPECT_EQ(pose.mixWeight, 1.0f);
    EXPECT_TRUE(pose.previousAnimation.empty());

    // The mix is shortened after the animation was set, and the pose read without a step already
    // has no old entry.
    skeleton.SetAnimation(0, "idle", true).SetMixDuration(0.0f);
    EXPECT_TRUE(skeleton.CurrentPose().tracks[0].previousAnimation.empty());
    // Long enough for the queued "tap" to show up in the journal if SetAnimation had left it in
    // the queue.
    test.Step(120);
    EXPECT_THAT(journal, testing::Not(testing::Contains(testing::HasSubstr("tap"))));
}

TEST_F(SkeletonTest, CompletionFiresEveryLoopOrOnceAndANonLoopingEntryHoldsItsLastPose) {
    skeleton.SetAnimation(0, "idle", true);
    skeleton.SetAnimation(1, "tap", false).SetMixDuration(0.0f);
    test.Step(90);
    // The 15-frame "tap" completes once, while the 30-frame "idle" completes at each multiple of
    // 30.
    EXPECT_THAT(journal, ElementsAre("15:complete:tap", "30:complete:idle", "60:complete:idle", "90:complete:idle"));

    const RigTrackPose held = skeleton.CurrentPose().tracks[1];
    EXPECT_EQ(held.animation, "tap");
    // The time stays at the full duration instead of wrapping to 0, as it would for a looping
    // entry.
    EXPECT_FLOAT_EQ(held.time, 0.25f);
    EXPECT_FLOAT_EQ(held.progress, 1.0f);
    EXPECT_EQ(held.loopCount, 1);
    EXPECT_EQ(skeleton.CurrentPose().tracks[0].loopCount, 3);
}

TEST_F(SkeletonTest, AHandlerMaySetTheAnimationAgainInsideTheCompletion) {
    int replays = 0;
    // Replaces the fixture's handler and restarts "tap" twice from inside the completion, so three
    // passes are played in all.
    skeleton.onComplete = [&](const std::string& animation) {
        journal.push_back(Frame() + ":complete:" + animation);
        if (replays < 2) {
            ++replays;
            skeleton.SetAnimation(0, "tap", false);
        }
    };
    skeleton.SetAnimation(0, "tap", false);
    // The third pass ends at frame 45. The 15 frames left over are just enough for an unwanted
    // fourth pass to complete and be noticed.
    test.Step(60);
    EXPECT_THAT(journal, ElementsAre("15:complete:tap", "30:complete:tap", "45:complete:tap"));
    // Each SetAnimation makes a new entry with its own count, so the last one has counted only its
    // own pass.
    EXPECT_EQ(skeleton.GetCurrent(0).loopCount(), 1);
}

TEST_F(SkeletonTest, EventsFireAtTheirKeyedTimesBeforeTheCompletion) {
    skeleton.SetAnimation(0, "open", true);
    // The event at time 0 is reported by the first step, as frame 1, not by SetAnimation itself.
    // Half a second is frame 30 and the end is frame 60; the extra step shows that "start" is not
    // repeated at frame 61.
    test.Step(61);
    // The next pass begins right after the completion, so its event at 0 fires in the same frame.
    EXPECT_THAT(journal, ElementsAre("1:event:open:start", "30:event:open:particle", "60:event:open:end",
                                     "60:complete:open", "60:event:open:start"));
}

TEST_F(SkeletonTest, UnknownNamesLogAndChangeNothing) {
    skeleton.SetAnimation(0, "idle", true);
    skeleton.SetSkin("big");
    const struct {
        const char* what;
        std::function<void()> call;
    } calls[] = {
        {"animation \"nope\"", [&] { EXPECT_FALSE(skeleton.SetAnimation(0, "nope", true)); }},
        {"animation \"nope\"", [&] { EXPECT_FALSE(skeleton.AddAnimation(0, "nope", true, 0.0f)); }},
        {"animation \"nope\"", [&] { EXPECT_EQ(skeleton.AnimationDuration("nope"), 0.0f); }},
        {"no track 2", [&] { EXPECT_FALSE(skeleton.SetAnimation(2, "tap", false)); }},
        {"skin \"huge\"", [&] { skeleton.SetSkin("huge"); }},
    };
    for (const auto& c : calls) {
        SCOPED_TRACE(c.what);
        // A capture for each call, so that a line logged by an earlier call cannot satisfy this
        // one.
        LogCapture log;
        c.call();
        EXPECT_TRUE(log.Contains(c.what));
        // The refused call must leave the playing animation and the chosen skin as they were.
        EXPECT_EQ(Current(), "idle");
        EXPECT_EQ(skeleton.skin(), "big");
    }
    EXPECT_EQ(skeleton.AnimationDuration("open"), 1.0f);

    // A component that was never given a rig refuses to play and logs the reason.
    auto& blank = world.CreateObject("blank").AddComponent<SkeletonAnimation>();
    LogCapture log;
    EXPECT_FALSE(blank.SetAnimation(0, "idle", true));
    EXPECT_TRUE(log.Contains("before Initialize"));
}

TEST_F(SkeletonTest, AnInactiveOrDisabledSkeletonDoesNotAdvance) {
    skeleton.SetAnimation(0, "idle", true);
    test.Step(10);
    object.SetActive(false);
    test.Step(60);
    // Disabled before the object is made active again, so the skeleton is not left both active and
    // enabled before the next steps. Each of the two switches must stop it alone.
    skeleton.SetEnabled(false);
    object.SetActive(true);
    test.Step(60);
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_NEAR(skeleton.GetCurrent(0).animationTime(), 10.0f / 60.0f, 1e-5f);
    skeleton.SetEnabled(true);
    test.Step(20);
    // The world is at frame 10 + 60 + 60 + 20 = 150, but only 30 of those frames moved the
    // skeleton, exactly one "idle" pass.
    EXPECT_THAT(journal, ElementsAre("150:complete:idle"));  // 10 + 20 frames of its own time
}

// Run under AddressSanitizer: a handler that removes the skeleton must leave nothing dangling.
TEST_F(SkeletonTest, DestroyingInsideACallbackIsSafeAndStopsTheSkeleton) {
    struct Case {
        const char* name;
        bool inEvent;
        // Receives the fixture and the skeleton as arguments, so the table needs no captures and
        // can be written before the objects of a case exist.
        std::function<void(SkeletonTest&, SkeletonAnimation&)> destroy;
    };
    const Case cases[] = {
        {"Destroy(object)", false, [](SkeletonTest& t, SkeletonAnimation& s) { t.world.Destroy(s.gameObject()); }},
        {"DestroyImmediate(object)", false,
         [](SkeletonTest& t, SkeletonAnimation& s) { t.world.DestroyImmediate(s.gameObject()); }},
        {"DestroyImmediate(component)", false, [](SkeletonTest& t, SkeletonAnimation& s) { t.world.DestroyImmediate(s); }},
        {"in an event", true, [](SkeletonTest& t, SkeletonAnimation& s) { t.world.DestroyImmediate(s.gameObject()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        GameObject& first = world.CreateObject("first");
        GameObject& second = world.CreateObject("second");
        SkeletonAnimation& a = MakeSkeleton(first, "a");
        SkeletonAnimation& b = MakeSkeleton(second, "b");
        // These do not keep the skeletons alive; they turn false once the components are gone,
        // which the end of the loop checks.
        const Ref<SkeletonAnimation> refA(a), refB(b);
        // a's handler destroys a and b: b is later in the list and must be skipped, not stepped.
        auto destroyBoth = [&, destroy = c.destroy] {
            destroy(*this, a);
            // b is removed at once in every case, even where a's own removal goes through Destroy,
            // so it vanishes while a's callback is still running.
            world.DestroyImmediate(b.gameObject());
        };
        if (c.inEvent) {
            // Only the callback under test stays installed, so a's other handler from MakeSkeleton
            // adds no lines.
            a.onComplete = nullptr;
            a.onEvent = [&, destroyBoth](const std::string&, const std::string& event) {
                journal.push_back("a:event:" + event);
                destroyBoth();
            };
        } else {
            a.onEvent = nullptr;
            a.onComplete = [&, destroyBoth](const std::string& animation) {
                journal.push_back("a:complete:" + animation);
                destroyBoth();
            };
        }
        // Both tracks would fire the same callback again if a kept stepping after its removal.
        const char* played = c.inEvent ? "open" : "tap";
        // "tap" completes at frame 15 and the first event of "open" comes at frame 1. b would
        // complete at frame 15 and write a line of its own if it were still stepped.
        a.SetAnimation(0, played, false);
        a.SetAnimation(1, played, false);
        b.SetAnimation(0, "tap", false);
        // Outlasts even the 60 frames of "open", so any later callback would reach the journal.
        test.Step(70);
        // Exactly one line: neither a's second track nor b reported anything.
        EXPECT_THAT(journal, ElementsAre(c.inEvent ? "a:event:start" : "a:complete:tap"));
        EXPECT_FALSE(refA);
        EXPECT_FALSE(refB);
    }
    // The test's own skeleton, made first, kept running through all of it.
    EXPECT_TRUE(skeleton.IsAlive());
}

TEST_F(SkeletonTest, TheDrawingFunctionGetsThePose) {
    RigData drawn = TestRig();
    drawn.name = "DrawnRig";
    std::vector<RigPose> poses;
    std::vector<std::string> animations;
    drawn.draw = [&](const RigPose& pose, DrawList&) {
        // Pose and animation name are copied during the call, and the name goes into a string of
        // its own, so the check below does not depend on what the pose refers to after Draw
        // returns.
        poses.push_back(pose);
        animations.emplace_back(pose.tracks[0].animation);
    };
    // Initialize is called a second time here, to move the fixture's skeleton to the rig with the
    // drawing function.
    skeleton.Initialize(Rigs::Register(std::move(drawn)));
    object.transform().SetLocalPosition({2.0f, 3.0f});
    skeleton.SetMirror(true);
    skeleton.SetAlpha(0.25f);
    skeleton.SetAnimation(0, "idle", true);
    test.Step(15);
    DrawList list;
    skeleton.Draw(list);

    // Exactly one pose: the 15 steps did not call the drawing function, only the direct Draw did.
    ASSERT_EQ(poses.size(), 1u);
    const RigPose& pose = poses[0];
    EXPECT_EQ(animations[0], "idle");
    // 15 of the 30 frames of "idle" have passed.
    EXPECT_NEAR(pose.tracks[0].progress, 0.5f, 1e-4f);
    EXPECT_FALSE(pose.tracks[1].active);
    // No skin was set, so the rig's first one is used.
    EXPECT_EQ(pose.skin, "small");
    EXPECT_EQ(pose.tint.a, 0.25f);
    // Mirroring turns (1, 1) into (-1, 1), and the object's position (2, 3) is added afterwards:
    // (1, 4).
    EXPECT_EQ(pose.ToWorld({1.0f, 1.0f}), Vector2(1.0f, 4.0f));  // mirrored about the object's origin
}

TEST(RigsTest, HandlesCompareByIdentityAndUnknownNamesLog) {
    RigData one;
    one.name = "IdentityTestRig";
    const RigHandle registered = Rigs::Register(one);
    EXPECT_TRUE(Rigs::Find("IdentityTestRig") == registered);
    EXPECT_TRUE(Rigs::Find("IdentityTestRig") == Rigs::Find("IdentityTestRig"));
    // Registering a name again makes a new handle, and Find returns the newest from then on.
    // SkeletonTest relies on repeated registration, since every test registers "TestRig" anew.
    const RigHandle again = Rigs::Register(one);
    EXPECT_FALSE(again == registered);
    EXPECT_TRUE(Rigs::Find("IdentityTestRig") == again);

    LogCapture log;
    // An unknown name gives a null handle and a log line with the name in it.
    EXPECT_EQ(Rigs::Find("Dragon"), nullptr);
    EXPECT_TRUE(log.Contains("Dragon"));
}

}  // namespace
