// The icon-reward effect: a copy of the icon flies in a straight line above the popups, shrinking
// if asked, and is gone once it has landed.

#include "framework/FlyAnimManager.h"

#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Vector3;

class FlyAnimManagerTest : public ::testing::Test {
protected:
    FlyAnimManagerTest() {
        canvas = &engine::UiFactory::MakeCanvas(test.world(), "Canvas");
        icon = &engine::UiFactory::MakeImage(*canvas, "Reward", {160, 120}, engine::Color(1, 0.5f, 0.25f, 1));
        hud = &engine::UiFactory::MakeObject(*canvas, "Hud");
        fly = &test.world().CreateObject("FlyAnimManager").AddComponent<FlyAnimManager>();
        // A flight of one second makes the steps below read as fractions of the path: 0.5 s is
        // halfway.
        fly->timeToFly = 1.0f;
        test.Step();
    }
    testing_support::TestWorld test;
    // These pointers own nothing. The objects belong to the world, so they must not be used after
    // it destroys them.
    engine::GameObject* canvas = nullptr;
    engine::Image* icon = nullptr;
    engine::GameObject* hud = nullptr;
    FlyAnimManager* fly = nullptr;
};

// Follows one flight from (-2, 1) to (2, 5). Halfway the copy should be at (0, 3), and the
// callback must not have run yet.
TEST_F(FlyAnimManagerTest, ACopyOfTheIconFliesStraightAboveThePopupsShrinksLandsAndGoes) {
    int landed = 0;
    engine::GameObject* copy =
        fly->FlyTo(*icon, {-2, 1, 0}, {2, 5, 0}, &hud->transform(), true, Callback<>(*fly, [&landed] { ++landed; }));
    ASSERT_NE(copy, nullptr);
    // The handle turns empty when the object is destroyed. The raw `copy` pointer could not be
    // tested for that after the landing.
    engine::Ref<engine::GameObject> flying(*copy);
    EXPECT_EQ(copy->transform().parent(), &hud->transform());
    ASSERT_NE(copy->GetComponent<engine::Canvas>(), nullptr);
    EXPECT_EQ(copy->GetComponent<engine::Canvas>()->sortingLayerName(), "FlyAnim");
    const engine::Image* look = copy->GetComponentInChildren<engine::Image>();
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->color(), icon->color());
    EXPECT_EQ(look->rectTransform()->rect().size(), (engine::Vector2{160, 120}));

    test.StepSeconds(0.5);
    ASSERT_TRUE(flying);
    const Vector3 half = flying->transform().position();
    EXPECT_NEAR(half.x, 0, 0.1f) << "linear, no easing";
    EXPECT_NEAR(half.y, 3, 0.1f);
    // A steady shrink from 1 to 0.1 passes 0.55 at its midpoint.
    EXPECT_NEAR(flying->transform().localScale().x, 0.55f, 0.05f);
    EXPECT_EQ(landed, 0);

    // That makes 1.1 s against a flight of 1 s, so the copy has landed. The callback has run by
    // now, and the object is checked only after a further step.
    test.StepSeconds(0.6);
    EXPECT_EQ(landed, 1);
    test.Step();
    EXPECT_FALSE(flying) << "the copy is destroyed once it has landed";
    EXPECT_TRUE(icon->gameObject().activeSelf()) << "the icon itself stays";
}

// Destroying the copy's parent at 0.5 s takes the copy with it. The 1 s stepped afterwards runs
// past the moment it would have landed, so `landed` staying 0 shows that the callback was dropped
// and not just late.
TEST_F(FlyAnimManagerTest, WithoutShrinkingTheCopyKeepsItsSizeAndACopyTornDownEarlyRunsNothing) {
    int landed = 0;
    engine::Ref<engine::GameObject> flying(*fly->FlyTo(*icon, {0, 0, 0}, {4, 0, 0}, &hud->transform(), false,
                                                       Callback<>(*fly, [&landed] { ++landed; })));
    test.StepSeconds(0.5);
    ASSERT_TRUE(flying);
    EXPECT_FLOAT_EQ(flying->transform().localScale().x, 1.0f);
    test.world().Destroy(*hud);
    test.StepSeconds(1.0);
    EXPECT_FALSE(flying);
    EXPECT_EQ(landed, 0);

    // Without a parent the call returns null and drops the callback, so a caller can't count on it
    // to finish its own work.
    EXPECT_EQ(fly->FlyTo(*icon, {}, {1, 1, 0}, nullptr, true, Callback<>(*fly, [&landed] { ++landed; })), nullptr);
    EXPECT_EQ(landed, 0) << "no parent: nothing flies, nothing runs";
}

}  // namespace
