// The interface shortcuts drive their property to the end and leave the rest of the element alone.

#include <gtest/gtest.h>

#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "tests/support/TestWorld.h"
#include "tests/support/UiDriver.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// Members are built in the order they are declared, and each needs the ones above it: the canvas
// needs the world, the panel needs the canvas, and rect and image refer to parts of the panel.
struct UiTweensTest : testing::Test {
    TestWorld test;
    GameObject& canvas = testing_support::MakeRootCanvas(test);
    GameObject& panel = testing_support::MakeRect(canvas, "Panel", {0, 0}, {200, 100});
    RectTransform& rect = static_cast<RectTransform&>(panel.transform());
    Image& image = *panel.GetComponent<Image>();

    void SetUp() override { test.Step(); }
};

// The four tweens run side by side on two components, so one that wrote back more than its own
// value would spoil another's result. Thirty steps cover the 0.5 s.
TEST_F(UiTweensTest, EachShortcutReachesItsEndAndLeavesTheRestAlone) {
    image.SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    image.SetType(ImageType::Filled);
    image.SetFillAmount(0.0f);
    UiTweens::MoveAnchored(rect, {30, -40}, 0.5f);
    // Only the height is driven, from 100 to 300; the width must still be 200 afterwards.
    UiTweens::SizeDelta(rect, Axis::Vertical, 300.0f, 0.5f);
    UiTweens::Fill(image, 0.75f, 0.5f);
    UiTweens::Fade(image, 0.0f, 0.5f);
    test.Step(30);
    EXPECT_EQ(rect.anchoredPosition(), Vector2(30, -40));
    EXPECT_EQ(rect.sizeDelta(), Vector2(200, 300));
    EXPECT_EQ(image.fillAmount(), 0.75f);
    EXPECT_EQ(image.color(), Color(0.2f, 0.4f, 0.6f, 0.0f));

    // Starts from what the first round left, so the size shrinks from 200 x 300 on both axes.
    UiTweens::SizeDelta(rect, {50, 60}, 0.5f);
    UiTweens::ColorTo(image, Color::White(), 0.5f);
    test.Step(30);
    EXPECT_EQ(rect.sizeDelta(), Vector2(50, 60));
    EXPECT_EQ(image.color(), Color::White());
}

TEST_F(UiTweensTest, ScrollToMovesTheVerticalNormalizedPosition) {
    GameObject& content = testing_support::MakeRect(panel, "Content", {0, 0}, {200, 1000}, false);
    ScrollRect& scroll = panel.AddComponent<ScrollRect>();
    scroll.SetContent(static_cast<RectTransform*>(&content.transform()));
    test.Step();
    scroll.SetVerticalNormalizedPosition(1.0f);
    // Linear easing makes the halfway value predictable: 15 of the 30 steps take the position from
    // 1 to 0.5.
    UiTweens::ScrollTo(scroll, 0.0f, 0.5f).SetEase(Ease::Linear);
    test.Step(15);
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0.5f, 1e-3f);
    test.Step(15);
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0.0f, 1e-5f);
}

}  // namespace
