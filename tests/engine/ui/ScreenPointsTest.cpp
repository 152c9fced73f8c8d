#include "engine/ui/ScreenPoints.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawSystem.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestWorld.h"
#include "tests/support/UiDriver.h"

namespace {

using engine::Vector2;
using testing_support::TestWorld;

void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

// A 540 × 960 screen: half a pixel per canvas unit, the canvas 1080 units wide, the centre at (270, 480).
TEST(ScreenPointsTest, RectCentresPlainPositionsAndCanvasPointsLandWhereTheyAreDrawn) {
    TestWorld test;
    test.world().GetSystem<engine::Input>().SetScreenSize(540, 960);
    engine::GameObject& canvas = testing_support::MakeRootCanvas(test);
    const engine::Camera& camera = test.world().GetSystem<engine::DrawSystem>().camera();

    // Pivot at the bottom-left: the rect spans canvas (100, 200)–(300, 300), so its centre is (200, 250).
    engine::GameObject& panel = testing_support::MakeRect(canvas, "Panel", {100, 200}, {200, 100}, false);
    static_cast<engine::RectTransform&>(panel.transform()).SetPivot({0, 0});
    ExpectNear(engine::ScreenCentreOf(panel, camera), {370, 605}, "rect centre, off-centre pivot");

    // A plain Transform counts by its position: world (1, −2) is 50 pixels per world unit from the centre.
    engine::GameObject& tree = test.world().CreateObject("Tree");
    tree.transform().SetPosition({1, -2, 0});
    ExpectNear(engine::ScreenCentreOf(tree, camera), {320, 380}, "plain transform");

    // Under a mask spanning canvas y −100..100 a rect spanning 50..250 is tapped in the middle of 50..100.
    engine::GameObject& view = testing_support::MakeRect(canvas, "View", {0, 0}, {400, 200});
    view.AddComponent<engine::RectMask>();
    engine::GameObject& half = testing_support::MakeRect(view, "Half", {0, 150}, {100, 200});
    ExpectNear(engine::ScreenCentreOf(half, camera), {270, 480 + 75}, "the whole rect's centre");
    const auto shown = engine::ShownScreenCentreOf(half, camera);
    ASSERT_TRUE(shown.has_value());
    ExpectNear(*shown, {270, 480 + 37.5f}, "the part inside the mask");
    EXPECT_FALSE(engine::ShownScreenCentreOf(testing_support::MakeRect(view, "Out", {0, 300}, {100, 100}), camera));
    ExpectNear(engine::ShownScreenCentreOf(panel, camera).value_or(Vector2{}), {370, 605}, "a rect wholly on screen");

    ExpectNear(engine::CanvasToScreen({0, 0}, camera), {270, 480}, "canvas centre");
    ExpectNear(engine::CanvasToScreen({-540, -960}, camera), {0, 0}, "canvas bottom-left");
    ExpectNear(engine::CanvasToScreen({540, 960}, camera), {540, 960}, "canvas top-right");
}

}  // namespace
