#include "framework/ScrollRectExtension.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "tests/support/TestWorld.h"
#include "tests/support/UiDriver.h"

namespace {

using engine::GameObject;
using engine::MovementType;
using engine::RectTransform;
using engine::ScrollRect;
using engine::Vector2;
using engine::Vector3;
using testing_support::TestWorld;

RectTransform& RectOf(GameObject& object) { return static_cast<RectTransform&>(object.transform()); }

// A 600 × 800 vertical list of `rows` rows, 200 high each, whose top starts at the view's top
// (normalised 1). With 10 rows 1200 units are hidden.
struct ListScene {
    TestWorld test;
    GameObject& canvas = testing_support::MakeRootCanvas(test);
    GameObject& view = testing_support::MakeRect(canvas, "Scroll", {0, 0}, {600, 800});
    ScrollRect& scroll = view.AddComponent<ScrollRect>();
    RectTransform* content = nullptr;
    std::vector<RectTransform*> rows;

    explicit ListScene(int rowCount, MovementType type = MovementType::Clamped, float contentWidth = 600) {
        auto& contentObject = testing_support::MakeRect(view, "Content", {0, 0}, {contentWidth, 200.0f * static_cast<float>(rowCount)}, false);
        content = &RectOf(contentObject);
        content->SetAnchors({0.5f, 1}, {0.5f, 1});
        content->SetPivot({0.5f, 1});
        content->SetAnchoredPosition({0, 0});
        for (int i = 0; i < rowCount; ++i) {
            RectTransform& row = RectOf(testing_support::MakeRect(contentObject, "Row" + std::to_string(i), {}, {600, 200}));
            row.SetAnchors({0.5f, 1}, {0.5f, 1});
            row.SetAnchoredPosition({0, -100.0f - 200.0f * static_cast<float>(i)});
            rows.push_back(&row);
        }
        scroll.SetContent(content);
        scroll.SetHorizontal(false);
        scroll.SetMovementType(type);
        test.Step();
    }
    // Where a row's centre sits in the scroll view's own space (0 is the middle of the view).
    float RowY(int index) const {
        return ScrollRectExtension::GetWorldPointInWidget(RectOf(view), ScrollRectExtension::GetWidgetWorldPoint(*rows[index])).y;
    }
};

TEST(ScrollRectExtensionTest, CenteringBringsTheRowToTheMiddleAndStopsAtTheEndsOfAClampedList) {
    struct Case {
        int row;
        MovementType type;
        float normalised;  // expected after centring
        bool centred;      // the row's centre is on the view's centre afterwards
    };
    const Case cases[] = {
        {5, MovementType::Clamped, 1.0f - 700.0f / 1200.0f, true},
        {2, MovementType::Elastic, 1.0f - 100.0f / 1200.0f, true},
        {0, MovementType::Clamped, 1.0f, false},   // would need 1.25
        {9, MovementType::Clamped, 0.0f, false},   // would need −0.25
        {9, MovementType::Unrestricted, -0.25f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " type " << static_cast<int>(c.type));
        ListScene scene(10, c.type);
        ScrollRectExtension::CenterOnItem(scene.scroll, *scene.rows[c.row]);
        EXPECT_NEAR(scene.scroll.verticalNormalizedPosition(), c.normalised, 1e-4f);
        if (c.centred) {
            EXPECT_NEAR(scene.RowY(c.row), 0.0f, 0.05f);
        }
        // Centring the same row again moves nothing.
        const Vector2 placed = scene.content->anchoredPosition();
        ScrollRectExtension::CenterOnItem(scene.scroll, *scene.rows[c.row]);
        EXPECT_NEAR(scene.content->anchoredPosition().y, placed.y, 0.05f);
    }
}

TEST(ScrollRectExtensionTest, AContentThatFitsItsViewNeverMovesAndNeverReadsNaN) {
    struct Case {
        int rows;
        bool horizontal;
        float contentWidth;
    };
    // Four rows fill the 800-high view exactly: no room to divide by. Two rows leave it shorter.
    // Horizontal scrolling over a content exactly as wide as the view has no room either.
    const Case cases[] = {{4, false, 600}, {2, false, 600}, {4, true, 600}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << " rows, horizontal " << c.horizontal);
        ListScene scene(c.rows, MovementType::Clamped, c.contentWidth);
        scene.scroll.SetHorizontal(c.horizontal);
        const Vector2 before = scene.content->anchoredPosition();
        ScrollRectExtension::CenterOnItem(scene.scroll, *scene.rows.back());
        const Vector2 normalised = scene.scroll.normalizedPosition();
        EXPECT_FALSE(std::isnan(normalised.x) || std::isnan(normalised.y));
        EXPECT_EQ(scene.content->anchoredPosition(), before);
    }
}

TEST(ScrollRectExtensionTest, TheWidgetPointIsTheRectCentreWhateverItsPivot) {
    TestWorld test;
    GameObject& canvas = testing_support::MakeRootCanvas(test);
    GameObject& panel = testing_support::MakeRect(canvas, "Panel", {100, 50}, {400, 200});
    RectTransform& rect = RectOf(panel);
    rect.SetPivot({0, 1});  // the panel's corner now sits where its centre was; the centre moves
    const Vector3 centre = ScrollRectExtension::GetWidgetWorldPoint(rect);
    const Vector3 inCanvas = ScrollRectExtension::GetWorldPointInWidget(RectOf(canvas), centre);
    const Vector2 corner = rect.anchoredPosition();
    EXPECT_NEAR(inCanvas.x, corner.x + 200.0f, 0.01f);
    EXPECT_NEAR(inCanvas.y, corner.y - 100.0f, 0.01f);
    // Back into the panel's own space: its centre relative to its pivot.
    const Vector3 local = ScrollRectExtension::GetWorldPointInWidget(rect, centre);
    EXPECT_NEAR(local.x, 200.0f, 0.01f);
    EXPECT_NEAR(local.y, -100.0f, 0.01f);
}

}  // namespace
