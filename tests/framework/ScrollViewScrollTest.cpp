#include "framework/ScrollViewScroll.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestWorld.h"
#include "tests/support/UiDriver.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using testing_support::TestWorld;

RectTransform& RectOf(GameObject& object) { return static_cast<RectTransform&>(object.transform()); }

// A 600 × 800 viewport in the middle of the screen over a content `height` high whose top starts at
// the viewport's top; a button row sits across the viewport's middle. At the headless 1080 × 1920
// screen one canvas unit is one pixel.
struct ListScene {
    TestWorld test;
    GameObject& canvas = testing_support::MakeRootCanvas(test);
    GameObject& viewObject = testing_support::MakeRect(canvas, "Viewport", {0, 0}, {600, 800});
    GameObject* buttonObject = nullptr;
    ScrollViewScroll& scroll = viewObject.AddComponent<ScrollViewScroll>();
    RectTransform* content = nullptr;
    int clicks = 0;
    int changes = 0;

    explicit ListScene(float height = 5000) {
        GameObject& contentObject = testing_support::MakeRect(viewObject, "Content", {0, 0}, {600, height}, false);
        content = &RectOf(contentObject);
        content->SetAnchors({0.5f, 1}, {0.5f, 1});
        content->SetPivot({0.5f, 1});
        content->SetAnchoredPosition({0, 0});
        buttonObject = &testing_support::MakeRect(contentObject, "Button", {0, -400}, {400, 100});
        RectOf(*buttonObject).SetAnchors({0.5f, 1}, {0.5f, 1});
        buttonObject->AddComponent<engine::Button>().onClick.AddListener([this] { ++clicks; });
        scroll.viewport = engine::Ref<RectTransform>(&RectOf(viewObject));
        scroll.content = engine::Ref<RectTransform>(content);
        scroll.onValueChanged.AddListener([this] { ++changes; });
        test.Step();
    }
    engine::Input& input() { return test.world().GetSystem<engine::Input>(); }
    float y() const { return content->anchoredPosition().y; }
    // Presses at canvas (x, y), moves by each of `moves` (canvas units up) in its own frame, then
    // releases `release` further up in the next frame.
    void Fling(Vector2 from, const std::vector<float>& moves, float release) {
        const Vector2 at = testing_support::CanvasToScreen(test, from);
        const float pixels = 1920.0f / static_cast<float>(input().screenHeight());
        float dy = 0;
        input().PointerDown(1, at.x, at.y);
        test.Step();
        for (float move : moves) {
            dy += move / pixels;
            input().PointerMove(1, at.x, at.y + dy);
            test.Step();
        }
        input().PointerUp(1, at.x, at.y + dy + release / pixels);
        test.Step();
    }
    // Per-frame moves of the content until it rests (the release frame's own glide first).
    std::vector<float> GlideFrom(float released) {
        std::vector<float> moves;
        float last = released;
        for (int frame = 0; frame < 100 && (moves.empty() || moves.back() != 0.0f); ++frame) {
            moves.push_back(y() - last);
            last = y();
            test.Step();
        }
        return moves;
    }
};

