// The rules of Tweens.h, one test per rule, with a table where a rule has several cases.

#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "tests/support/Journal.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using testing::ElementsAre;
using testing_support::Journal;
using testing_support::Probe;
using testing_support::TestWorld;

namespace {

// A component, so that it can serve as the target of a tween and be destroyed with or without its
// object.
struct Holder : Component {
    float value = 0.0f;
};

// A world stepped past frame 1, with one object holding a float the tweens drive.
struct TweenTest : testing::Test {
    Journal journal;  // outlives the world
    TestWorld test;
    World& world = test.world();
    GameObject& object = world.CreateObject("target");
    Holder& holder = object.AddComponent<Holder>();

    void SetUp() override { test.Step(); }

    uint64_t Frame() const { return world.time().FrameCount(); }

    // A linear tween of holder.value, so values are easy to predict.
    TweenHandle ValueTo(float end, float seconds, Holder* on = nullptr) {
        // The lambdas capture this reference by reference, which binds them to the holder itself
        // and not to the local name, so they stay valid after the return for as long as the holder
        // lives.
        Holder& h = on != nullptr ? *on : holder;
        return Tweens::To<float>(
                   h, [&h] { return h.value; }, [&h](float v) { h.value = v; }, end, seconds)
            .SetEase(Ease::Linear);
    }
};

TEST_F(TweenTest, TweensAdvanceInTheTweensPhaseInCreationOrderAlsoOnInactiveTargets) {
    GameObject& second = world.CreateObject("second");
    Holder& late = second.AddComponent<Holder>();
    Probe& probe = world.CreateObject("probe").AddComponent<Probe>(journal, "probe");
    // The entries the probe writes while starting are cleared below, so the journal holds exactly
    // one frame.
    test.Step();  // the probe starts
    journal.clear();

    object.SetActive(false);
    ValueTo(1.0f, 1.0f, &late).OnUpdate([&] { journal.push_back("second"); });
    ValueTo(1.0f, 1.0f).OnUpdate([&] { journal.push_back("first"); });  // made later: runs later
    probe.onUpdate = [&] { journal.push_back("update"); };
    test.Step();

    // The tweens run between Update and LateUpdate. Creation order decides among them, not the
    // order in which their objects were made.
    EXPECT_THAT(journal, ElementsAre("probe.Update", "update", "second", "first", "probe.LateUpdate"));
    EXPECT_GT(holder.value, 0.0f) << "an inactive target's tween runs";
}

TEST_F(TweenTest, ATweenCompletesInTheFrameItsElapsedTimeReachesItsLength) {
    struct Case {
        const char* name;
        float seconds;
        float delay;
        int loops;
        // At 60 frames a second a delay of 0.25 s plus 0.5 s is 45 frames, and three loops of 0.1
        // s are 18. For 0.2 s, twelve added steps of 1/60 may fall a hair short of the length, and
        // a bare comparison would then need a thirteenth.
        uint64_t framesAfterCreation;
    };
    const Case cases[] = {
        {"0.5 s at 60 fps", 0.5f, 0.0f, 1, 30},
        {"duration 0: the first advance", 0.0f, 0.0f, 1, 1},
        {"a delay counts", 0.5f, 0.25f, 1, 45},
        {"three loops of 0.1 s", 0.1f, 0.0f, 3, 18},
        {"0.2 s sums to 12 frames, not 13", 0.2f, 0.0f, 1, 12},
    };
    for (const Case& c : cases) {
        const uint64_t made = Frame();
        // Stays 0 if the completion never runs, which fails the comparison below.
        uint64_t completedIn = 0;
        ValueTo(1.0f, c.seconds).SetDelay(c.delay).SetLoops(c.loops).OnComplete([&] { completedIn = Frame(); });
        // 60 frames outlast the longest case of 45, so no tween is left to write to this pass's
        // locals through its references.
        test.Step(60);
        EXPECT_EQ(completedIn, made + c.framesAfterCreation) << c.name;
    }
}

TEST_F(TweenTest, ATweenMadeDuringAnUpdateFirstAdvancesInTheNextFrame) {
    Probe& probe = world.CreateObject("probe").AddComponent<Probe>(journal, "probe");
    test.Step();
    uint64_t made = 0;
    uint64_t completedIn = 0;
    probe.onUpdate = [&] {
        // The hook runs in every Update, but only the first call may make a tween.
        if (made != 0) return;
        made = Frame();
        ValueTo(1.0f, 0.5f).OnComplete([&] { completedIn = Frame(); });
    };
    test.Step();
    // Update comes before the tween phase of the same frame, so a tween advanced at once would
    // already have moved the value.
    EXPECT_EQ(holder.value, 0.0f) << "not advanced in its creation frame";
    test.Step(40);
    // The same 30 frames as for a tween made between two frames.
    EXPECT_EQ(completedIn, made + 30);
}

TEST_F(TweenTest, ATweenReadsItsStartValueWhenItStartsAndARelativeEndIsThatStartPlusTheOffset) {
    struct Case {
        const char* name;
        float delay;
        bool relative;
        // From 2 to 10 is 8 over 60 frames, so the first frame adds 8/60; relative, the way is 10
        // long and ends at 12. After a delay the start is read as 5, which gives the ends 10 and
        // 15.
        float expectedFirst;  // holder.value is 2 at creation and 5 from frame 10 on
        float expectedEnd;
    };
    const Case cases[] = {
        {"at creation: one frame along", 0.0f, false, 2.0f + 8.0f / 60.0f, 10.0f},
        {"at creation, relative", 0.0f, true, 2.0f + 10.0f / 60.0f, 12.0f},
        {"when the delay ends: the start value itself", 0.5f, false, 5.0f, 10.0f},
        {"when the delay ends, relative", 0.5f, true, 5.0f, 15.0f},
    };
    for (const Case& c : cases) {
        holder.value = 2.0f;
        float first = 0.0f;
        bool sawFirst = false;
        ValueTo(10.0f, 1.0f).SetDelay(c.delay).SetRelative(c.relative).OnUpdate([&] {
            // Only the first call counts. An update call during the delay would record 2 here and
            // fail the delayed cases.
            if (!sawFirst) first = holder.value;
            sawFirst = true;
        });
        // Nine frames are well inside the delay of 30, so the change to 5 comes after creation but
        // before the start is read.
        test.Step(9);
        if (c.delay > 0.0f) holder.value = 5.0f;  // moved while the tween waits
        test.Step(120);
        EXPECT_NEAR(first, c.expectedFirst, 1e-4f) << c.name;
        EXPECT_EQ(holder.value, c.expectedEnd) << c.name;
    }
}

TEST_F(TweenTest, TwoTweensOnOnePropertyBothRunAndTheLaterMadeOneWins) {
    const TweenHandle slow = ValueTo(10.0f, 1.0f);   // 0 → 10 over 60 frames
    const TweenHandle fast = ValueTo(-10.0f, 0.5f);  // 0 → -10 over 30 frames
    test.Step(15);
    // The slow tween writes 2.5 in this frame, then the fast one overwrites it with -5.
    EXPECT_NEAR(holder.value, -5.0f, 1e-4f);
    test.Step(15);
    EXPECT_EQ(holder.value, -10.0f);
    EXPECT_FALSE(fast.IsActive());
    EXPECT_TRUE(slow.IsActive()) << "never killed by the other tween";
    test.Step();
    // With the fast tween gone, the slow one shows again at its own frame 31 as if it had never
    // been covered: 10 · 31/60, about 5.17.
    EXPECT_NEAR(holder.value, 10.0f * 31.0f / 60.0f, 1e-4f);
}

TEST_F(TweenTest, KillStopsAtOnceLeavesTheValueAndRunsNoCompletion) {
    struct Case {
        const char* name;
        // Gets the fixture as well as the handle, because the ways that go by target need its
        // holder or object.
        std::function<void(TweenTest&, const TweenHandle&)> kill;
    };
    const Case cases[] = {
        {"by handle", [](TweenTest&, const TweenHandle& t) { t.Kill(); }},
        {"through Tweens::Kill", [](TweenTest&, const TweenHandle& t) { Tweens::Kill(t); }},
        {"by target component", [](TweenTest& f, const TweenHandle&) { Tweens::KillTarget(f.holder); }},
        {"by target object", [](TweenTest& f, const TweenHandle&) { Tweens::KillTarget(f.object); }},
        {"by id", [](TweenTest&, const TweenHandle&) { Tweens::KillId("RateButtonTweenID"); }},
    };
    for (const Case& c : cases) {
        holder.value = 0.0f;
        int completions = 0;
        const TweenHandle tween = ValueTo(6.0f, 1.0f).SetId("RateButtonTweenID").OnComplete([&] { ++completions; });
        test.Step(30);
        c.kill(*this, tween);
        EXPECT_FALSE(tween.IsActive()) << c.name;
        // 30 of 60 frames on the way from 0 to 6.
        EXPECT_NEAR(holder.value, 3.0f, 1e-4f) << c.name;
        // Runs past the planned end, so a tween that was still alive would reach 6 and complete.
        test.Step(60);
        EXPECT_NEAR(holder.value, 3.0f, 1e-4f) << c.name;
        EXPECT_EQ(completions, 0) << c.name;
    }
}

TEST_F(TweenTest, ATweenCanKillItselfFromItsOwnUpdate) {
    int updates = 0;
    // Declared before the tween is made, because the callback captures the variable and reads it
    // only when it runs.
    TweenHandle self;
    self = ValueTo(1.0f, 1.0f).OnUpdate([&] {
        if (++updates == 3) self.Kill();
    });
    test.Step(10);
    // The kill takes effect at once: in the seven frames left no fourth update comes.
    EXPECT_EQ(updates, 3);
    EXPECT_FALSE(self.IsActive());
}

TEST_F(TweenTest, CompleteJumpsToTheFinalLoopsEndAndRunsTheCompletionOnce) {
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        int framesFirst;
        // The result is where the final loop ends. Two yoyo loops finish back at 0 and three at 8,
        // even when the call comes in the backward second loop at frame 70. Endless loops have no
        // final one, so the current loop decides.
        float expected;  // start 0, end 8
    };
    const Case cases[] = {
        {"once", 1, LoopType::Restart, 10, 8.0f},
        {"restart loops end at the end", 3, LoopType::Restart, 10, 8.0f},
        {"an even count of yoyo loops ends at the start", 2, LoopType::Yoyo, 10, 0.0f},
        {"an odd count of yoyo loops ends at the end", 3, LoopType::Yoyo, 70, 8.0f},
        {"endless: the current loop, here a backward one", -1, LoopType::Yoyo, 70, 0.0f},
        {"before it ever ran", 1, LoopType::Restart, 0, 8.0f},
    };
    for (const Case& c : cases) {
        holder.value = 0.0f;
        int completions = 0;
        // Starts as true, so that false proves the completion ran and saw an ended tween.
        bool activeInCompletion = true;
        TweenHandle tween;
        tween = ValueTo(8.0f, 1.0f).SetLoops(c.loops, c.type).OnComplete([&] {
            ++completions;
            activeInCompletion = tween.IsActive();
        });
        test.Step(c.framesFirst);
        tween.Complete();
        EXPECT_EQ(holder.value, c.expected) << c.name;
        EXPECT_EQ(completions, 1) << c.name;
        EXPECT_FALSE(activeInCompletion) << c.name;
        // On an ended tween both calls must do nothing, or the completion would be counted twice.
        tween.Complete();
        Tweens::Kill(tween, true);
        // 200 frames exceed the three loops of 60, so a tween left running would show up.
        test.Step(200);
        EXPECT_EQ(completions, 1) << c.name;
        EXPECT_EQ(holder.value, c.expected) << c.name;
    }
}

