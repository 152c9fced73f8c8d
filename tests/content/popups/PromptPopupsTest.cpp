// The rate and policy prompts, opened through the popup stack with their real templates: the rate
// button clears the rate flag and opens the store page; accepting the terms is durable at once.

#include <gtest/gtest.h>

#include <string>

#include "board/LevelManager.h"
#include "content/popups/SettingPopupTemplates.h"
#include "engine/app/Application.h"
#include "engine/core/Core.h"
#include "framework/GameConfigManager.h"
#include "framework/GameSetting.h"
#include "shell/BaseScene.h"
#include "shell/CheckShowPolicyPopup.h"
#include "shell/PolicyPopup.h"
#include "shell/RateController.h"
#include "shell/RatePopup.h"
#include "tests/support/TestWorld.h"
#include "tests/support/UiDriver.h"

namespace {

// Gives each test a scene with a root canvas and the real templates. Open and Tap both wait after
// acting, so a test sees the popup list once it has settled.
class PromptPopupsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before any button can be tapped, so links are recorded for LastUrl to read and no
        // page is opened.
        engine::Application::SetRecordUrlsOnly(true);
        engine::GameObject& canvas = testing_support::MakeRootCanvas(test);
        scene = &test.world().CreateObject("Scene").AddComponent<BaseScene>();
        scene->canvas = canvas;
        // Popups are opened by path, so the templates have to be registered before a test calls
        // Open.
        content::popups::RegisterSettingPopupTemplates(test.world().templates());
        test.Step();
    }
    template <class T>
    void Open() {
        ASSERT_TRUE(scene->OpenPopup<T>(T::kPath));
        test.StepSeconds(0.4);
        // A single entry proves that the popup opened and that nothing else was on the stack
        // before it. A failure here leaves only Open, not the calling test.
        ASSERT_EQ(scene->currentPopups.size(), 1u);
    }
    void Tap(const std::string& path) {
        ASSERT_TRUE(testing_support::Tap(test, path)) << path;
        test.StepSeconds(0.3);
    }
    const std::string& LastUrl() {
        // A static empty string gives the returned reference something lasting to refer to when no
        // address has been recorded yet.
        static const std::string none;
        return engine::Application::OpenedUrls().empty() ? none : engine::Application::OpenedUrls().back();
    }

    testing_support::TestWorld test;
    BaseScene* scene = nullptr;
};

TEST_F(PromptPopupsTest, RatingClearsTheFlagOpensTheStorePageAndCloses) {
    Open<RatePopup>();
    // The flag must be up beforehand, or the false expected after the tap would prove nothing.
    ASSERT_TRUE(RateController::RateShow());
    Tap("Canvas/RatePopup/Frame/RateButton");
    EXPECT_FALSE(RateController::RateShow());
    EXPECT_EQ(LastUrl(), RateController::StorePageUrl());
    EXPECT_TRUE(scene->currentPopups.empty());
}

TEST_F(PromptPopupsTest, TheLinksOpenTheirPagesAndAcceptingIsDurableAtOnce) {
    Open<PolicyPopup>();
    const GameConfig& config = GameConfigManager::Config();
    Tap("Canvas/PolicyPopup/Frame/TermsButton");
    EXPECT_EQ(LastUrl(), config.termOfServiceUrl);
    Tap("Canvas/PolicyPopup/Frame/PolicyButton");
    EXPECT_EQ(LastUrl(), config.privacyPolicyUrl);
    // Both links leave the prompt open. Only accepting closes it, as checked next.
    EXPECT_EQ(scene->currentPopups.size(), 1u);

    Tap("Canvas/PolicyPopup/Frame/AcceptButton");
    EXPECT_TRUE(scene->currentPopups.empty());
    // The test makes no save call of its own between the tap and this point, so accepting has to
    // flush the setting itself.
    test.prefs().SimulateCrash();  // only flushed writes survive
    EXPECT_FALSE(GameSetting::TermOfServiceShow());
}

TEST_F(PromptPopupsTest, TheGameNeverOpensThePromptsByItself) {
    RateController& rate = test.world().CreateObject("Rate").AddComponent<RateController>();
    rate.baseScene = *scene;
    CheckShowPolicyPopup& policy = test.world().CreateObject("Policy").AddComponent<CheckShowPolicyPopup>();
    policy.baseScene = *scene;
    // The level is raised before the check runs, so the prompt is refused to a player well into
    // the game and not just to a beginner.
    LevelManager::Instance().CurrentLevel().SetIndex(30);
    rate.CheckAndShowRatePopup();
    // A full second passes before looking, so a prompt opened with a delay would be caught too.
    test.StepSeconds(1);
    EXPECT_TRUE(scene->currentPopups.empty());
    EXPECT_TRUE(scene->currentPanels.empty());
}

}  // namespace
