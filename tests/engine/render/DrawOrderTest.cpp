// The draw pass: what is drawn, in which order, with which clip, and the raycaster that shares it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/render/DrawSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// The references point into the test world and its draw system, so test has to be declared first:
// members are initialised in declaration order.
struct DrawOrderTest : testing::Test {
    testing_support::TestWorld test;
    World& world = test.world();
    DrawSystem& drawing = world.GetSystem<DrawSystem>();

    // Builds the frame on the spot without stepping the world, so a test can change objects after
    // a step and see what the draw pass makes of them before the next one.
    std::vector<std::string> DrawnNames() {
        drawing.BuildFrame();
        std::vector<std::string> names;
        for (Drawable* drawable : drawing.lastDrawOrder()) names.push_back(drawable->gameObject().name());
        return names;
    }

    // Takes world units, where 100 canvas units are 1. The order is the raycaster's own, with the
    // front graphic first.
    std::vector<std::string> HitNames(Vector2 worldPoint) {
        std::vector<std::string> names;
        for (const UiRaycastHit& hit : drawing.RaycastAllWorld(worldPoint)) names.push_back(hit.graphic->gameObject().name());
        return names;
    }

    // The default 200 × 200 image spans -1 to 1 in the world when it sits at the centre, so it
    // covers the point (0, 0) that most tests probe.
    Image& Add(GameObject& parent, const std::string& name, Vector2 size = {200, 200}) {
        return UiFactory::MakeImage(parent, name, size, Color::White());
    }
};

TEST_F(DrawOrderTest, LayerThenOrderThenTreeOrderWithTheActiveSceneBeforeThePersistentOne) {
    GameObject& popup = UiFactory::MakeCanvas(world, "PopupCanvas", "Popup", 0);
    Add(popup, "p");
    GameObject& main = UiFactory::MakeCanvas(world, "Main", "Default", 0);
    Image& a1 = Add(main, "a1");
    Add(a1.gameObject(), "a2");
    GameObject& nested = UiFactory::MakeObject(main, "Nested");
    nested.AddComponent<Canvas>().SetSortingOrder(99);  // no override: follows Main
    Add(nested, "n");
    GameObject& tutorial = UiFactory::MakeSortingCanvas(main, "Highlight", "Tutorial", 1);
    Add(tutorial, "t");
    Add(main, "a3");
    GameObject& later = UiFactory::MakeCanvas(world, "Later", "Default", 5);
    Add(later, "c");
    GameObject& kept = UiFactory::MakeCanvas(world, "Kept", "Default", 0);
    Add(kept, "k");
    // Kept shares layer Default and order 0 with Main, so only the scene and tree rules are left
    // to place k after a3.
    world.DontDestroyOnLoad(kept);
    test.Step();

    // Default at order 0 gives a1, a2, n, a3 and k, and Default at order 5 gives c. Tutorial and
    // Popup follow, although their orders 1 and 0 are below 5, because the layer is compared
    // before the order. The nested canvas's 99 has no effect.
    EXPECT_THAT(DrawnNames(), ElementsAre("a1", "a2", "n", "a3", "k", "c", "t", "p"));
    // Front-first raycasts are the same order reversed (every image covers the centre).
    EXPECT_THAT(HitNames({0, 0}), ElementsAre("p", "t", "c", "k", "a3", "n", "a2", "a1"));
}

TEST_F(DrawOrderTest, UnknownLayerIsDefaultWithOneLogLine) {
    // The capture has to exist before the canvas is made, since the unknown layer is logged while
    // MakeCanvas runs or soon after.
    LogCapture capture;
    GameObject& canvasObject = UiFactory::MakeCanvas(world, "Odd", "Nope", 3);
    Canvas& canvas = *canvasObject.GetComponent<Canvas>();
    EXPECT_EQ(canvas.sortingLayerName(), "Default");
    // Only the layer falls back, to index 0; the requested order 3 is kept.
    EXPECT_EQ(canvas.sortKey(), (SortingKey{0, 3}));
    EXPECT_EQ(capture.Lines().size(), 1u);
    EXPECT_TRUE(capture.Contains("Nope"));
}

TEST_F(DrawOrderTest, OnlyStartedActiveEnabledDrawablesAreDrawn) {
    GameObject& canvasObject = UiFactory::MakeCanvas(world, "Canvas");
    Image& hidden = Add(canvasObject, "hidden");
    Image& disabled = Add(canvasObject, "disabled");
    Add(canvasObject, "shown");
    GameObject& off = UiFactory::MakeCanvas(world, "Off");
    Add(off, "underDisabledCanvas");
    test.Step();
    // These changes come after the step, so the objects have already started and drop out only
    // because they are inactive, disabled or under a disabled canvas.
    hidden.gameObject().SetActive(false);
    disabled.SetEnabled(false);
    off.GetComponent<Canvas>()->SetEnabled(false);
    Add(canvasObject, "late");  // made after the frame's start pass: not started yet

    EXPECT_THAT(DrawnNames(), ElementsAre("shown"));
    EXPECT_THAT(HitNames({0, 0}), ElementsAre("late", "shown"));  // hits need no start
    // This step starts "late", which then draws after "shown" as the later sibling.
    test.Step();
    EXPECT_THAT(DrawnNames(), ElementsAre("shown", "late"));
}