TEST_F(TweenTest, KillWithCompleteCompletesByTargetAndById) {
    int completions = 0;
    ValueTo(4.0f, 1.0f).OnComplete([&] { ++completions; });
    test.Step(5);
    Tweens::KillTarget(holder, true);
    EXPECT_EQ(holder.value, 4.0f);
    ValueTo(7.0f, 1.0f).SetId("pulse").OnComplete([&] { ++completions; });
    // No frame has run since this tween was made, so completing must work before its first
    // advance.
    Tweens::KillId("pulse", true);
    EXPECT_EQ(holder.value, 7.0f);
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedEndsSilently) {
    struct Case {
        const char* name;
        bool immediate;
        bool wholeObject;
    };
    const Case cases[] = {
        {"object destroyed", false, true},
        {"object destroyed at once", true, true},
        {"component destroyed", false, false},
        {"component destroyed at once", true, false},
    };
    for (const Case& c : cases) {
        GameObject& doomed = world.CreateObject(c.name);
        Holder& target = doomed.AddComponent<Holder>();
        // Both callbacks hold a copy of this pointer, so its use count tells later whether they
        // were released.
        auto captured = std::make_shared<int>(0);
        int calls = 0;
        const TweenHandle tween = ValueTo(1.0f, 0.5f, &target)
                                      .OnUpdate([&calls, captured] { ++calls; })
                                      .OnComplete([&calls, captured] { ++calls; });
        test.Step(10);
        // The updates of the first ten frames are legitimate; from here on the count must stand
        // still.
        const int callsBefore = calls;
        if (c.wholeObject) {
            c.immediate ? world.DestroyImmediate(doomed) : world.Destroy(doomed);
        } else {
            c.immediate ? world.DestroyImmediate(target) : world.Destroy(target);
        }
        // Half the cases ask the handle at once; the others leave the frame to find the dead target.
        if (c.immediate) {
            EXPECT_FALSE(tween.IsActive()) << c.name << ": inactive at once";
        }
        // Only 20 frames of the tween were left, so a completion would have fallen due in this
        // stretch.
        test.Step(60);  // under AddressSanitizer a write to the freed target would fail here
        EXPECT_FALSE(tween.IsActive()) << c.name;
        EXPECT_EQ(calls, callsBefore) << c.name;
        EXPECT_EQ(captured.use_count(), 1) << c.name << ": callbacks dropped";
    }
}

