// The game from launch: the loader brings up the title screen, one tap on play loads the game scene
// behind the overlay, and the game scene's HUD answers: the tab bar opens its panels and the back
// key brings up the exit popup.

#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/scenes/Scenes.h"
#include "engine/device/LocalNotifications.h"
#include "engine/core/Core.h"
#include "engine/scene/SceneManager.h"
#include "shell/BaseScene.h"
#include "shell/CheckQuitGame.h"
#include "shell/ExitPopup.h"
#include "shell/LoadingScene.h"
#include "shell/SettingPopup.h"
#include "shell/Tab.h"
#include "shell/TutorialManager.h"
#include "tests/support/TestWorld.h"
#include "tests/support/UiDriver.h"

namespace {

// Drives the game inside the test process, in simulated time: SetUp loads the first scene, and
// nothing moves on until a test steps its world. EnterGame goes through the title by tapping Play,
// with PlayUntilLoaded waiting on both sides of the tap. Tests that need a player past the
// tutorial write their preferences before EnterGame, so the game scene loads with them in place.
class GameStartTest : public ::testing::Test {
public:
    void SetUp() override {
        content::RegisterContent(test.world());
        test.world().scenes().LoadSceneNow(content::kFirstScene);
    }
    const std::string& Scene() { return test.world().scenes().activeSceneName(); }
    // A loader that does not exist counts as no overlay; the null check has to come first because
    // the group is reached through it.
    bool OverlayShown() {
        LoadingScene* loader = LoadingScene::instance.Get();
        return loader != nullptr && loader->loadingGroup.Get()->activeSelf();
    }
    // Steps until the overlay has finished loading `scene` (at most `seconds`).
    void PlayUntilLoaded(const std::string& scene, double seconds = 10.0) {
        for (double t = 0; t < seconds; t += 0.1) {
            test.StepSeconds(0.1);
            // Both conditions are needed: the scene can already be the active one while the
            // overlay still covers it.
            if (Scene() == scene && !OverlayShown()) return;
        }
        // FAIL() returns from this helper only. After a timeout the calling test carries on with
        // the failure recorded, so later failures may just follow from this one.
        FAIL() << "still " << Scene() << " after " << seconds << " s";
    }
    void EnterGame() {
        PlayUntilLoaded(content::kHomeSceneName);
        ASSERT_TRUE(testing_support::Tap(test, "Canvas/PlayButton"));
        test.StepSeconds(0.5);
        PlayUntilLoaded(content::kGameSceneName);
    }

    testing_support::TestWorld test;
};

TEST_F(GameStartTest, TheLoaderBringsUpTheTitleAndOnePlayTapTheGame) {
    test.StepSeconds(0.5);
    EXPECT_EQ(Scene(), content::kFirstScene);
    EXPECT_TRUE(OverlayShown());
    PlayUntilLoaded(content::kHomeSceneName);
    ASSERT_TRUE(testing_support::Tap(test, "Canvas/PlayButton"));
    test.StepSeconds(0.3);
    // The result is ignored on purpose, since the tap may or may not reach the button by now; what
    // matters is that the game scene still loads afterwards.
    testing_support::Tap(test, "Canvas/PlayButton");  // a second tap while the first load runs
    test.StepSeconds(0.3);
    EXPECT_TRUE(OverlayShown());
    PlayUntilLoaded(content::kGameSceneName);
    EXPECT_NE(test.Find("Canvas/Hud/TabBar"), nullptr);
}

TEST_F(GameStartTest, TheTreeTabOpensItsPanelInTheGameScene) {
    EnterGame();
    testing_support::TapAt(test, 0, 300);  // the guided run's welcome; its next step points at the tree tab
    test.StepSeconds(0.5);
    ASSERT_TRUE(testing_support::Tap(test, "Canvas/Hud/TabBar/TreeButton"));
    test.StepSeconds(0.6);
    ASSERT_NE(Tab::instance.Get(), nullptr);
    EXPECT_EQ(Tab::instance.Get()->tabState, Tab::TabState::Tree);
    EXPECT_TRUE(test.Get("Canvas/Hud/TabBar/Container/TreePanel").activeSelf());
}

TEST_F(GameStartTest, WithTheTutorialDoneTheBackKeyShowsTheInterstitialThenTheExitPopup) {
    test.prefs().SetInt("Tutorial_Done_Key", 1);
    test.prefs().SetInt(TutorialManager::Tutorial_Show_Key, 0);
    EnterGame();
    testing_support::Back(test);
    test.StepSeconds(0.5);
    ASSERT_NE(CheckQuitGame::instance.Get(), nullptr);
    // The flag is already up while no ExitPopup exists yet, so it marks the whole quit sequence
    // and not just the popup.
    EXPECT_TRUE(CheckQuitGame::instance.Get()->isShowPopup);
    EXPECT_EQ(test.world().FindObjectOfType<ExitPopup>(), nullptr) << "the interstitial comes first";
    // With the 0.5 s stepped above, this makes 3.5 s since the back key, half a second more than
    // the close button needs.
    test.StepSeconds(3.0);  // its close button comes after 3 s
    ASSERT_TRUE(testing_support::Tap(test, "DeviceOverlay/AdCard/Card/CloseButton"));
    test.StepSeconds(0.5);
    EXPECT_NE(test.world().FindObjectOfType<ExitPopup>(), nullptr);
}

TEST_F(GameStartTest, WithTheTutorialDoneTheGearOpensTheSettingsShowingTheStoredSwitches) {
    test.prefs().SetInt("Tutorial_Done_Key", 1);
    test.prefs().SetInt(TutorialManager::Top_Banner_Button_Show_Key, 1);
    EnterGame();
    ASSERT_TRUE(testing_support::Tap(test, "Canvas/Hud/TopBanner/SettingButton"));
    test.StepSeconds(0.6);
    const SettingPopup* settings = test.world().FindObjectOfType<SettingPopup>();
    ASSERT_NE(settings, nullptr);
    ASSERT_NE(settings->soundButtonImage.Get(), nullptr);
    // This test stores no sound setting, so the enabled sprite is what a save without one has to
    // show.
    EXPECT_EQ(settings->soundButtonImage.Get()->sprite(), settings->enableSprite);
}

TEST_F(GameStartTest, SendingTheGameToTheBackgroundSchedulesItsReminders) {
    EnterGame();
    engine::LocalNotifications& notifications = engine::LocalNotifications::Current();
    // Drops whatever was recorded during the launch, so that only calls made by the pause and
    // resume below are counted.
    notifications.ClearCalls();
    test.world().SetPaused(true);
    test.world().SetPaused(false);
    bool sent = false;
    // Cancellations are recorded in the same list and do not count: two cancels and one scheduled
    // reminder give true, two cancels alone give false.
    for (const engine::NotificationCall& call : notifications.Calls()) sent = sent || !call.cancel;
    EXPECT_TRUE(sent);
}

}  // namespace
