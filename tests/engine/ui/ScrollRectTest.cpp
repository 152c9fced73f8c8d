/*
 * Drives a scroll view with simulated pointer moves, wheel steps and direct setter calls, then
 * checks where its content ends up. Each test builds its own scene, acts on it, steps the test
 * world so that the input takes effect, and reads the content's anchored position, the velocity or
 * the recorded change events. Expected distances follow from the frame count: a drag is cut into
 * equal moves, one per frame at 60 frames a second, and the first move begins the drag without
 * scrolling.
 */
#include "engine/ui/ScrollRect.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestWorld.h"
#include "tests/support/UiDriver.h"

namespace {

using engine::GameObject;
using engine::MovementType;
using engine::RectTransform;
using engine::ScrollRect;
using engine::Vector2;
using testing_support::TestWorld;

// A 600 × 800 view over a 1200 × 2000 content whose top-left starts at the view's top-left, so the
// content can move 1200 up and 600 left. One canvas unit is one pixel at the default screen.
struct ScrollScene {
    // Members are initialised from top to bottom and each uses the ones above it: the world makes
    // the canvas, the canvas the view, the view the content. Keep this order when adding members.
    TestWorld test;
    GameObject& canvas = testing_support::MakeRootCanvas(test);
    GameObject& view = testing_support::MakeRect(canvas, "Scroll", {0, 0}, {600, 800});
    GameObject& contentObject = testing_support::MakeRect(view, "Content", {0, 0}, {1200, 2000}, false);
    GameObject& item = testing_support::MakeRect(contentObject, "Item", {300, -300}, {400, 200});
    ScrollRect& scroll = view.AddComponent<ScrollRect>();
    RectTransform& content = static_cast<RectTransform&>(contentObject.transform());
    std::vector<Vector2> changes;