TEST_F(TweenTest, ACompletionSetsTheExactEndRunsAfterTheLastUpdateAndSeesItsTweenEnded) {
    TweenHandle tween;
    // OutBack passes the end and comes back, so landing on exactly 1 needs a final value set
    // outright. At 0.7 s the end falls about frame 42.
    tween = Tweens::To<float>(
                holder, [this] { return holder.value; }, [this](float v) { holder.value = v; }, 1.0f, 0.7f)
                .SetEase(Ease::OutBack)
                .OnUpdate([&] { journal.push_back("update " + std::to_string(holder.value)); })
                .OnComplete([&] {
                    journal.push_back(std::string("complete ") + (tween.IsActive() ? "active " : "ended ") +
                                      std::to_string(holder.value));
                });
    test.Step(60);
    ASSERT_GE(journal.size(), 2u);
    // The last update must already see the exact end value, and the completion comes after it.
    EXPECT_EQ(journal[journal.size() - 2], "update 1.000000");
    EXPECT_EQ(journal.back(), "complete ended 1.000000");
}

TEST_F(TweenTest, ACompletionMayMakeTweensAndKillTweensItsOwnIncluded) {
    GameObject& other = world.CreateObject("other");
    Holder& otherHolder = other.AddComponent<Holder>();
    const TweenHandle victim = ValueTo(100.0f, 2.0f, &otherHolder);
    TweenHandle first;
    TweenHandle next;
    uint64_t nextMadeIn = 0;
    first = ValueTo(5.0f, 0.5f).OnComplete([&] {
        // This tween has already ended when its completion runs, so the kill must not disturb the
        // callback in progress.
        first.Kill();
        victim.Kill();
        nextMadeIn = Frame();
        next = ValueTo(1.0f, 0.5f).SetRelative();  // reads 5 now, ends at 6
    });
    test.Step(30);
    EXPECT_TRUE(next.IsActive());
    EXPECT_FALSE(victim.IsActive());
    EXPECT_EQ(holder.value, 5.0f) << "the new tween first advances next frame";
    // The victim was made first and would run for 120 frames; killed at frame 30, it must keep
    // this value.
    const float victimValue = otherHolder.value;
    test.Step(30);
    EXPECT_EQ(holder.value, 6.0f);
    EXPECT_EQ(otherHolder.value, victimValue);
    EXPECT_FALSE(next.IsActive());
    // The second tween also takes 30 frames, counted from the frame of the completion that made
    // it.
    EXPECT_EQ(nextMadeIn + 30, Frame());
}

