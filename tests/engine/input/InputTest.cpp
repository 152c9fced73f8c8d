/*
 * Feeds keys, pointers, wheel and text into a world's Input by hand, steps frames and checks what
 * game code would then read. What is fed waits for the next step; key edges, pointer changes,
 * scroll and typed text then last for that one frame, while a held key stays held until its
 * release is processed. The tests therefore follow the order feed, step, read. Key names and the
 * screen size are checked without stepping.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/log/Log.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Input;
using engine::Key;
using engine::PointerChange;
using engine::PointerPhase;
using testing_support::TestWorld;

// What one key reports in one frame: down and up are edges, held is the state.
struct KeyFrame {
    bool down, held, up;
};

KeyFrame Read(const Input& input, Key key) { return {input.GetKeyDown(key), input.GetKey(key), input.GetKeyUp(key)}; }

// All checks fail on the same lines in here, so the text in when tells which moment of the test
// went wrong.
void ExpectFrame(const Input& input, Key key, KeyFrame expected, const char* when) {
    const KeyFrame seen = Read(input, key);
    EXPECT_EQ(seen.down, expected.down) << when;
    EXPECT_EQ(seen.held, expected.held) << when;
    EXPECT_EQ(seen.up, expected.up) << when;
}

TEST(InputTest, KeyEdgesLastOneFrameAndWaitForTheNextPlatformPhase) {
    TestWorld test;
    Input& input = test.world().GetSystem<Input>();

    input.KeyDown(Key::Escape);
    ExpectFrame(input, Key::Escape, {false, false, false}, "fed, before the frame");
    test.Step();
    ExpectFrame(input, Key::Escape, {true, true, false}, "frame of the press");
    test.Step();
    ExpectFrame(input, Key::Escape, {false, true, false}, "held");
    input.KeyDown(Key::Escape);  // a repeat while held is no new press
    test.Step();
    ExpectFrame(input, Key::Escape, {false, true, false}, "repeat");
    input.KeyUp(Key::Escape);
    test.Step();
    ExpectFrame(input, Key::Escape, {false, false, true}, "frame of the release");
    test.Step();
    ExpectFrame(input, Key::Escape, {false, false, false}, "after");

    input.KeyDown(Key::R);
    // Press and release fall between two steps. Both edges show in the same frame with held false,
    // so a quick tap is not lost.
    input.KeyUp(Key::R);
    test.Step();
    ExpectFrame(input, Key::R, {true, false, true}, "tapped between two frames");
    ExpectFrame(input, Key::W, {false, false, false}, "another key");
}

TEST(InputTest, GameCodeSeesTheEdgeInUpdate) {
    TestWorld test;
    Input& input = test.world().GetSystem<Input>();
    int backPresses = 0;
    // Reads the key where game code does, in Update and through Input::Current(), and counts the
    // frames that show the edge.
    struct BackReader : engine::Component {
        int* presses = nullptr;
        void Update() override {
            if (Input::Current().GetKeyDown(Key::Escape)) ++*presses;
        }
    };
    // The pointer must be set before the first step, because Update writes through it without a
    // check.
    test.world().CreateObject("Reader").AddComponent<BackReader>().presses = &backPresses;
    test.Step();
    input.KeyDown(Key::Escape);
    test.Step(3);
    // A release and a new press between two frames count as a second press, though the key is held
    // in the frames on both sides. With one count for the three frames before, the total is 2.
    input.KeyUp(Key::Escape);
    input.KeyDown(Key::Escape);
    test.Step(2);
    EXPECT_EQ(backPresses, 2);
}

TEST(InputTest, WheelAndTextAddUpWithinAFrameAndResetAfterIt) {
    TestWorld test;
    Input& input = test.world().GetSystem<Input>();
    input.Scroll(1.0f);
    // The single-number form scrolls along y only, so the sum is x 0.5 and y 1 + 2 = 3.
    input.Scroll({0.5f, 2.0f});
    input.TypeText("1");
    input.TypeText("2a");
    test.Step();
    EXPECT_EQ(input.mouseScrollDelta(), (engine::Vector2{0.5f, 3.0f}));
    EXPECT_EQ(input.typedText(), "12a");
    test.Step();
    EXPECT_EQ(input.mouseScrollDelta(), (engine::Vector2{}));
    EXPECT_EQ(input.typedText(), "");
}

// Keeps only phase and pointer id, so a test can compare a whole frame's changes, order included,
// in one check. Positions are left out.
std::vector<std::pair<PointerPhase, int>> Phases(const Input& input) {
    std::vector<std::pair<PointerPhase, int>> out;
    for (const PointerChange& change : input.pointerChanges()) out.emplace_back(change.phase, change.pointerId);
    return out;
}

TEST(InputTest, PointerChangesKeepFeedOrderAndAReleaseAtANewPlaceMovesFirst) {
    TestWorld test;
    Input& input = test.world().GetSystem<Input>();
    input.PointerMove(0, 5, 5);  // hovering: nothing to process, but it is where the pointer is
    input.PointerDown(0, 10, 20);
    input.PointerMove(0, 10, 20);  // no change of place: dropped
    // The pointer was last at (10, 20), so the release at (30, 20) is reported as a move followed
    // by the up.
    input.PointerUp(0, 30, 20);
    test.Step();
    using P = PointerPhase;
    EXPECT_EQ(Phases(input), (std::vector<std::pair<P, int>>{{P::Down, 0}, {P::Move, 0}, {P::Up, 0}}));
    EXPECT_EQ(input.pointerPosition(), (engine::Vector2{30, 20}));
    EXPECT_FALSE(input.AnyPointerHeld());
    test.Step();
    EXPECT_TRUE(input.pointerChanges().empty());
}

TEST(InputTest, MultiTouchOffProcessesOnlyTheFirstPointerUntilAllAreUp) {
    using P = PointerPhase;
    using Changes = std::vector<std::pair<P, int>>;
    // Both settings get the same feed, so the expected lists differ only through the switch.
    for (bool multiTouch : {false, true}) {
        SCOPED_TRACE(multiTouch ? "multi-touch on" : "multi-touch off");
        TestWorld test;
        Input& input = test.world().GetSystem<Input>();
        input.SetMultiTouchEnabled(multiTouch);
        input.PointerDown(1, 10, 10);
        input.PointerDown(2, 50, 50);
        input.PointerMove(2, 60, 60);
        test.Step();
        // With multi-touch off, neither the press nor the move of pointer 2 is reported while
        // pointer 1 is down.
        EXPECT_EQ(Phases(input), (multiTouch ? Changes{{P::Down, 1}, {P::Down, 2}, {P::Move, 2}} : Changes{{P::Down, 1}}));

        input.PointerUp(1, 10, 10);
        // Pointer 1 is up by now, but the ignored pointer 2 still blocks a new first pointer, so
        // the press of 3 is dropped too.
        input.PointerDown(3, 70, 70);  // pointer 2 is still down
        test.Step();
        EXPECT_EQ(Phases(input), (multiTouch ? Changes{{P::Up, 1}, {P::Down, 3}} : Changes{{P::Up, 1}}));

        // The releases of 2 and 3 are not reported with multi-touch off, yet they are tracked:
        // once both are up, pointer 4 is accepted within the same frame.
        input.PointerUp(2, 60, 60);
        input.PointerUp(3, 70, 70);
        input.PointerDown(4, 80, 80);  // every pointer is up again
        test.Step();
        EXPECT_EQ(Phases(input), (multiTouch ? Changes{{P::Up, 2}, {P::Up, 3}, {P::Down, 4}} : Changes{{P::Down, 4}}));
    }
}

TEST(InputTest, KeyNamesRoundTripAndPlatformSpellingsAreAccepted) {
    // Runs up to Key::Count, so a key added before it is checked without a change here. The value
    // 0 is skipped.
    for (int i = 1; i < static_cast<int>(Key::Count); ++i) {
        const auto key = static_cast<Key>(i);
        EXPECT_EQ(engine::KeyFromName(engine::KeyName(key)), key) << engine::KeyName(key);
    }
    EXPECT_EQ(engine::KeyFromName("escape"), Key::Escape);
    // Keypad keys share the value of their main-keyboard twins, so these spellings do not come
    // back out of KeyName unchanged.
    EXPECT_EQ(engine::KeyFromName("Keypad Enter"), Key::Return);
    EXPECT_EQ(engine::KeyFromName("Keypad 7"), Key::Alpha7);
    EXPECT_EQ(engine::KeyFromName("w"), Key::W);
    EXPECT_EQ(engine::KeyFromName("Volume Up"), Key::Unknown);
}

TEST(InputTest, ScreenSizeRejectsNonsense) {
    TestWorld test;
    Input& input = test.world().GetSystem<Input>();
    engine::LogCapture log;
    // A valid size goes first, so the refused call has something to leave alone. The heights are
    // equal, so it is the width that shows the old size was kept.
    input.SetScreenSize(720, 1280);
    input.SetScreenSize(0, 1280);
    EXPECT_EQ(input.screenWidth(), 720);
    EXPECT_EQ(input.screenHeight(), 1280);
    EXPECT_TRUE(log.Contains("screen size"));
}

}  // namespace
