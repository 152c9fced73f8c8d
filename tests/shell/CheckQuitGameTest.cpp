// The back key's exit flow in the game scene: the six conditions that gate it, one flow at a time,
// No making it usable again, and the exit popup's Yes saving behind the overlay and quitting.

#include "shell/CheckQuitGame.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>

#include "engine/assets/Templates.h"
#include "engine/log/Log.h"
#include "shell/ExitPopup.h"
#include "shell/GameSceneLinks.h"
#include "tests/shell/GameSceneFixture.h"

namespace {

// The members are public because the rows of kGateCases are free lambdas that reach into the
// fixture to set up their blocker.
class CheckQuitGameTest : public shell_testing::GameSceneFixture {
public:
    // The popup is opened by path, so its prefab must be registered before the first back press. A
    // bare ExitPopup component is enough for the flow.
    void SetUp() override {
        test.world().templates().Register(CheckQuitGame::kExitPopupPath, engine::Prefab{"ExitPopup", [](engine::GameObject& root) {
                                              root.AddComponent<ExitPopup>();
                                          }});
    }
    // Adds the quit check and the saving overlay to the common scene. The overlay starts hidden so
    // that the Yes test can see it appear, and the extra frame is for the objects created after
    // the one Build() runs.
    void BuildExitScene(bool tutorialDone = true) {
        Build(tutorialDone);
        check = &test.world().CreateObject("CheckQuitGame").AddComponent<CheckQuitGame>();
        check->baseScene = *scene;
        overlay = &test.world().CreateObject("SavingOverlay");
        overlay->SetActive(false);
        bootstrap->uiLoadingSaveData = *overlay;
        test.Step();
    }
    // Presses back and gives the popup two frames to open. Returns null when no popup is open or
    // when the topmost one is not an exit popup, so callers assert on the result before using it.
    ExitPopup* OpenExitPopup() {
        testing_support::Back(test);
        test.Step(2);
        return scene->currentPopups.empty() ? nullptr : scene->currentPopups.back().Get()->GetComponent<ExitPopup>();
    }

    CheckQuitGame* check = nullptr;
    engine::GameObject* overlay = nullptr;
};

struct GateCase {
    const char* blocker;
    std::function<void(CheckQuitGameTest&)> arrange;
};

// Each row breaks one condition in a scene that otherwise lets the back key through, so a failing
// row points at its own gate.
const GateCase kGateCases[] = {
    {"the exit flow is under way", [](CheckQuitGameTest& t) { t.check->isShowPopup = true; }},
    {"a tutorial step shows", [](CheckQuitGameTest& t) { t.tutorial->SetTutorialShow(true); }},
    {"the tutorial is not done", [](CheckQuitGameTest& t) { t.tutorial->SetTutorialDone(false); }},
    {"the daily reward shows", [](CheckQuitGameTest&) { GameSceneLinks::Get().IsShowDaily = [] { return true; }; }},
    {"a popup is open",
     [](CheckQuitGameTest& t) {
         // Opened through the scene, without the back key; the two frames let it arrive before the
         // test counts the popups.
         t.scene->OpenPopup<Popup>(CheckQuitGame::kExitPopupPath);
         t.test.Step(2);
     }},
    {"a spin reward waits", [](CheckQuitGameTest&) { GameSceneLinks::Get().WaitingToShowRewardPopup = [] { return true; }; }},
};

// The parameter is an index into kGateCases, not the row itself.
class CheckQuitGateTest : public CheckQuitGameTest, public ::testing::WithParamInterface<size_t> {};

TEST_P(CheckQuitGateTest, TheBackKeyDoesNothingWhile) {
    BuildExitScene();
    const GateCase& row = kGateCases[GetParam()];
    row.arrange(*this);
    // Both values are read after arrange() because some rows change them: the first sets the flag
    // and the fifth opens a popup. The test therefore asks for no change, not for zero and false.
    const size_t popupsBefore = scene->currentPopups.size();
    const bool flagBefore = check->isShowPopup;
    testing_support::Back(test);
    test.Step(3);
    EXPECT_EQ(scene->currentPopups.size(), popupsBefore) << row.blocker;
    EXPECT_EQ(check->isShowPopup, flagBefore) << row.blocker;
}

// The range follows the table's size, so a new row is run without touching this line. The tests
// are named Case0 to Case5.
INSTANTIATE_TEST_SUITE_P(SixConditions, CheckQuitGateTest, ::testing::Range<size_t>(0, std::size(kGateCases)),
                         [](const ::testing::TestParamInfo<size_t>& param) { return "Case" + std::to_string(param.param); });

TEST_F(CheckQuitGameTest, TheBackKeyOpensTheExitPopupOnceAndNoMakesItWorkAgain) {
    BuildExitScene();
    ExitPopup* popup = OpenExitPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(check->isShowPopup);
    EXPECT_EQ(sound->currentAudioClick, sound->show_Hide_Popup) << "OnOpen plays the popup sound";

    testing_support::Back(test);
    test.Step(3);
    EXPECT_EQ(scene->currentPopups.size(), 1u) << "a second press during the flow does nothing";

    popup->OnNoButtonClick();
    // Leaves time for the popup to close before the flag and the list are checked.
    test.StepSeconds(0.3);
    EXPECT_FALSE(check->isShowPopup);
    EXPECT_TRUE(scene->currentPopups.empty());
    EXPECT_NE(OpenExitPopup(), nullptr) << "after No the back key works again";
}

TEST_F(CheckQuitGameTest, AnExitPopupClosedAnyOtherWayFreesTheBackKey) {
    BuildExitScene();
    ExitPopup* popup = OpenExitPopup();
    ASSERT_NE(popup, nullptr);
    // Goes round the No handler, so the flag can only be cleared by the closing itself.
    popup->Close();
    test.Step();
    EXPECT_FALSE(check->isShowPopup);
}

TEST_F(CheckQuitGameTest, YesSavesBehindTheOverlayThenQuitsAfterTheDelay) {
    BuildExitScene();
    int saves = 0;
    // Only the coin step is replaced; it counts how often the whole save-all runs.
    Bootstrap::savers.SaveCoins = [&saves] { ++saves; };
    ExitPopup* popup = OpenExitPopup();
    ASSERT_NE(popup, nullptr);
    engine::LogCapture log;
    popup->OnYesButtonClick();
    EXPECT_TRUE(log.Contains(" OnYesButtonClick"));
    // No frame has passed since the tap, so both the overlay and the save must happen inside
    // OnYesButtonClick(); only the quit is delayed.
    EXPECT_TRUE(overlay->activeSelf());
    EXPECT_EQ(saves, 1);
    // The two steps bracket the delay: the first check falls 0.1 s before it ends, the second 0.1
    // s after.
    test.StepSeconds(bootstrap->delayForSaveData - 0.1);
    EXPECT_FALSE(test.world().QuitRequested());
    test.StepSeconds(0.2);
    EXPECT_TRUE(test.world().QuitRequested());
}

}  // namespace