TEST_F(TweenTest, TheDefaultEaseIsOutQuad) {
    // Made directly, since the fixture's helper would set a linear ease.
    Tweens::To(
        holder, [this] { return holder.value; }, [this](float v) { holder.value = v; }, 1.0f, 1.0f);
    test.Step(30);
    // Halfway, OutQuad gives 1 - 0.5² = 0.75, where a linear ease would give 0.5.
    EXPECT_NEAR(holder.value, 0.75f, 1e-4f);
}

TEST_F(TweenTest, LoopsRestartOrYoyo) {
    struct Case {
        const char* name;
        LoopType type;
        int frames;
        // A loop is 30 frames, so frame 40 is 10 frames into the second: 2 when it restarts, 6 - 2
        // = 4 when it runs back. Frame 70 is 10 frames into the third, forward again.
        float expected;  // 0 → 6 in 0.5 s loops, linear
    };
    const Case cases[] = {
        {"restart, second loop a third in", LoopType::Restart, 40, 2.0f},
        {"yoyo, second loop a third in runs back", LoopType::Yoyo, 40, 4.0f},
        {"yoyo, third loop a third in runs forward", LoopType::Yoyo, 70, 2.0f},
    };
    for (const Case& c : cases) {
        holder.value = 0.0f;
        const TweenHandle tween = ValueTo(6.0f, 0.5f).SetLoops(-1, c.type);
        test.Step(c.frames);
        EXPECT_NEAR(holder.value, c.expected, 1e-3f) << c.name;
        // Endless, so without the kill it would keep writing to the shared holder in the following
        // cases.
        tween.Kill();
    }
}

