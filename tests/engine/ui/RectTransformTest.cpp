/*
 * Checks how anchors, pivot, size and anchored position turn into a rect and a local position, and
 * how these follow a change of the parent or the screen. Most tests hang children under a 400 ×
 * 300 parent centred on its origin and compare with numbers worked out by hand, often again after
 * resizing that parent. The canvas tests set a screen size on the camera and read world positions.
 * The last one looks at which kind of transform an instantiated template gets.
 */
#include <gtest/gtest.h>

#include "engine/render/DrawSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

void ExpectVec(Vector2 actual, Vector2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

void ExpectRect(const Rect& actual, const Rect& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << what;
}

// The world owns the objects; the fixture holds references only. The parent's size is set in the
// constructor body, once the members exist, so it is in place before a test makes a child.
struct RectTransformTest : testing::Test {
    testing_support::TestWorld test;
    World& world = test.world();
    // A 400 × 300 parent centred on its origin, under a plain root.
    GameObject& root = world.CreateObject("Root");
    GameObject& parentObject = world.CreateObjectWith<RectTransform>("Parent", &root);
    RectTransform& parent = static_cast<RectTransform&>(parentObject.transform());

    RectTransformTest() { parent.SetSizeDelta({400, 300}); }

    RectTransform& MakeChild(const std::string& name) {
        return static_cast<RectTransform&>(world.CreateObjectWith<RectTransform>(name, &parentObject).transform());
    }
};

// The rect is measured from the child's own pivot, so its x and y are minus pivot times size. The
// local position is where that pivot lies in the parent, whose origin is its centre.
struct PlacementCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Rect rect;             // in the parent 400 × 300
    Vector2 local;
    Vector2 localAfterResize;  // parent grown to 800 × 600
    Vector2 sizeAfterResize;
};

// The size is the anchor span times the parent's size plus sizeDelta, and the pivot sits at the
// anchor point plus anchoredPosition. For the top bar this gives a width of 400 + 0, a height of 0
// + 80 and a local y of 150 − 10 = 140. In the 800 × 600 parent the width becomes 800 and y 300 −
// 10 = 290.
TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRectAndFollowAParentResize) {
    const PlacementCase cases[] = {
        {"centred point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {10, 20},
         {-50, -25, 100, 50}, {10, 20}, {10, 20}, {100, 50}},
        {"bottom-left point", {0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20},
         {0, 0, 100, 50}, {-190, -130}, {-390, -280}, {100, 50}},
        {"full stretch with inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0},
         {-190, -130, 380, 260}, {0, 0}, {0, 0}, {780, 560}},
        {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 80}, {0, -10},
         {-200, -80, 400, 80}, {0, 140}, {0, 290}, {800, 80}},
        {"bottom-right corner", {1, 0}, {1, 0}, {1, 0}, {60, 60}, {-5, 5},
         {-60, 0, 60, 60}, {195, -145}, {395, -295}, {60, 60}},
    };
    std::vector<RectTransform*> children;
    for (const PlacementCase& c : cases) {
        RectTransform& child = MakeChild(c.name);
        child.SetAnchors(c.anchorMin, c.anchorMax);
        child.SetPivot(c.pivot);
        child.SetSizeDelta(c.sizeDelta);
        child.SetAnchoredPosition(c.anchoredPosition);
        ExpectRect(child.rect(), c.rect, c.name);
        ExpectVec(child.localPosition().XY(), c.local, c.name);
        ExpectVec(child.anchoredPosition(), c.anchoredPosition, c.name);
        children.push_back(&child);
    }
    // One resize after all the children are placed: nothing is set on them again, so their new
    // values can come only from the parent. The anchored position has to stay while the local one
    // moves.
    parent.SetSizeDelta({800, 600});
    for (size_t i = 0; i < std::size(cases); ++i) {
        const PlacementCase& c = cases[i];
        ExpectVec(children[i]->anchoredPosition(), c.anchoredPosition, std::string(c.name) + " after resize");
        ExpectVec(children[i]->localPosition().XY(), c.localAfterResize, std::string(c.name) + " after resize");
        ExpectVec(children[i]->rect().size(), c.sizeAfterResize, std::string(c.name) + " after resize");
    }
}

