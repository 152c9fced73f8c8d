/*
 * Builds a small tree of game objects and checks how their transforms and links behave when moved,
 * reparented, reordered, looked up by path or carried over a scene change. The fixture nests three
 * objects, Canvas, Menu and SettingButton, and each test changes one part of that tree and reads
 * the result from another, mostly without stepping a frame, so the effects must show at once.
 */
#include <gtest/gtest.h>

#include "tests/support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// Compares within a tolerance, because rotating by sine and cosine in floats does not give exact
// values.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

struct TransformTest : testing::Test {
    TestWorld test;
    World& world = test.world();
    GameObject& root = world.CreateObject("Canvas");
    GameObject& menu = world.CreateObject("Menu", &root);
    GameObject& button = world.CreateObject("SettingButton", &menu);
};

TEST_F(TransformTest, WorldPositionComposesParentsAndSettingItStoresTheLocalValue) {
    root.transform().SetLocalPosition({10, 0, 0});
    root.transform().SetLocalScale({2, 2, 1});
    menu.transform().SetLocalRotation(90);
    button.transform().SetLocalPosition({1, 0, 0});
    // Outwards from the button: (1, 0) turned by 90 degrees is (0, 1), scaled by 2 is (0, 2), and
    // moved by 10 is (10, 2).
    ExpectNear(button.transform().position(), {10, 2, 0});  // rotated onto +y, then doubled

    // This world point is the canvas's own origin, and the menu has no offset, so the stored local
    // position is zero.
    button.transform().SetPosition({10, 0, 0});
    ExpectNear(button.transform().localPosition(), {0, 0, 0});
    EXPECT_FLOAT_EQ(button.transform().rotation(), 90);
    menu.transform().SetLocalRotation(-90);
    EXPECT_FLOAT_EQ(menu.transform().localRotation(), 270);  // read back in [0, 360)
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPlaceWhenAsked) {
    menu.transform().SetLocalPosition({5, 5, 0});
    GameObject& other = world.CreateObject("Other");
    other.transform().SetLocalPosition({-3, 0, 0});
    // By default the world place is kept: the button stays at (5, 5), and under a parent at (-3,
    // 0) its local position becomes (8, 5).
    button.transform().SetParent(&other.transform());
    ExpectNear(button.transform().position(), {5, 5, 0});
    button.transform().SetParent(&menu.transform(), false);
    ExpectNear(button.transform().position(), {13, 10, 0});  // keeps the local (8, 5) under the menu
}

TEST_F(TransformTest, ACycleIsRefused) {
    // The button is a descendant of root, so accepting this would close a loop. The call leaves
    // both existing links as they were.
    root.transform().SetParent(&button.transform());
    EXPECT_EQ(root.parent(), nullptr);
    EXPECT_EQ(button.parent(), &menu);
}

TEST_F(TransformTest, FindFollowsNamesFromTheSceneRoot) {
    EXPECT_EQ(world.Find("Canvas/Menu/SettingButton"), &button);
    EXPECT_EQ(root.Find("Menu/SettingButton"), &button);
    EXPECT_EQ(world.Find("Canvas/Nope"), nullptr);
    EXPECT_EQ(button.Path(), "Canvas/Menu/SettingButton");
    world.Destroy(menu);
    EXPECT_EQ(world.Find("Canvas/Menu"), nullptr);  // a destroyed object is not found, even before the flush
}

TEST_F(TransformTest, SiblingIndexMovesAChildAmongItsSiblings) {
    GameObject& second = world.CreateObject("Second", &menu);
    GameObject& third = world.CreateObject("Third", &menu);
    // The order goes from button, second, third to third, button, second.
    third.transform().SetAsFirstSibling();
    EXPECT_EQ(&menu.child(0), &third);
    EXPECT_EQ(button.transform().GetSiblingIndex(), 1);
    button.transform().SetSiblingIndex(99);  // clamped
    EXPECT_EQ(&menu.child(2), &button);
    EXPECT_EQ(&menu.child(1), &second);
}

TEST_F(TransformTest, KeptObjectsSurviveASceneChangeAndTheRestIsDestroyed) {
    world.DontDestroyOnLoad(button);  // keeps its whole root
    GameObject& lost = world.CreateObject("Lost");
    // After the scene change the plain reference to this object is dangling and must not be used.
    // The Ref turns false instead, which makes the check below possible.
    Ref<GameObject> lostRef(lost);
    world.ReplaceActiveScene("Next", [](World& w) { w.CreateObject("Fresh"); });
    EXPECT_FALSE(lostRef);
    EXPECT_EQ(world.Find("Canvas/Menu/SettingButton"), &button);
    EXPECT_NE(world.Find("Fresh"), nullptr);
    EXPECT_EQ(world.activeScene().name(), "Next");
}

}  // namespace