TEST_F(TweenTest, RealTimeTweensRunWhileTheTimeScaleIsZero) {
    GameObject& other = world.CreateObject("other");
    Holder& gameHeld = other.AddComponent<Holder>();
    int realCompletedIn = 0;
    const int start = static_cast<int>(Frame());
    ValueTo(1.0f, 0.25f).SetUpdate(UpdateMode::Real).OnComplete([&] { realCompletedIn = static_cast<int>(Frame()); });
    ValueTo(1.0f, 0.25f, &gameHeld);
    // Set before the first step, so the game-time tween gets no time at all and must still be at 0
    // after 30 frames.
    Time::SetTimeScale(0.0f);
    test.Step(30);
    // 0.25 s of real time is 15 frames, unaffected by the scale.
    EXPECT_EQ(realCompletedIn, start + 15);
    EXPECT_EQ(holder.value, 1.0f);
    EXPECT_EQ(gameHeld.value, 0.0f);
    Time::SetTimeScale(1.0f);
    // Back at normal scale the other tween needs its full 15 frames, since none passed for it
    // before.
    test.Step(15);
    EXPECT_EQ(gameHeld.value, 1.0f);
}

TEST_F(TweenTest, PauseAndPlayByHandleAndId) {
    const TweenHandle tween = ValueTo(6.0f, 1.0f).SetId("bar");
    test.Step(10);
    Tweens::PauseId("bar");
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    const float held = holder.value;
    test.Step(10);
    EXPECT_EQ(holder.value, held);
    Tweens::PlayId("bar");
    // The ten paused frames do not count: 10 + 50 make the full 60.
    test.Step(50);
    EXPECT_EQ(holder.value, 6.0f);

    // Paused before it ever ran, a tween reads its start value when it is played.
    holder.value = 1.0f;
    const TweenHandle later = ValueTo(2.0f, 0.5f).SetRelative();
    later.Pause();
    holder.value = 10.0f;
    test.Step(5);
    later.Play();
    test.Step(30);
    // Started from 10 and not from the 1 it was made at, which would have ended at 3.
    EXPECT_EQ(holder.value, 12.0f);
}

