// Sequences: timeline placement, loops, callbacks, completion and lifetimes (TweenHandle.h).

#include <cmath>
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
using testing_support::TestWorld;

namespace {

// The members are built in this order and destroyed in reverse: the references need the world, and
// the journal outlives it because callbacks in the world may write to it.
struct SequenceTest : testing::Test {
    Journal journal;
    TestWorld test;
    World& world = test.world();
    GameObject& object = world.CreateObject("target");
    Transform& transform = object.transform();

    void SetUp() override { test.Step(); }

    int Frame() const { return static_cast<int>(world.time().FrameCount()); }
    std::function<void()> Mark(const std::string& label) {
        // The label is copied into the callback, but the frame is read when it runs, so the entry
        // shows when it fired.
        return [this, label] { journal.push_back(label + "@" + std::to_string(Frame())); };
    }
    TweenHandle MoveX(float x, float seconds) {
        return Tweens::MoveLocal(transform, {x, 0.0f}, seconds).SetEase(Ease::Linear);
    }
};

// The pulse of a button: six yoyo loops of 0.2 s, then 2 s of rest, over and over.
TEST_F(SequenceTest, SixYoyoLoopsThenARestRepeatEndlessly) {
    Tweens::Sequence(transform)
        .Append(Tweens::Scale(transform, 1.2f, 0.2f).SetEase(Ease::Linear).SetLoops(6, LoopType::Yoyo))
        .AppendInterval(2.0f)
        .SetLoops(-1, LoopType::Restart);
    // A tween made now first advances in the next frame, so game time since this moment equals its
    // elapsed time.
    const double made = world.time().GameTime();
    // A separate model of the pulse. One round is 6 · 0.2 + 2 = 3.2 s. At 3.5 s the local time is
    // 0.3 s, which is loop 1, half done and falling: 1 + 0.2 · 0.5 = 1.1. Rounding at a turn does
    // no harm, since both neighbouring loops give the same scale there.
    const auto expectedScale = [](double t) {
        const double local = std::fmod(t, 3.2);
        if (local >= 1.2) return 1.0;
        const double loop = std::floor(local / 0.2);
        const double share = (local - loop * 0.2) / 0.2;
        return 1.0 + 0.2 * (std::fmod(loop, 2.0) == 0.0 ? share : 1.0 - share);
    };
    // 400 frames are about 6.67 s: two full rounds and the start of a third.
    for (int frame = 1; frame <= 400; ++frame) {
        test.Step();
        const double t = world.time().GameTime() - made;
        ASSERT_NEAR(transform.localScale().x, expectedScale(t), 1e-4) << "at " << t << " s";
    }
    // Chosen times: mid first rise, mid first fall, resting, then the same in the second round.
    struct Probe {
        double at;
        double scale;
    };
    // These probes test the model and not the engine, so that an error in the formula shows up
    // against values worked out by hand.
    for (const Probe p : {Probe{0.1, 1.1}, Probe{0.3, 1.1}, Probe{2.0, 1.0}, Probe{3.3, 1.1}, Probe{3.5, 1.1}}) {
        EXPECT_NEAR(expectedScale(p.at), p.scale, 1e-9);
    }
}

TEST_F(SequenceTest, AppendJoinInsertIntervalAndCallbacksRunAtTheirTimes) {
    // Made on its own first and placed into the sequence later, at 0.25 s.
    const TweenHandle inserted = Tweens::RotateLocal(transform, 90.0f, 0.25f).OnComplete(Mark("inserted"));
    const SequenceHandle sequence = Tweens::Sequence()
                                        .Append(MoveX(1.0f, 0.5f).OnComplete(Mark("a")))
                                        .Join(Tweens::Scale(transform, 2.0f, 0.25f).OnComplete(Mark("joined")))
                                        .AppendInterval(0.5f)
                                        .AppendCallback(Mark("callback"))
                                        .Insert(0.25f, inserted)
                                        .InsertCallback(0.1f, Mark("early"))
                                        .OnComplete(Mark("sequence"));
    // Only the two appended halves of 0.5 s count. The joined and inserted tweens end within them,
    // and callbacks have no length.
    EXPECT_DOUBLE_EQ(sequence.Duration(), 1.0);
    const int start = Frame();
    test.Step(70);
    const auto at = [start](const char* label, int frames) {
        return std::string(label) + "@" + std::to_string(start + frames);
    };
    // Times become frames at 60 a second: 0.1 s is frame 6, 0.25 s is 15. The order within a frame
    // is checked too: the callback at the very end runs before the sequence completes.
    EXPECT_THAT(journal, ElementsAre(at("early", 6), at("joined", 15), at("a", 30), at("inserted", 30),
                                     at("callback", 60), at("sequence", 60)));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, ATweenInASequenceReadsItsStartWhenThePlayheadReachesIt) {
    Tweens::Sequence().Append(MoveX(10.0f, 0.5f)).Append(MoveX(20.0f, 0.5f).SetRelative());
    test.Step(45);
    // Frame 45 is 0.75 s, halfway through the second tween. Had it read its start when it was
    // made, it would run from 0 and be at 10 here.
    EXPECT_NEAR(transform.localPosition().x, 20.0f, 1e-3f) << "the second tween started from 10, halfway to 30";
    test.Step(15);
    EXPECT_EQ(transform.localPosition().x, 30.0f);
}

TEST_F(SequenceTest, RestartLoopsReplayTheTimelineAndItsCallbacks) {
    int callbacks = 0;
    int completions = 0;
    Tweens::Sequence()
        .Append(MoveX(4.0f, 0.25f))
        .AppendCallback([&] { ++callbacks; })
        .SetLoops(3)
        .OnComplete([&] { ++completions; });
    test.Step(20);
    // A loop takes 15 frames, so frame 20 is 5 frames into the second. The move must begin at 0
    // again; starting from the 4 that the first loop left, it would stand still.
    EXPECT_NEAR(transform.localPosition().x, 4.0f * 5.0f / 15.0f, 1e-3f) << "second loop, from the same start";
    test.Step(40);
    // The callback belongs to the timeline and runs once per loop, whereas the completion waits
    // for the last one.
    EXPECT_EQ(callbacks, 3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(transform.localPosition().x, 4.0f);
}

TEST_F(SequenceTest, AYoyoSequencePlaysItsTimelineBackwards) {
    Tweens::Sequence().Append(MoveX(6.0f, 0.5f)).AppendInterval(0.5f).SetLoops(2, LoopType::Yoyo);
    test.Step(80);  // 1.333 s: backwards, the playhead at 0.667 s, inside the rest
    EXPECT_EQ(transform.localPosition().x, 6.0f);
    test.Step(20);  // playhead at 0.333 s
    // 100 frames are 1.667 s, so the playhead is at 2 - 1.667 = 0.333 s, two thirds along a move
    // of 6.
    EXPECT_NEAR(transform.localPosition().x, 4.0f, 1e-3f);
    test.Step(20);
    EXPECT_EQ(transform.localPosition().x, 0.0f);
}

TEST_F(SequenceTest, CompleteSetsEveryTweenToItsEndSkipsInnerCallbacksAndRunsTheCompletionOnce) {
    int inner = 0;
    int completions = 0;
    const SequenceHandle sequence = Tweens::Sequence()
                                        .Append(MoveX(3.0f, 0.5f).OnComplete([&] { ++inner; }))
                                        .AppendCallback([&] { ++inner; })
                                        .Append(Tweens::Scale(transform, 2.0f, 0.5f))
                                        .OnComplete([&] { ++completions; });
    test.Step(10);
    sequence.Complete();
    // After ten frames the move is a third done and the scale has not begun, yet both must land on
    // their ends.
    EXPECT_EQ(transform.localPosition().x, 3.0f);
    EXPECT_EQ(transform.localScale().x, 2.0f);
    EXPECT_EQ(inner, 0);
    EXPECT_EQ(completions, 1);
    // Long enough to pass the whole timeline of one second, so a sequence still alive would
    // complete again.
    test.Step(60);
    EXPECT_EQ(completions, 1);
}

TEST_F(SequenceTest, TargetsEndTheirSequenceOrOnlyTheirOwnTween) {
    GameObject& doomed = world.CreateObject("doomed");
    int completions = 0;
    // The inner tween's target dies: the rest plays on.
    Tweens::Sequence()
        .Append(Tweens::MoveLocal(doomed.transform(), {5.0f, 0.0f}, 0.5f))
        .Join(MoveX(2.0f, 0.5f))
        .OnComplete([&] { ++completions; });
    // The sequence's own target dies: it ends silently.
    const SequenceHandle owned =
        Tweens::Sequence(doomed).AppendInterval(1.0f).AppendCallback([&] { ++completions; }).OnComplete([&] {
            ++completions;
        });
    test.Step(10);
    world.Destroy(doomed);
    // The handle must report the end before another frame runs.
    EXPECT_FALSE(owned.IsActive());
    test.Step(60);
    EXPECT_EQ(transform.localPosition().x, 2.0f);
    // Only the first sequence completes. By now 70 frames have passed, more than the one second
    // after which the second would have raised the count twice.
    EXPECT_EQ(completions, 1);
}

TEST_F(SequenceTest, KillingATweenInsideLeavesItAndTheSequencePlaysOn) {
    const TweenHandle inner = MoveX(6.0f, 1.0f);
    const SequenceHandle sequence = Tweens::Sequence().Append(inner).Join(Tweens::Scale(transform, 3.0f, 1.0f));
    test.Step(30);
    inner.Kill();
    // Halfway, so x is about 3. The killed tween must leave it there while the joined scale goes
    // on.
    const float x = transform.localPosition().x;
    test.Step(40);
    EXPECT_EQ(transform.localPosition().x, x);
    EXPECT_EQ(transform.localScale().x, 3.0f);
    // The sequence still ends at its planned second, although one of its tweens is gone.
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, ASequenceCannotChangeAfterItStartsNorHoldAForeignOrNestedTween) {
    LogCapture log;
    const TweenHandle loose = MoveX(1.0f, 0.5f);
    const SequenceHandle sequence = Tweens::Sequence().AppendInterval(1.0f);
    // This must come before the refused append below: it is what makes the loose tween belong to
    // another sequence.
    const SequenceHandle other = Tweens::Sequence().Append(loose);
    sequence.Append(other);        // a sequence in a sequence
    sequence.Append(loose);        // already in `other`
    sequence.Append(TweenHandle());  // nothing
    // None of the three refused appends may stretch the timeline.
    EXPECT_DOUBLE_EQ(sequence.Duration(), 1.0);
    // The first advance starts the sequence; until then it may still be changed.
    test.Step();
    sequence.AppendInterval(1.0f);
    EXPECT_DOUBLE_EQ(sequence.Duration(), 1.0);
    EXPECT_TRUE(log.Contains("cannot hold a sequence"));
    EXPECT_TRUE(log.Contains("only a running tween"));
    EXPECT_TRUE(log.Contains("after it has started"));
}

}  // namespace