TEST(ScrollViewScrollTest, AReleaseFlingsWithTheAverageOfTheLastFourMovesAndSlowsInWholeUnits) {
    struct Case {
        const char* what;
        std::vector<float> moves;
        float release;
        std::vector<float> glide;
    };
    const Case cases[] = {
        {"four moves of 40, the release one of them", {40, 40, 40}, 40,
         {34, 29, 25, 21, 18, 15, 12, 10, 8, 6, 5, 4, 3, 2, 1, 0}},
        {"older moves drop out", {300, 300, 40, 40, 40}, 40, {34, 29, 25, 21, 18, 15, 12, 10, 8, 6, 5, 4, 3, 2, 1, 0}},
        {"a press and a release 40 apart", {}, 40, {8, 6, 5, 4, 3, 2, 1, 0}},
        {"downwards", {-40, -40, -40}, -40, {-34, -29, -25, -21, -18, -15, -12, -10, -8, -6, -5, -4, -3, -2, -1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ListScene scene;
        scene.content->SetAnchoredPosition({0, 2000});
        float dragged = 0;
        for (float move : c.moves) dragged += move;
        scene.Fling({0, 0}, c.moves, c.release);
        EXPECT_EQ(scene.scroll.velocity(), c.glide.front());  // already decayed once in the release frame
        const float released = 2000 + dragged + c.release;     // the content followed the finger exactly
        EXPECT_EQ(scene.GlideFrom(released), c.glide);
        EXPECT_EQ(scene.scroll.velocity(), 0.0f);
    }
}

TEST(ScrollViewScrollTest, TheContentStaysWithinItsEndsAndAShortOneNeverMoves) {
    // Overflow 4200: the content can move from 0 (top) to 4200 (bottom).
    ListScene flungPastTheEnd;
    flungPastTheEnd.content->SetAnchoredPosition({0, 4150});
    flungPastTheEnd.Fling({0, 0}, {40, 40, 40}, 40);
    EXPECT_EQ(flungPastTheEnd.y(), 4200.0f);
    const int changesAtRelease = flungPastTheEnd.changes;
    flungPastTheEnd.test.Step(5);
    EXPECT_EQ(flungPastTheEnd.y(), 4200.0f);
    EXPECT_GT(flungPastTheEnd.scroll.velocity(), 0.0f);  // still gliding, held at the end
    EXPECT_EQ(flungPastTheEnd.changes, changesAtRelease + 5);
    EXPECT_EQ(flungPastTheEnd.scroll.verticalNormalizedPosition(), 0.0f);

    ListScene draggedAboveTheTop;
    draggedAboveTheTop.content->SetAnchoredPosition({0, 100});
    draggedAboveTheTop.Fling({0, 0}, {-300}, 0);
    EXPECT_EQ(draggedAboveTheTop.y(), 0.0f);
    EXPECT_EQ(draggedAboveTheTop.scroll.verticalNormalizedPosition(), 1.0f);

    ListScene shorter(500);
    shorter.Fling({0, 0}, {200, 200}, 200);
    shorter.test.Step(30);
    EXPECT_EQ(shorter.y(), 0.0f);
    EXPECT_EQ(shorter.scroll.overflow(), 0.0f);
    EXPECT_EQ(shorter.scroll.verticalNormalizedPosition(), 0.0f);
}

TEST(ScrollViewScrollTest, ADragThatStartsOnARowButtonScrollsTheListAndDoesNotClickIt) {
    ListScene scene;
    const Vector2 onButton = testing_support::CanvasToScreen(scene.test, {0, 0});
    ASSERT_EQ(testing_support::HitAt(scene.test, onButton), scene.buttonObject);
    // A tap near the button's top first: its press reaches the list, its release does not.
    testing_support::TapAt(scene.test, 0, 40);
    EXPECT_EQ(scene.clicks, 1);
    EXPECT_EQ(scene.y(), 0.0f);

    scene.Fling({0, -40}, {40, 40, 40}, 40);
    EXPECT_EQ(scene.clicks, 1);
    EXPECT_EQ(scene.y(), 160.0f + 34.0f);  // no jump from the earlier tap; the release still flings
    EXPECT_EQ(scene.scroll.velocity(), 34.0f);
}

TEST(ScrollViewScrollTest, PointerAndWheelMovesAreTakenInCanvasUnits) {
    ListScene scene;
    scene.input().SetScreenSize(540, 960);  // two canvas units per pixel
    scene.test.Step();
    scene.content->SetAnchoredPosition({0, 1000});
    const Vector2 at = testing_support::CanvasToScreen(scene.test, {0, 0});
    scene.input().PointerDown(1, at.x, at.y);
    scene.test.Step();
    scene.input().PointerMove(1, at.x, at.y + 50);
    scene.test.Step();
    EXPECT_EQ(scene.y(), 1100.0f);
    scene.input().PointerUp(1, at.x, at.y + 50);
    scene.test.Step();
    // A release a frame after the last move adds a move of 0: (100 + 0) / 4 = 25, then 21 at once.
    EXPECT_EQ(scene.scroll.velocity(), 21.0f);

    ListScene wheel;
    wheel.input().SetScreenSize(540, 960);
    wheel.scroll.scrollSensitivity = 30;
    const Vector2 over = testing_support::CanvasToScreen(wheel.test, {0, 0});
    wheel.input().PointerMove(1, over.x, over.y);  // the wheel goes to what the mouse is over
    wheel.test.Step();
    wheel.input().Scroll(1.0f);
    wheel.test.Step();
    EXPECT_EQ(wheel.y(), 60.0f);  // one step, 2 canvas units, times 30
    EXPECT_EQ(wheel.scroll.velocity(), 0.0f);
}

TEST(ScrollViewScrollTest, TheNormalisedPositionReadsOneAtTheTopAndRaisesAChangeOnlyWhenItMoves) {
    struct Case {
        float write;
        float y;
        float read;
    };
    // Overflow 4200.
    const Case cases[] = {{1.0f, 0, 1.0f}, {0.0f, 4200, 0.0f}, {0.5f, 2100, 0.5f}, {-3.0f, 4200, 0.0f}, {7.0f, 0, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.write);
        ListScene scene;
        scene.content->SetAnchoredPosition({0, 1050});
        const int before = scene.changes;
        scene.scroll.SetVerticalNormalizedPosition(c.write);
        EXPECT_EQ(scene.y(), c.y);
        EXPECT_EQ(scene.scroll.verticalNormalizedPosition(), c.read);
        EXPECT_EQ(scene.changes, before + 1);
        scene.scroll.SetVerticalNormalizedPosition(c.write);
        EXPECT_EQ(scene.changes, before + 1);  // unchanged: no event
    }
}

}  // namespace
