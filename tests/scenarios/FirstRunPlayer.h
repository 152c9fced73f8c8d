#pragma once
// FirstRunPlayer: plays the guided first run headless the way a new player does, through the real
// scenes (loader, title, game) and the real taps: every tap goes through the raycast, so a tap the
// tutorial's dimming would swallow fails the test. The wall clock moves with the game clock (the
// planting and the power-ups count on it).

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "shell/TutorialType.h"
#include "tests/support/TestWorld.h"

namespace scenarios {

class FirstRunPlayer : public ::testing::Test {
public:
    static constexpr const char* kTabBar = "Canvas/Hud/TabBar";
    static constexpr const char* kFirstRow =
        "Canvas/Hud/TabBar/Container/TreePanel/Frame/Content/TreeList/Rows/TreeViewItem";
    static constexpr const char* kBoosts = "Canvas/Hud/TabBar/Container/PowerUpPanel/Frame/Content/Row0";

    void SetUp() override;

    // Game and wall clock together, in small steps.
    void Play(double seconds);
    // From the loader to the game scene with its first step on screen.
    void EnterGame();
    // The game scene built again from what is stored (kept services stay): a restart that does not
    // pass through the title screen.
    void RestartGameScene();

    TutorialType Current() const;
    bool Showing(TutorialType type) const;
    // Taps the object at `path` and fails the test when something else is in front of it.
    void TapOn(std::string_view path);
    void TapOn(engine::GameObject& object);
    // The first object called `name` under `root` (active ones only), or none.
    static engine::GameObject* FindNamed(engine::GameObject& root, std::string_view name);

    // Each plays one step of the chain from the state the one before leaves, and checks that the
    // next step is on screen.
    void ContinueWelcome();        // 0 -> 1
    void OpenTreesToPlant();       // 1 -> 2
    void PickTheFirstTree();       // 2 -> 3
    void PlantInTheFirstSlot();    // 3 -> (growing) -> 4
    void TapTheTreeFiveTimes();    // 4 -> 5
    void CollectTheGift();         // 5 -> 16
    void OpenTreesToUpgrade();     // 16 -> 14
    void UpgradeNineTimes();       // 14 -> 15
    void UpgradeTenfoldFourTimes();  // 15 -> 6
    void OpenTheWheel();           // 6 -> 7
    void SpinAndClaim();           // 7 -> 8
    void OpenSpecialTrees();       // 8 -> 9
    void ContinueSpecial();        // 9 -> 13
    void OpenBoosts();             // 13 -> 10
    void UseMiracleRain();         // 10 -> 11
    void WatchTheRain();           // 11 -> 12
    void UpgradeTheRain();         // 12 -> done, well-done note
    void CloseWellDone();          // -> nothing on screen

    testing_support::TestWorld test;
};

}  // namespace scenarios
