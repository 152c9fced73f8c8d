/*
 * Plays the guided first run with simulated taps, one step per method, so that scenario tests can
 * chain the steps. Each step taps, lets simulated time pass through Play, and then asserts which
 * tutorial step is up, which is what the next method relies on; calling them out of order fails at
 * these checks. Taps go either to an object found by its path or to a fixed screen point. A failed
 * ASSERT leaves only the method it is in, so a caller has to test HasFatalFailure between steps to
 * stop the chain.
 */
#include "tests/scenarios/FirstRunPlayer.h"

#include "board/BoardView.h"
#include "board/PlantTreeView.h"
#include "content/Content.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Core.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "features/spin/SpinRewardPopup.h"
#include "shell/LoadingScene.h"
#include "shell/Tab.h"
#include "shell/TutorialManager.h"
#include "tests/support/UiDriver.h"

namespace scenarios {

// Only loads the first scene; EnterGame does the waiting from there to the title screen and the
// game.
void FirstRunPlayer::SetUp() {
    content::RegisterContent(test.world());
    test.world().scenes().LoadSceneNow(content::kFirstScene);
}

// Moves the clock and the frames forward together in small slices, so that waits timed by either
// one progress side by side. The time is rounded up to whole slices: Play(0.12) runs three of
// them, 0.15 seconds. Zero or less does nothing.
void FirstRunPlayer::Play(double seconds) {
    constexpr double kSlice = 0.05;
    for (double t = 0; t < seconds; t += kSlice) {
        test.AdvanceClock(kSlice);
        test.StepSeconds(kSlice);
    }
}

void FirstRunPlayer::EnterGame() {
    // The scene name alone is not enough: the loading group must also be hidden before the scene
    // counts as ready to tap. A loader that does not exist yet counts as not loaded.
    auto loaded = [this](const char* scene) {
        const LoadingScene* loader = LoadingScene::instance.Get();
        return test.world().scenes().activeSceneName() == scene && loader != nullptr &&
               !loader->loadingGroup.Get()->activeSelf();
    };
    // Gives up after 200 rounds of 0.1, about 20 simulated seconds, and the assert below then
    // reports the failure instead of the test hanging.
    for (int i = 0; i < 200 && !loaded(content::kHomeSceneName); ++i) Play(0.1);
    ASSERT_TRUE(loaded(content::kHomeSceneName));
    TapOn("Canvas/PlayButton");
    for (int i = 0; i < 200 && !loaded(content::kGameSceneName); ++i) Play(0.1);
    ASSERT_TRUE(loaded(content::kGameSceneName));
    Play(0.5);
}

// Loads the game scene directly, skipping the title screen and its play button.
void FirstRunPlayer::RestartGameScene() {
    test.world().scenes().LoadSceneNow(content::kGameSceneName);
    Play(1.0);
}

// None is also the answer when there is no manager, so a check for None alone does not prove that
// the tutorial is running.
TutorialType FirstRunPlayer::Current() const {
    const TutorialManager* manager = TutorialManager::instance.Get();
    return manager != nullptr ? manager->CurrentTutorialType() : TutorialType::None;
}

bool FirstRunPlayer::Showing(TutorialType type) const {
    TutorialManager* manager = TutorialManager::instance.Get();
    return manager != nullptr && manager->CanActivate(type, false, false);
}

// A missing or inactive object ends this method at once, while a covered one is recorded as a
// failure and the caller plays on.
void FirstRunPlayer::TapOn(std::string_view path) {
    engine::GameObject* object = test.Find(path);
    ASSERT_NE(object, nullptr) << path;
    ASSERT_TRUE(object->activeInHierarchy()) << path;
    EXPECT_TRUE(testing_support::Tap(test, *object)) << "something covers " << path;
}

void FirstRunPlayer::TapOn(engine::GameObject& object) {
    EXPECT_TRUE(testing_support::Tap(test, object)) << "something covers " << object.name();
}

// Returns the first match in the order the search yields, or null, which callers may take to mean
// that the button is not there yet.
engine::GameObject* FirstRunPlayer::FindNamed(engine::GameObject& root, std::string_view name) {
    for (engine::Transform* child : root.GetComponentsInChildren<engine::Transform>(false)) {
        if (child->gameObject().name() == name) return &child->gameObject();
    }
    return nullptr;
}

// --- the chain -----------------------------------------------------------------------------------

void FirstRunPlayer::ContinueWelcome() {
    ASSERT_TRUE(Showing(TutorialType::TapToContinue));
    testing_support::TapAt(test, 0, 300);
    Play(0.5);
    ASSERT_TRUE(Showing(TutorialType::TapToOpenPlantMenu));
}

void FirstRunPlayer::OpenTreesToPlant() {
    TapOn(std::string(kTabBar) + "/TreeButton");
    Play(1.0);
    ASSERT_TRUE(Showing(TutorialType::TapHereToPlant));
}

void FirstRunPlayer::PickTheFirstTree() {
    TapOn(std::string(kFirstRow) + "/PlantButton");
    Play(1.0);
    ASSERT_TRUE(Showing(TutorialType::TapToSelectSlotToPlant));
}

void FirstRunPlayer::PlantInTheFirstSlot() {
    // The first slot of the lowest row, left of the board.
    testing_support::TapAt(test, -405, -400);
    // Checked twice: soon after planting no step may be up, and once the tree has had time to grow
    // the next one must be.
    Play(0.3);
    ASSERT_EQ(Current(), TutorialType::None) << "the tree grows with nothing on screen";
    Play(5.0);
    ASSERT_TRUE(Showing(TutorialType::TapToGetMoreTokens));
}

void FirstRunPlayer::TapTheTreeFiveTimes() {
    BoardView* board = BoardView::instance.Get();
    ASSERT_NE(board, nullptr);
    ASSERT_NE(board->FirstPlantTree(), nullptr);
    PlantTreeView* tree = board->FirstPlantTree()->gameObject().GetComponentInChildren<PlantTreeView>();
    ASSERT_NE(tree, nullptr);
    for (int i = 0; i < 5; ++i) {
        TapOn(tree->gameObject());
        Play(0.2);
    }
    Play(0.6);
    ASSERT_TRUE(Showing(TutorialType::TapToContinueAfterGetMoreTokens));
}

void FirstRunPlayer::CollectTheGift() {
    TapOn("Canvas/Tutorial/TapToContinueAfterGetMoreTokens/Reward/Frame/CollectButton");
    Play(3.0);
    ASSERT_TRUE(Showing(TutorialType::TapToOpenPlantMenuAfterGetMoreTokens));
}

void FirstRunPlayer::OpenTreesToUpgrade() {
    TapOn(std::string(kTabBar) + "/TreeButton");
    Play(1.0);
    ASSERT_TRUE(Showing(TutorialType::TapToUpgradeTree));
}

void FirstRunPlayer::UpgradeNineTimes() {
    for (int i = 0; i < 9; ++i) {
        TapOn(std::string(kFirstRow) + "/UpgradeButton");
        Play(0.3);
    }
    ASSERT_TRUE(Showing(TutorialType::TapToUpgradeX10Tree));
}

void FirstRunPlayer::UpgradeTenfoldFourTimes() {
    for (int i = 0; i < 4; ++i) {
        TapOn(std::string(kFirstRow) + "/X10Button");
        Play(0.4);
    }
    Play(1.0);
    ASSERT_TRUE(Showing(TutorialType::TapToOpenSpinMenu));
}

void FirstRunPlayer::OpenTheWheel() {
    TapOn(std::string(kTabBar) + "/SpinButton");
    Play(1.2);
    ASSERT_TRUE(Showing(TutorialType::TapHereToSpin));
}

void FirstRunPlayer::SpinAndClaim() {
    TapOn(std::string(kTabBar) + "/Container/SpinPanel/Frame/Content/SpinButton");
    SpinRewardPopup* popup = nullptr;
    // The spin's length is not assumed: the popup is polled every 0.1 for up to about 15 simulated
    // seconds.
    for (int i = 0; i < 150 && popup == nullptr; ++i) {
        Play(0.1);
        popup = test.world().FindObjectOfType<SpinRewardPopup>();
    }
    ASSERT_NE(popup, nullptr) << "the spin's reward popup";
    // Lets the popup settle before its claim button is looked up and tapped.
    Play(1.0);
    engine::GameObject* claim = FindNamed(popup->gameObject(), "ClaimButton");
    ASSERT_NE(claim, nullptr);
    TapOn(*claim);
    Play(2.0);
    ASSERT_TRUE(Showing(TutorialType::TapToOpenSpecialPlantMenu));
}

void FirstRunPlayer::OpenSpecialTrees() {
    TapOn(std::string(kTabBar) + "/SpecialTreeButton");
    Play(1.2);
    ASSERT_TRUE(Showing(TutorialType::SpecialPlantDescription));
}

void FirstRunPlayer::ContinueSpecial() {
    testing_support::TapAt(test, 0, -700);
    Play(1.5);
    ASSERT_TRUE(Showing(TutorialType::TapToOpenBoosterMenu));
}

void FirstRunPlayer::OpenBoosts() {
    TapOn(std::string(kTabBar) + "/PowerUpButton");
    Play(1.2);
    // The upgrade step comes instead once Miracle Rain's step is done (a restart after it).
    ASSERT_TRUE(Showing(TutorialType::TapToActiveBooster) || Showing(TutorialType::UpgradeBooster));
}

void FirstRunPlayer::UseMiracleRain() {
    TapOn(std::string(kBoosts) + "/UseButton");
    Play(0.6);
    ASSERT_TRUE(Showing(TutorialType::LookYourBoosterIsActive));
}

void FirstRunPlayer::WatchTheRain() {
    // Ends as soon as the step goes away, or after 60 rounds of 0.5, about 30 simulated seconds.
    for (int i = 0; i < 60 && Showing(TutorialType::LookYourBoosterIsActive); ++i) Play(0.5);
    Play(0.5);
    ASSERT_TRUE(Showing(TutorialType::UpgradeBooster));
}

void FirstRunPlayer::UpgradeTheRain() {
    // A wallet short of the price fills from the trees, which keep earning under the dimming.
    const std::string upgrade = std::string(kBoosts) + "/UpgradeButton";
    // Waits up to about 60 simulated seconds. If the button never becomes interactable the tap is
    // still sent, and the checks below are left to catch it.
    for (int i = 0; i < 120 && !test.Get<engine::Button>(upgrade).interactable(); ++i) Play(0.5);
    TapOn(upgrade);
    Play(0.5);
    const TutorialManager* manager = TutorialManager::instance.Get();
    ASSERT_NE(manager, nullptr);
    // The tutorial already counts as done here although its last step is still current;
    // CloseWellDone is what brings the current step back to None.
    ASSERT_TRUE(manager->TutorialDone());
    ASSERT_EQ(Current(), TutorialType::UpgradeBooster) << "the well-done note stays until its button";
}

void FirstRunPlayer::CloseWellDone() {
    TapOn("Canvas/Tutorial/UpgradeBooster/WellDone/Frame/WellDoneButton");
    Play(1.0);
    ASSERT_EQ(Current(), TutorialType::None);
}

}  // namespace scenarios