TEST_F(RectTransformTest, LocalPositionAndAnchoredPositionAreOneValue) {
    RectTransform& child = MakeChild("Child");
    child.SetAnchors({0, 0}, {0, 0});
    child.SetLocalPosition({0, 0, 3});
    // The anchor is the parent's bottom-left corner at (−200, −150), so a pivot on the parent's
    // origin is (200, 150) away from it.
    ExpectVec(child.anchoredPosition(), {200, 150}, "from localPosition");
    child.SetAnchoredPosition({10, 10});
    EXPECT_EQ(child.localPosition(), Vector3(-190, -140, 3));  // z untouched
    // The parent lies at the world origin here, so this is the same place as local zero and must
    // give the same anchored position.
    child.SetPosition({0, 0, 0});  // world position set directly (pools place effects so)
    ExpectVec(child.anchoredPosition(), {200, 150}, "from world position");
}

TEST_F(RectTransformTest, PivotAndAnchorChangesKeepTheAnchoredPosition) {
    RectTransform& child = MakeChild("Child");
    child.SetSizeDelta({100, 50});
    child.SetAnchoredPosition({10, 20});
    // The offset from the anchor stays as it is, and the rect shifts around the pivot instead,
    // from −50..50 to 0..100 in x.
    child.SetPivot({0, 0});
    ExpectVec(child.anchoredPosition(), {10, 20}, "pivot");
    ExpectRect(child.rect(), {0, 0, 100, 50}, "pivot");
    // Between these two calls the anchors span half the parent, so the child is stretched for a
    // moment; only the state after both is checked.
    child.SetAnchorMin({0, 0});
    child.SetAnchorMax({0, 0});
    ExpectVec(child.anchoredPosition(), {10, 20}, "anchors");
    ExpectVec(child.localPosition().XY(), {-190, -130}, "anchors");
}

TEST_F(RectTransformTest, GrandchildrenOfStretchedChildrenFollowTooButPointAnchoredOnesKeepTheirRect) {
    RectTransform& stretched = MakeChild("Stretched");
    UiFactory::Stretch(stretched);
    auto& corner = static_cast<RectTransform&>(world.CreateObjectWith<RectTransform>("Corner", &stretched.gameObject()).transform());
    corner.SetAnchors({1, 1}, {1, 1});
    corner.SetAnchoredPosition({-10, -10});
    ExpectVec(corner.localPosition().XY(), {190, 140}, "before");
    // Only the grandparent is resized. The corner object can follow only if the change passes
    // through the stretched child: its anchor goes from (200, 150) to (400, 300), and the −10
    // inset stays.
    parent.SetSizeDelta({800, 600});
    ExpectVec(corner.localPosition().XY(), {390, 290}, "after");
    ExpectVec(corner.anchoredPosition(), {-10, -10}, "after");
}

TEST_F(RectTransformTest, OffsetsAndSizeWithCurrentAnchors) {
    RectTransform& child = MakeChild("Child");
    child.SetAnchors({0, 0}, {1, 1});
    child.SetOffsetMin({10, 20});
    // Offsets are measured from the matching anchor corners: the bottom left is −200 + 10 and −150
    // + 20, the top right 200 − 30 and 150 − 40.
    child.SetOffsetMax({-30, -40});
    Vector3 corners[4];
    child.GetWorldCorners(corners);
    ExpectVec(corners[0].XY(), {-190, -130}, "bottom-left");
    ExpectVec(corners[2].XY(), {170, 110}, "top-right");
    ExpectVec(child.offsetMin(), {10, 20}, "offsetMin");
    ExpectVec(child.offsetMax(), {-30, -40}, "offsetMax");
    // The anchors stay stretched over 400, so a width of 100 has to be stored as a sizeDelta of
    // 100 − 400 = −300.
    child.SetSizeWithCurrentAnchors(Axis::Horizontal, 100);
    EXPECT_FLOAT_EQ(child.rect().width, 100);
    EXPECT_FLOAT_EQ(child.sizeDelta().x, -300);
}

// With no parent rect the anchor span has no size, whatever the anchors are. The size is then
// sizeDelta alone, and the anchored position equals the local one.
TEST_F(RectTransformTest, UnderAPlainTransformTheParentRectIsAPointAtItsOrigin) {
    auto& loose = static_cast<RectTransform&>(world.CreateObjectWith<RectTransform>("Loose", &root).transform());
    loose.SetAnchors({0, 0}, {1, 1});
    loose.SetSizeDelta({50, 60});
    loose.SetAnchoredPosition({7, 8});
    ExpectRect(loose.rect(), {-25, -30, 50, 60}, "rect");
    ExpectVec(loose.localPosition().XY(), {7, 8}, "local");
}

TEST_F(RectTransformTest, RevisionGrowsWhenAnAncestorResizes) {
    RectTransform& child = MakeChild("Child");
    UiFactory::Stretch(child);
    // No setter is called on the child after this, so the increase must come from the parent. It
    // lets code that remembers a revision notice that the rect may have changed.
    const uint64_t before = child.revision();
    parent.SetSizeDelta({500, 500});
    EXPECT_GT(child.revision(), before);
}

