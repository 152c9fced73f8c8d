// The scroll developer scene plays as it says: a fling carries the long list on past the drag and
// switches off the rows it leaves behind; a tapped row of the other list comes to its middle.

#include "content/dev/ScrollTestScene.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/ScrollRectExtension.h"
#include "framework/ScrollViewScroll.h"
#include "tests/support/TestWorld.h"
#include "tests/support/UiDriver.h"

namespace {

using testing_support::TestWorld;

float CentreYInWindow(TestWorld& test, const char* window, const char* row) {
    auto& view = static_cast<engine::RectTransform&>(test.Get(window).transform());
    auto& rect = static_cast<engine::RectTransform&>(test.Get(row).transform());
    return ScrollRectExtension::GetWorldPointInWidget(view, ScrollRectExtension::GetWidgetWorldPoint(rect)).y;
}

TEST(ScrollTestSceneTest, TheLongListFlingsAndDropsHiddenRowsAndATappedRowIsCentred) {
    TestWorld test;
    content::BuildScrollTestScene(test.world());
    test.Step();

    ASSERT_TRUE(testing_support::Drag(test, "Canvas/FlingList", 0, 600, 0.15));
    const float released = static_cast<engine::RectTransform&>(test.Get("Canvas/FlingList/Content").transform())
                               .anchoredPosition().y;
    test.StepSeconds(1.0);
    auto& scroll = test.Get<ScrollViewScroll>("Canvas/FlingList");
    EXPECT_EQ(scroll.velocity(), 0.0f);
    EXPECT_GT(static_cast<engine::RectTransform&>(test.Get("Canvas/FlingList/Content").transform()).anchoredPosition().y,
              released + 100.0f);
    EXPECT_FALSE(test.Get("Canvas/FlingList/Content/Row0").activeSelf());
    EXPECT_FALSE(test.Get("Canvas/FlingList/Content/Row299").activeSelf());
    EXPECT_TRUE(test.Get("Canvas/FlingList/Content/Row12").activeSelf());

    ASSERT_TRUE(testing_support::Tap(test, "Canvas/CentreList/Content/Row8"));
    EXPECT_NEAR(CentreYInWindow(test, "Canvas/CentreList", "Canvas/CentreList/Content/Row8"), 0.0f, 0.5f);
}

}  // namespace