TEST_F(DrawOrderTest, RaycastsKeepTargetsUnderThePointAndSkipNonTargets) {
    GameObject& canvasObject = UiFactory::MakeCanvas(world, "Canvas");
    // Moved 300 canvas units left, the image spans x -4 to -2 and y -1 to 1 in the world, clear of
    // the centre. The point (-3, 1.05) below is just past its top edge.
    Add(canvasObject, "left", {200, 200}).rectTransform()->SetAnchoredPosition({-300, 0});
    Add(canvasObject, "decor").SetRaycastTarget(false);
    UiFactory::MakeRaycastReceiver(canvasObject, "receiver", {100, 100});
    test.Step();

    // The decor image covers this point too, but it is not a raycast target.
    EXPECT_THAT(HitNames({0, 0}), ElementsAre("receiver"));
    EXPECT_THAT(HitNames({-3, 0}), ElementsAre("left"));
    EXPECT_THAT(HitNames({-3, 1.05f}), ElementsAre());
    // Screen points go through the camera: the 1080 × 1920 screen's centre is world (0, 0).
    ASSERT_EQ(drawing.RaycastAll({540, 960}).size(), 1u);
    EXPECT_EQ(drawing.RaycastAll({540, 960})[0].graphic->gameObject().name(), "receiver");
}

TEST_F(DrawOrderTest, MasksClipTheirChildrenDrawsAndRaycastsAndNestedMasksIntersect) {
    GameObject& canvasObject = UiFactory::MakeCanvas(world, "Canvas");
    Image& window = Add(canvasObject, "window", {200, 200});  // world ±1
    window.gameObject().AddComponent<RectMask>();
    // At 400 × 400 this reaches ±2, past the window on each side, so the mask has something to cut
    // off.
    Image& content = Add(window.gameObject(), "content", {400, 400});
    GameObject& inner = UiFactory::MakeObject(window.gameObject(), "inner", {100, 400}, {100, 0});  // x 0.5..1.5
    // Hiding the mask graphic removes only its drawing. The object still clips its children and
    // can still be hit, as the raycast at x 0.75 shows.
    inner.AddComponent<Mask>().SetShowMaskGraphic(false);
    inner.AddComponent<Image>();
    Add(inner, "deep", {400, 400});
    Add(canvasObject, "after", {400, 400});
    test.Step();

    EXPECT_THAT(DrawnNames(), ElementsAre("window", "content", "deep", "after"));  // the hidden mask graphic is gone
    const std::vector<DrawCommand>& commands = drawing.drawList().Commands();
    ASSERT_EQ(commands.size(), 4u);
    // The window's own image has no clip: a mask limits its children and not the object that
    // carries it.
    EXPECT_FALSE(commands[0].clip.has_value());
    ASSERT_TRUE(commands[1].clip.has_value());
    EXPECT_NEAR(commands[1].clip->xMin, -1.0f, 1e-5f);
    EXPECT_NEAR(commands[1].clip->yMax, 1.0f, 1e-5f);
    ASSERT_TRUE(commands[2].clip.has_value());
    // The clip is the overlap of both masks: x 0.5..1.5 with -1..1 leaves 0.5..1, and y -2..2 with
    // -1..1 leaves -1..1.
    EXPECT_NEAR(commands[2].clip->xMin, 0.5f, 1e-5f);
    EXPECT_NEAR(commands[2].clip->xMax, 1.0f, 1e-5f);  // the outer mask's edge
    EXPECT_NEAR(commands[2].clip->yMin, -1.0f, 1e-5f);
    // The clip ends with the masked subtree, so a later sibling is drawn whole.
    EXPECT_FALSE(commands[3].clip.has_value());

    EXPECT_TRUE(content.RaycastHit({0.9f, 0.9f}));
    EXPECT_FALSE(content.RaycastHit({1.5f, 0.0f}));  // inside its rect, outside the mask
    EXPECT_THAT(HitNames({1.5f, 0.0f}), ElementsAre("after"));
    EXPECT_THAT(HitNames({0.75f, 0.0f}), ElementsAre("after", "deep", "inner", "content", "window"));
    // x 0.25 is left of the inner mask's edge at 0.5, so inner and deep are both missed while
    // content is still hit.
    EXPECT_THAT(HitNames({0.25f, 0.0f}), ElementsAre("after", "content", "window"));
}

}  // namespace