    explicit ScrollScene(MovementType type = MovementType::Clamped) {
        // With anchor and pivot both at the top-left, the anchored position is the offset from the
        // starting place: y grows to 2000 − 800 = 1200 as the content moves up, x falls to 600 −
        // 1200 = −600 as it moves left.
        content.SetAnchors({0, 1}, {0, 1});
        content.SetPivot({0, 1});
        content.SetAnchoredPosition({0, 0});
        auto& itemRect = static_cast<RectTransform&>(item.transform());
        itemRect.SetAnchors({0, 1}, {0, 1});
        scroll.SetContent(&content);
        scroll.SetMovementType(type);
        // The listener holds this scene's address, so a scene must stay where it was built and not
        // be copied or moved.
        scroll.onValueChanged.AddListener([this](Vector2 value) { changes.push_back(value); });
        test.Step();
    }
    Vector2 at() const { return content.anchoredPosition(); }
    // Starts at the canvas centre, which is also the centre of the view. The duration sets the
    // number of moves: 0.25 seconds make 15, so the content follows 14/15 of the distance.
    void DragView(float dx, float dy, double seconds = 0.2) {
        testing_support::DragAt(test, {0, 0}, dx, dy, seconds);
    }
};

TEST(ScrollRectTest, InertiaKeepsTheReleaseVelocityAndDecaysItBy0135PerSecond) {
    ScrollScene scene(MovementType::Unrestricted);
    scene.scroll.SetVelocity({0, 1000});
    scene.test.StepSeconds(1.0);
    // The tolerance on the distance below is 2% because movement is summed frame by frame: being
    // off by half a frame at 1000 units per second is already about 8 units out of 432.
    EXPECT_NEAR(scene.scroll.velocity().y, 135.0f, 0.5f);
    // The distance covered is the integral of the decaying speed: 1000 × (1 − 0.135) / ln(1 / 0.135).
    EXPECT_NEAR(scene.at().y, 432.0f, 432.0f * 0.02f);
    // Four seconds in all bring the speed to 1000 × 0.135⁴ ≈ 0.33, under the cut-off. Two more
    // seconds instead of three would leave about 2.5 and the view would still be moving.
    scene.test.StepSeconds(3.0);
    EXPECT_EQ(scene.scroll.velocity(), (Vector2{}));  // below one unit per second it stops

    ScrollScene dragged(MovementType::Unrestricted);
    dragged.DragView(0, 300, 0.25);
    const float released = dragged.at().y;
    EXPECT_GT(dragged.scroll.velocity().y, 100.0f);
    // Even at a release speed of 100 units per second ten frames cover about 14 units, so the
    // margin of 10 below follows from the check on the velocity above.
    dragged.test.Step(10);
    EXPECT_GT(dragged.at().y, released + 10.0f);

    ScrollScene noInertia(MovementType::Unrestricted);
    noInertia.scroll.SetInertia(false);
    noInertia.DragView(0, 300, 0.25);
    noInertia.test.Step(2);
    EXPECT_EQ(noInertia.scroll.velocity(), (Vector2{}));
    EXPECT_NEAR(noInertia.at().y, 300.0f * 14.0f / 15.0f, 0.01f);  // all but the move that began the drag
}

TEST(ScrollRectTest, ClampedStopsAtTheEdgesAndElasticSpringsBackFromPastThem) {
    struct Case {
        // The held range is a single point where the result is exact. For Elastic it is an
        // interval: −180 would be the unresisted 9/10 of −200, so a position between −179 and −20
        // proves both that the content passes the edge and that it is held back.
        MovementType type;
        Vector2 drag;
        Vector2 whileHeldMin, whileHeldMax;  // where the content may be just before release
        Vector2 settled;
    };
    // Ten equal moves; the first only begins the drag, so the content follows 9/10 of the way.
    const Case cases[] = {
        {MovementType::Clamped, {0, -200}, {0, 0}, {0, 0}, {0, 0}},
        {MovementType::Clamped, {-5000, 5000}, {-600, 1200}, {-600, 1200}, {-600, 1200}},
        {MovementType::Clamped, {-100, 150}, {-90, 135}, {-90, 135}, {-90, 135}},
        {MovementType::Elastic, {0, -200}, {0, -179}, {0, -20}, {0, 0}},
        {MovementType::Unrestricted, {300, -200}, {270, -180}, {270, -180}, {270, -180}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << " drag " << c.drag.x << "," << c.drag.y);
        ScrollScene scene(c.type);
        // Without inertia a release adds no glide, so whatever moves afterwards is the elastic
        // spring, and the other types must settle where they were held.
        scene.scroll.SetInertia(false);
        engine::Input& input = scene.test.world().GetSystem<engine::Input>();
        // The pointer is moved by hand here because the position has to be read between the last
        // move and the release. Canvas distances can be added to screen points unscaled, as one
        // unit is one pixel.
        const Vector2 from = testing_support::CanvasToScreen(scene.test, {0, 0});
        input.PointerDown(1, from.x, from.y);
        scene.test.Step();
        for (int i = 1; i <= 10; ++i) {
            // Each target is worked out from the start point, so rounding does not build up and
            // the tenth move lands on the full drag.
            const Vector2 to = from + c.drag * (static_cast<float>(i) / 10.0f);
            input.PointerMove(1, to.x, to.y);
            scene.test.Step();
        }
        EXPECT_GE(scene.at().x, c.whileHeldMin.x - 0.01f);
        EXPECT_GE(scene.at().y, c.whileHeldMin.y - 0.01f);
        EXPECT_LE(scene.at().x, c.whileHeldMax.x + 0.01f);
        EXPECT_LE(scene.at().y, c.whileHeldMax.y + 0.01f);
        // The release happens at the point of the last move, so it brings no movement of its own.
        const Vector2 end = from + c.drag;
        input.PointerUp(1, end.x, end.y);
        scene.test.StepSeconds(1.0);
        EXPECT_NEAR(scene.at().x, c.settled.x, 0.5f);
        EXPECT_NEAR(scene.at().y, c.settled.y, 0.5f);
    }
}

TEST(ScrollRectTest, NormalizedPositionRoundTripsOnBothAxes) {
    ScrollScene scene;
    EXPECT_EQ(scene.scroll.normalizedPosition(), (Vector2{0, 1}));  // at the top-left
    struct Case {
        Vector2 normalized;
        Vector2 content;
    };
    // Over the free ranges of 600 and 1200, x is −600 × the horizontal value and y is 1200 × (1 −
    // the vertical one): (0.25, 0.5) gives (−150, 600). The last case must stay last, since it
    // puts the content back at (0, 0) for the checks below.
    for (const Case c : {Case{{1, 0}, {-600, 1200}}, Case{{0.25f, 0.5f}, {-150, 600}}, Case{{0, 1}, {0, 0}}}) {
        scene.scroll.SetNormalizedPosition(c.normalized);
        EXPECT_NEAR(scene.at().x, c.content.x, 0.01f);
        EXPECT_NEAR(scene.at().y, c.content.y, 0.01f);
        EXPECT_NEAR(scene.scroll.horizontalNormalizedPosition(), c.normalized.x, 1e-4f);
        EXPECT_NEAR(scene.scroll.verticalNormalizedPosition(), c.normalized.y, 1e-4f);
    }
    // Content no larger than the view: 0 when its bottom/left is not below/left of the view's.
    scene.content.SetSizeDelta({600, 500});
    EXPECT_EQ(scene.scroll.normalizedPosition(), (Vector2{0, 0}));
    // The width equals the view's, so there is no range to take a fraction of: 20 units past the
    // left edge already count as 1.
    scene.content.SetAnchoredPosition({-20, 0});
    EXPECT_EQ(scene.scroll.horizontalNormalizedPosition(), 1.0f);
}

TEST(ScrollRectTest, SettingAPositionSeesRowsAddedThisFrame) {
    ScrollScene scene;
    // The item must go, or the column would lay it out as one more row and the height would not be
    // 1500.
    scene.test.world().Destroy(scene.item);
    auto& column = scene.contentObject.AddComponent<engine::VerticalLayoutGroup>();
    column.childForceExpandHeight = false;
    auto& fitter = scene.contentObject.AddComponent<engine::ContentSizeFitter>();
    fitter.verticalFit = engine::FitMode::PreferredSize;
    scene.test.Step();
    for (int i = 0; i < 15; ++i) testing_support::MakeRect(scene.contentObject, "Row", {0, 0}, {600, 100}, false);
    // No frame is stepped after the rows are added, so the setter has to bring the layout up to
    // date itself. With the height from the last step, when there were no rows, it could not
    // arrive at 1500 − 800 = 700.
    scene.scroll.SetVerticalNormalizedPosition(0.0f);  // the bottom of 1500 in a view of 800
    EXPECT_NEAR(scene.at().y, 700.0f, 0.01f);
}

TEST(ScrollRectTest, ValueChangedFiresInEveryFrameTheContentMovesAndOnlyThen) {
    ScrollScene scene;
    scene.scroll.SetInertia(false);
    EXPECT_TRUE(scene.changes.empty());  // the first frame records the start
    scene.DragView(0, 100, 5.0 / 60.0);   // press, five moves (the first begins the drag), release
    EXPECT_EQ(scene.changes.size(), 4u);
    scene.changes.clear();
    scene.test.Step(3);
    EXPECT_TRUE(scene.changes.empty());
    scene.scroll.SetVerticalNormalizedPosition(0.5f);
    // Setting the position and stepping the frame must together report one change, not one each.
    scene.test.Step();
    ASSERT_EQ(scene.changes.size(), 1u);
    EXPECT_NEAR(scene.changes[0].y, 0.5f, 1e-4f);
}

TEST(ScrollRectTest, ADragOverAButtonScrollsTheViewAndDoesNotClick) {
    ScrollScene scene;
    scene.scroll.SetInertia(false);
    int clicks = 0;
    scene.item.AddComponent<engine::Button>().onClick.AddListener([&] { ++clicks; });
    scene.test.Step();
    EXPECT_TRUE(testing_support::Drag(scene.test, scene.item, 0, 150, 0.1));  // six moves of 25
    scene.test.Step();
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(scene.at().y, 125.0f, 0.01f);
    // A plain tap on the same button does click, which shows that the drag suppressed the click
    // and not a button that cannot be hit.
    EXPECT_TRUE(testing_support::Tap(scene.test, scene.item));
    EXPECT_EQ(clicks, 1);
}

TEST(ScrollRectTest, SwitchedOffItDoesNotDrag) {
    ScrollScene scene;
    scene.scroll.SetInertia(false);
    scene.scroll.SetEnabled(false);
    scene.DragView(0, 200, 0.1);
    EXPECT_EQ(scene.at(), (Vector2{0, 0}));
    scene.scroll.SetEnabled(true);
    // The same gesture scrolls again once the component is on: six moves of 40, of which five
    // count, make 200.
    scene.DragView(0, 240, 0.1);
    EXPECT_NEAR(scene.at().y, 200.0f, 0.01f);
}

// An item that handles drags itself but passes them on to the scroll view above.
class DragForwarder : public engine::Component,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler {
public:
    // Not owned, and handed to Execute unchecked, so it is to be set before the first drag reaches
    // this component.
    GameObject* target = nullptr;
    void OnBeginDrag(engine::PointerEventData& data) override { Forward(engine::EventType::BeginDrag, data); }
    void OnDrag(engine::PointerEventData& data) override { Forward(engine::EventType::Drag, data); }
    void OnEndDrag(engine::PointerEventData& data) override { Forward(engine::EventType::EndDrag, data); }
    // Passes on the very event object it received, so the target works with the same pointer data
    // as if the drag had reached it directly.
    void Forward(engine::EventType type, engine::PointerEventData& data) {
        engine::ExecuteEvents::Execute(target, type, data);
    }
};

TEST(ScrollRectTest, AcceptsDragsForwardedFromAChild) {
    ScrollScene scene;
    scene.scroll.SetInertia(false);
    scene.item.AddComponent<DragForwarder>().target = &scene.view;
    // Six moves of 20, the first spent on beginning the drag, leave 100. The forwarded begin
    // therefore counts just like a direct one.
    testing_support::Drag(scene.test, scene.item, 0, 120, 0.1);
    EXPECT_NEAR(scene.at().y, 100.0f, 0.01f);
}

TEST(ScrollRectTest, TheWheelMovesByTheSensitivityPerStep) {
    ScrollScene scene;
    scene.scroll.SetScrollSensitivity(50.0f);
    engine::Input& input = scene.test.world().GetSystem<engine::Input>();
    const Vector2 over = testing_support::CanvasToScreen(scene.test, {0, 0});
    // A wheel step carries an amount but no position, so the mouse has to be put over the view
    // first.
    input.PointerMove(engine::kMousePointerId, over.x, over.y);
    input.Scroll(-2.0f);  // towards the user: shows what is below
    scene.test.Step();
    EXPECT_NEAR(scene.at().y, 100.0f, 0.01f);
    // Five steps of 50 would take the content from 100 to −150, past its top edge; the clamp
    // leaves it at 0.
    input.Scroll(5.0f);  // clamped at the top
    scene.test.Step();
    EXPECT_NEAR(scene.at().y, 0.0f, 0.01f);
}

}  // namespace
