// The power-ups' shell hooks answered from the game scene: whether the tab bar is closed, and the
// power-up tab's red dot.

#include "features/powerups/PowerUpSceneLinks.h"

#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "features/powerups/PowerUpCollaborators.h"
#include "shell/NotificationCenter.h"
#include "shell/Tab.h"
#include "tests/support/TestWorld.h"

namespace {

// Checks that adding the component fills the shared hooks and that destroying it clears them. The
// tab bar and the badge object are created after the component, and the hooks are then asked
// again, so their answers have to follow the scene as it is at the moment of the call.
TEST(PowerUpSceneLinks, AnswerTheTabBarsStateAndThePowerUpBadgeWhileTheyLive) {
    testing_support::TestWorld test;
    engine::World& world = test.world();
    engine::GameObject& links = world.CreateObject("PowerUpSceneLinks");
    links.AddComponent<PowerUpSceneLinks>();
    const PowerUpCollaborators& hooks = PowerUpCollaborators::Get();
    EXPECT_TRUE(hooks.TabBarHidden()) << "no tab bar reads as closed";

    Tab& tab = world.CreateObject("Tab").AddComponent<Tab>();
    NotificationCenter& badges = world.CreateObject("NotificationCenter").AddComponent<NotificationCenter>();
    engine::GameObject& dot = world.CreateObject("PowerUpDot");
    dot.SetActive(false);
    badges.powerupNotificationObject = dot;
    test.Step();
    // A tab bar that has not been given a state still counts as closed.
    EXPECT_TRUE(hooks.TabBarHidden());
    tab.tabState = Tab::TabState::PowerUp;
    EXPECT_FALSE(hooks.TabBarHidden());

    hooks.UpdatePowerupNotification(true);
    EXPECT_TRUE(dot.activeSelf());
    hooks.UpdatePowerupNotification(false);
    EXPECT_FALSE(dot.activeSelf());

    // Destroyed at once, so the two checks below need no further frame.
    world.DestroyImmediate(links);
    EXPECT_FALSE(hooks.TabBarHidden.IsSet());
    EXPECT_FALSE(hooks.UpdatePowerupNotification.IsSet());
}

}  // namespace