TEST_F(TweenTest, RotateTurnsTheShortestWayUnlessRelative) {
    Transform& transform = object.transform();
    transform.SetLocalRotation(350.0f);
    Tweens::RotateLocal(transform, 10.0f, 1.0f).SetEase(Ease::Linear);
    test.Step(30);
    // The short way from 350 to 10 is 20 degrees up, so halfway it is at 0 or 360, with cosine 1.
    // The long way would pass 180, with cosine -1.
    EXPECT_NEAR(std::cos(transform.localRotation() * 3.14159265f / 180.0f), 1.0f, 1e-4f) << "through 0, not 180";
    test.Step(30);
    EXPECT_NEAR(transform.localRotation(), 10.0f, 1e-3f);

    Tweens::RotateLocal(transform, 360.0f, 1.0f).SetRelative().SetEase(Ease::Linear);
    test.Step(30);
    // By the shortest way a turn of 360 would be no turn at all. Relative, it is taken in full: 10
    // + 180 halfway.
    EXPECT_NEAR(transform.localRotation(), 190.0f, 1e-2f) << "a relative 360 turns once";
}

TEST_F(TweenTest, HandlesStaySafeAfterTheTweenAndTheWorldAreGone) {
    TweenHandle old = ValueTo(1.0f, 0.1f);
    test.Step(10);
    const TweenHandle reuser = ValueTo(3.0f, 1.0f);  // may take the old tween's slot
    old.Kill(true);
    old.SetDelay(5.0f);
    // Were a handle to know only its slot, the kill above could complete this newer tween.
    EXPECT_TRUE(reuser.IsActive());
    EXPECT_FALSE(old.IsActive());

    TweenHandle outlives;
    {
        TestWorld other;
        Holder& h = other.world().CreateObject("h").AddComponent<Holder>();
        outlives = Tweens::To<float>(
            h, [&h] { return h.value; }, [&h](float v) { h.value = v; }, 1.0f, 1.0f);
        EXPECT_TRUE(outlives.IsActive());
    }
    // The block destroys the second world and the holder with it, so the handle must answer
    // without reaching into either, and so must the kill below.
    EXPECT_FALSE(outlives.IsActive());
    outlives.Kill(true);
}

TEST_F(TweenTest, BadInputIsLoggedAndMadeSafe) {
    LogCapture log;
    int completions = 0;
    const uint64_t made = Frame();
    uint64_t completedIn = 0;
    // The negative duration acts as 0 and the zero loops as one, so the tween completes on its
    // first advance.
    ValueTo(2.0f, -1.0f).SetLoops(0).OnComplete([&] { completedIn = Frame(); });
    ValueTo(1.0f, 0.1f).OnComplete([&] {
        ++completions;
        // The exception must be caught and logged, or it would leave the step and end the test.
        throw std::runtime_error("boom");
    });
    // Without a getter no start value can be read, so no tween is made and the handle is inactive.
    const TweenHandle none = Tweens::To<float>(holder, nullptr, [](float) {}, 1.0f, 1.0f);
    test.Step(10);
    EXPECT_EQ(completedIn, made + 1);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(none.IsActive());
    EXPECT_TRUE(log.Contains("duration"));
    EXPECT_TRUE(log.Contains("loops"));
    EXPECT_TRUE(log.Contains("boom"));
    EXPECT_TRUE(log.Contains("getter"));
}

}  // namespace