TEST(RectTransformCanvasTest, ScreenCanvasCornersAreAtTheViewEdgesForEveryAspect) {
    struct Screen {
        int width, height;
        float halfWidth;  // world units
    };
    // The view is 19.2 world units high on each of these screens and only its width varies: half
    // of it is 9.6 × 1080 / 1920 = 5.4, or about 4.43 on the tallest one. The canvas likewise
    // stays 1920 units high.
    for (const Screen screen : {Screen{1080, 1920, 5.4f}, Screen{720, 1280, 5.4f}, Screen{1080, 2340, 9.6f * 1080 / 2340}}) {
        testing_support::TestWorld test;
        World& world = test.world();
        DrawSystem& drawing = world.GetSystem<DrawSystem>();
        // The size is set before the canvas is made, so the canvas has the right size from the
        // start and no step is needed.
        drawing.camera().SetScreenSize(screen.width, screen.height);
        GameObject& canvasObject = UiFactory::MakeCanvas(world, "Canvas");
        GameObject& full = UiFactory::MakeObject(canvasObject, "Full");
        UiFactory::Stretch(static_cast<RectTransform&>(full.transform()));
        GameObject& dot = UiFactory::MakeObject(canvasObject, "Dot", {100, 100}, {150, -150});

        const std::string label = std::to_string(screen.width) + "x" + std::to_string(screen.height);
        auto& canvasRect = static_cast<RectTransform&>(canvasObject.transform());
        EXPECT_NEAR(canvasRect.rect().height, 1920, 1e-3f) << label;
        EXPECT_NEAR(canvasRect.rect().width, 1920.0 * screen.width / screen.height, 1e-2) << label;
        EXPECT_NEAR(canvasRect.lossyScale().x, 0.01f, 1e-6f) << label;
        Vector3 corners[4];
        static_cast<RectTransform&>(full.transform()).GetWorldCorners(corners);
        ExpectVec(corners[0].XY(), {-screen.halfWidth, -9.6f}, label + " bottom-left");
        ExpectVec(corners[1].XY(), {-screen.halfWidth, 9.6f}, label + " top-left");
        ExpectVec(corners[2].XY(), {screen.halfWidth, 9.6f}, label + " top-right");
        ExpectVec(corners[3].XY(), {screen.halfWidth, -9.6f}, label + " bottom-right");
        // 100 canvas units are one world unit.
        ExpectVec(dot.transform().position().XY(), {1.5f, -1.5f}, label + " dot");
    }
}

TEST(RectTransformCanvasTest, RootCanvasRelaysWhenTheScreenChanges) {
    testing_support::TestWorld test;
    World& world = test.world();
    GameObject& canvasObject = UiFactory::MakeCanvas(world, "Canvas");
    GameObject& right = UiFactory::MakeObject(canvasObject, "RightEdge", {10, 10});
    auto& rightRect = static_cast<RectTransform&>(right.transform());
    rightRect.SetAnchors({1, 0.5f}, {1, 0.5f});
    // Half the canvas width of 1080 at 0.01 is 5.4. This holds before any step has run.
    EXPECT_NEAR(right.transform().position().x, 5.4f, 1e-4f);
    DrawSystem& drawing = world.GetSystem<DrawSystem>();
    drawing.camera().SetScreenSize(1080, 2340);
    // A canvas that already exists takes on the new screen size during the step, so the position
    // is read after it.
    test.Step();
    EXPECT_NEAR(right.transform().position().x, 9.6f * 1080 / 2340, 1e-4f);
    EXPECT_TRUE(canvasObject.GetComponent<Canvas>()->isRootCanvas());
}

}  // namespace

namespace {

TEST(RectTransformInstantiateTest, ATemplateUnderAnInterfaceObjectGetsARectRoot) {
    testing_support::TestWorld test;
    engine::GameObject& canvas = engine::UiFactory::MakeCanvas(test.world(), "Canvas");
    // The build function adds nothing, so the kind of transform depends only on the parent passed
    // to Instantiate.
    const engine::Prefab popup{"Popup", [](engine::GameObject&) {}};
    engine::GameObject& underCanvas = test.world().Instantiate(popup, &canvas);
    engine::GameObject& loose = test.world().Instantiate(popup);
    // A pointer cast gives null when the type doesn't match, which tells a plain transform from a
    // RectTransform.
    EXPECT_NE(dynamic_cast<engine::RectTransform*>(&underCanvas.transform()), nullptr);
    EXPECT_EQ(dynamic_cast<engine::RectTransform*>(&loose.transform()), nullptr);
}

}  // namespace
