// A claimed power-up reward sends a shrinking copy of its image to that power-up's effect indicator
// in the HUD; a card sends no icon.

#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "features/powerups/PowerUpActivator.h"
#include "features/powerups/PowerUpActivatorManager.h"
#include "features/spin/SpinRewardPopup.h"
#include "framework/FlyAnimManager.h"
#include "shell/Menu.h"
#include "tests/support/TestWorld.h"

namespace {

// Builds a small HUD with two effect indicators and a reward popup on one canvas, then claims
// rewards through the popup and watches for flying icons. A claim makes the icon a direct child of
// the HUD object, where the tests count it and follow it to the indicator. The world is stepped
// once after wiring, before a popup opens.
class SpinRewardFlightTest : public ::testing::Test {
protected:
    SpinRewardFlightTest() {
        engine::World& world = test.world();
        engine::GameObject& canvas = engine::UiFactory::MakeCanvas(world, "Canvas");
        hud = &engine::UiFactory::MakeObject(canvas, "Hud");
        hud->AddComponent<Menu>();
        engine::GameObject& row = engine::UiFactory::MakeObject(*hud, "Indicators");
        auto& indicators = row.AddComponent<PowerUpActivatorManager>();
        // Two indicators stand 600 units apart, so an icon sent to the wrong power-up cannot pass
        // the position check.
        for (PowerUpType kind : {PowerUpType::MiracleRain, PowerUpType::BeLikeBee}) {
            engine::GameObject& holder = engine::UiFactory::MakeObject(row, "Indicator", {120, 120}, {kind == PowerUpType::BeLikeBee ? 300.0f : -300.0f, 700});
            auto& indicator = holder.AddComponent<PowerUpActivator>();
            indicator.type = kind;
            indicators.powerupActivators.emplace_back(indicator);
        }
        // Index 1 is the Be Like Bee indicator, following the order of the loop above.
        beeIndicator = indicators.powerupActivators[1].Get();
        // Fixes the flight at one second; the times stepped in the flight test rely on it.
        world.CreateObject("FlyAnimManager").AddComponent<FlyAnimManager>().timeToFly = 1.0f;
        engine::GameObject& popupObject = engine::UiFactory::MakeObject(canvas, "SpinRewardPopup", {800, 900});
        popup = &popupObject.AddComponent<SpinRewardPopup>();
        popup->rewardImage = engine::UiFactory::MakeImage(popupObject, "Image", {200, 200}, engine::Color::White(), nullptr, {0, 100});
        test.Step();
    }

    int FlyingIcons() const {
        int count = 0;
        const engine::Transform& root = hud->transform();
        for (size_t i = 0; i < root.childCount(); ++i) count += root.GetChild(i).gameObject().name() == "FlyIcon" ? 1 : 0;
        return count;
    }

    testing_support::TestWorld test;
    engine::GameObject* hud = nullptr;
    PowerUpActivator* beeIndicator = nullptr;
    SpinRewardPopup* popup = nullptr;
};

TEST_F(SpinRewardFlightTest, APowerUpRewardFliesItsImageShrinkingToThatPowerUpsIndicator) {
    popup->OnOpen(SpinRewardItem{SpinType::ActiveBeLikeBee, "Reward_BeLikeBee", "Be Like Bee", "", 10}, true);
    popup->OnClaim();
    ASSERT_EQ(FlyingIcons(), 1);
    engine::GameObject* icon = hud->Find("FlyIcon");
    ASSERT_NE(icon, nullptr);
    // The reference turns false once the object is destroyed, so the end of the flight can be
    // tested without touching the raw pointer, which dangles by then.
    engine::Ref<engine::GameObject> flying(*icon);
    // At 0.98 s of the one-second flight the icon still exists but is almost at its target and
    // nearly shrunk away. The further 0.1 s below takes it past the end, where it must be gone.
    test.StepSeconds(0.98);
    ASSERT_TRUE(flying);
    const engine::Vector3 near = flying->transform().position();
    const engine::Vector3 target = beeIndicator->transform().position();
    EXPECT_NEAR(near.x, target.x, 0.2f);
    EXPECT_NEAR(near.y, target.y, 0.2f);
    EXPECT_LT(flying->transform().localScale().x, 0.2f);
    test.StepSeconds(0.1);
    EXPECT_FALSE(flying);
}

TEST_F(SpinRewardFlightTest, ACardRewardSendsNoIcon) {
    popup->OnOpen(SpinRewardItem{SpinType::CollectCard, "Reward_Card", "A card", "", 1}, true);
    popup->OnClaim();
    // Checked straight after the claim, at the same moment at which a power-up reward already has
    // its icon.
    EXPECT_EQ(FlyingIcons(), 0);
}

}  // namespace
