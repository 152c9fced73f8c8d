// The guided first run played headless from a fresh save, with real taps on the real targets: the
// whole chain to every HUD button; a restart at each step resumes where the player can go on; a
// relaunch through the title starts over; a popup, a pause or an empty wallet over a step never
// leaves the player stuck; the bug step starts on the first bug and ends when it is tapped away.

#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "board/BoardView.h"
#include "board/PlantTreeView.h"
#include "board/PlantTree.h"
#include "board/Tree.h"
#include "board/TreeBug.h"
#include "board/TreeViewItem.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Core.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "shell/Popup.h"
#include "framework/EventDispacher.h"
#include "framework/EventName.h"
#include "framework/GameController.h"
#include "features/tutorial/TapToContinueAfterGetmoreTokensTutorialStep.h"
#include "shell/BaseScene.h"
#include "shell/SettingPopup.h"
#include "shell/Tab.h"
#include "shell/TabButtonClick.h"
#include "shell/TutorialManager.h"
#include "tests/scenarios/FirstRunPlayer.h"
#include "tests/support/UiDriver.h"

namespace {

using scenarios::FirstRunPlayer;
using T = TutorialType;
using Phase = void (FirstRunPlayer::*)();

// The chain in the order the player meets it: the step on screen, and what the player does there.
struct Link {
    T step;
    Phase play;
};
const std::vector<Link> kChain = {
    {T::TapToContinue, &FirstRunPlayer::ContinueWelcome},
    {T::TapToOpenPlantMenu, &FirstRunPlayer::OpenTreesToPlant},
    {T::TapHereToPlant, &FirstRunPlayer::PickTheFirstTree},
    {T::TapToSelectSlotToPlant, &FirstRunPlayer::PlantInTheFirstSlot},
    {T::TapToGetMoreTokens, &FirstRunPlayer::TapTheTreeFiveTimes},
    {T::TapToContinueAfterGetMoreTokens, &FirstRunPlayer::CollectTheGift},
    {T::TapToOpenPlantMenuAfterGetMoreTokens, &FirstRunPlayer::OpenTreesToUpgrade},
    {T::TapToUpgradeTree, &FirstRunPlayer::UpgradeNineTimes},
    {T::TapToUpgradeX10Tree, &FirstRunPlayer::UpgradeTenfoldFourTimes},
    {T::TapToOpenSpinMenu, &FirstRunPlayer::OpenTheWheel},
    {T::TapHereToSpin, &FirstRunPlayer::SpinAndClaim},
    {T::TapToOpenSpecialPlantMenu, &FirstRunPlayer::OpenSpecialTrees},
    {T::SpecialPlantDescription, &FirstRunPlayer::ContinueSpecial},
    {T::TapToOpenBoosterMenu, &FirstRunPlayer::OpenBoosts},
    {T::TapToActiveBooster, &FirstRunPlayer::UseMiracleRain},
    {T::LookYourBoosterIsActive, &FirstRunPlayer::WatchTheRain},
    {T::UpgradeBooster, &FirstRunPlayer::UpgradeTheRain},
};

size_t IndexOf(T step) {
    for (size_t i = 0; i < kChain.size(); ++i) {
        if (kChain[i].step == step) return i;
    }
    return kChain.size();
}

class FirstRunTutorialTest : public FirstRunPlayer {
public:
    TutorialManager& Manager() { return *TutorialManager::instance.Get(); }
    // Plays the chain from the step on screen until `step` shows.
    void PlayUntil(T step) {
        for (size_t n = 0; n < kChain.size() && !Showing(step); ++n) {
            const size_t i = IndexOf(Current());
            ASSERT_LT(i, kChain.size()) << "no step on screen on the way to " << TutorialTypeName(step);
            (this->*kChain[i].play)();
            if (HasFatalFailure()) return;
        }
        ASSERT_TRUE(Showing(step)) << TutorialTypeName(step);
    }
    // Claims what opens over the game once the guided run is done (the first day's daily gift and
    // its popup), as a player would, so the steps after it can be reached.
    void ClaimWhatOpens() {
        for (int i = 0; i < 6; ++i) {
            Play(1.0);
            engine::GameObject* daily = test.Find("PopupCanvas/DailyReward");
            engine::GameObject* claim = daily != nullptr && daily->activeInHierarchy() ? FindNamed(*daily, "ClaimButton") : nullptr;
            if (claim == nullptr) {
                if (Popup* popup = test.world().FindObjectOfType<Popup>()) {
                    claim = FindNamed(popup->gameObject(), "ClaimButton");
                    if (claim == nullptr) claim = FindNamed(popup->gameObject(), "CloseButton");
                }
            }
            if (claim == nullptr) return;
            TapOn(*claim);
        }
    }

    bool TabButtonUsable(TabButtonClick* button) {
        return button != nullptr && button->button.Get() != nullptr && button->button.Get()->interactable();
    }
};

TEST_F(FirstRunTutorialTest, AFreshGameIsLedFromTheFirstTapToEveryHudButton) {
    EnterGame();
    ASSERT_TRUE(Showing(T::TapToContinue));
    EXPECT_TRUE(Manager().TreeButtonShow());
    EXPECT_FALSE(Manager().SpinButtonShow());
    PlayUntil(T::TapToGetMoreTokens);
    EXPECT_FALSE(Manager().TreeButtonShow()) << "the tree tab stays shut while the first tree grows";
    EXPECT_TRUE(Manager().VideoButtonShow());
    PlayUntil(T::TapToContinueAfterGetMoreTokens);
    const double before = GameController::instance.Get()->GetCoin();
    const double gift = test.Get<TapToContinueAfterGetmoreTokensTutorialStep>("Canvas/Tutorial/TapToContinueAfterGetMoreTokens").addenCoin;
    EXPECT_GT(gift, 0.0);
    PlayUntil(T::TapToOpenPlantMenuAfterGetMoreTokens);
    EXPECT_GE(GameController::instance.Get()->GetCoin(), before + gift) << "the gift's coins landed before the next step";
    EXPECT_TRUE(Manager().TreeButtonShow());
    EXPECT_TRUE(Manager().SpinButtonShow());
    PlayUntil(T::TapToOpenSpinMenu);
    EXPECT_TRUE(test.prefs().GetInt("Bug_Show_Key", 0) == 1) << "the x10 step arms the bug tutorial";
    PlayUntil(T::TapToOpenBoosterMenu);
    EXPECT_TRUE(Manager().PowerUpButtonShow());
    EXPECT_FALSE(Manager().TreeButtonShow());
    EXPECT_FALSE(Manager().SpinButtonShow());
    EXPECT_FALSE(Manager().SpecialButtonShow());
    PlayUntil(T::UpgradeBooster);
    UpgradeTheRain();
    CloseWellDone();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(Manager().TutorialDone());
    const Tab& bar = *Tab::instance.Get();
    for (TabButtonClick* button : {bar.treeButton.Get(), bar.powerUpButton.Get(), bar.spinButton.Get(), bar.specialTreeButton.Get()}) {
        EXPECT_TRUE(TabButtonUsable(button));
    }
    EXPECT_TRUE(Manager().TopBannerButtonShow());
    EXPECT_FALSE(test.Get("Canvas/Tutorial/UpgradeBooster").activeSelf());
}

// A restart of the game scene (what is stored read again) at each step: the step shows again, or the
// one that brings its target back; from there the player goes on to the step after it.
TEST_F(FirstRunTutorialTest, ARestartAtEachStepResumesWhereThePlayerCanGoOn) {
    struct Case {
        T at;
        T resumes;
    };
    const std::vector<Case> cases = {
        {T::TapToContinue, T::TapToContinue},
        {T::TapToOpenPlantMenu, T::TapToOpenPlantMenu},
        {T::TapHereToPlant, T::TapToOpenPlantMenu},      // the tree panel is closed after a restart
        {T::TapToSelectSlotToPlant, T::TapToOpenPlantMenu},  // the chosen tree is not kept
        {T::TapToGetMoreTokens, T::TapToGetMoreTokens},
        {T::TapToContinueAfterGetMoreTokens, T::TapToContinueAfterGetMoreTokens},
        {T::TapToOpenPlantMenuAfterGetMoreTokens, T::TapToOpenPlantMenuAfterGetMoreTokens},
        {T::TapToUpgradeTree, T::TapToOpenPlantMenuAfterGetMoreTokens},
        {T::TapToUpgradeX10Tree, T::TapToUpgradeX10Tree},  // the tree panel opens again
        {T::TapToOpenSpinMenu, T::TapToOpenSpinMenu},
        {T::TapHereToSpin, T::TapToOpenSpinMenu},
        {T::TapToOpenSpecialPlantMenu, T::TapToOpenSpecialPlantMenu},
        {T::SpecialPlantDescription, T::TapToOpenSpecialPlantMenu},
        {T::TapToOpenBoosterMenu, T::TapToOpenBoosterMenu},
        {T::TapToActiveBooster, T::TapToOpenBoosterMenu},
        {T::UpgradeBooster, T::TapToOpenBoosterMenu},
    };
    EnterGame();
    for (const Case& c : cases) {
        SCOPED_TRACE(TutorialTypeName(c.at));
        PlayUntil(c.at);
        ASSERT_FALSE(HasFatalFailure());
        RestartGameScene();
        ASSERT_TRUE(Showing(c.resumes)) << "shows " << TutorialTypeName(Current());
        // The player can do what is asked: the chain goes on past the step the restart came at.
        if (IndexOf(c.at) + 1 < kChain.size()) {
            PlayUntil(kChain[IndexOf(c.at) + 1].step);
        } else {
            PlayUntil(c.at);
            UpgradeTheRain();
        }
        ASSERT_FALSE(HasFatalFailure());
    }
}

TEST_F(FirstRunTutorialTest, ARelaunchThroughTheTitleStartsTheFirstGameOver) {
    EnterGame();
    PlayUntil(T::TapToUpgradeTree);
    test.world().scenes().LoadSceneNow(content::kHomeSceneName);
    Play(1.0);
    TapOn("Canvas/PlayButton");
    for (int i = 0; i < 100 && test.world().scenes().activeSceneName() != content::kGameSceneName; ++i) Play(0.1);
    Play(3.0);
    EXPECT_TRUE(Showing(T::TapToContinue));
    EXPECT_TRUE(Manager().TreeButtonShow());
    EXPECT_FALSE(Manager().SpinButtonShow());
    EXPECT_FALSE(Manager().VideoButtonShow());
    EXPECT_FALSE(Manager().TutorialDone());
}

// A popup that opens over a step sits above the dimming and can be used and closed; the step is still
// there afterwards and its target still takes the tap. A pause in between changes nothing.
TEST_F(FirstRunTutorialTest, APopupOrAPauseOverAStepLeavesTheStepUsable) {
    EnterGame();
    PlayUntil(T::TapToUpgradeTree);
    TapOn(std::string(kFirstRow) + "/UpgradeButton");
    Play(0.3);
    BaseScene* scene = test.world().FindObjectOfType<BaseScene>();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(scene->OpenPopup<SettingPopup>("Popups/SettingPopup"));
    Play(1.0);
    SettingPopup* settings = test.world().FindObjectOfType<SettingPopup>();
    ASSERT_NE(settings, nullptr);
    engine::GameObject* close = FindNamed(settings->gameObject(), "CloseButton");
    ASSERT_NE(close, nullptr);
    TapOn(*close);
    Play(1.0);
    EXPECT_EQ(test.world().FindObjectOfType<SettingPopup>(), nullptr);
    test.world().SetPaused(true);
    test.world().SetPaused(false);
    Play(0.5);
    ASSERT_TRUE(Showing(T::TapToUpgradeTree));
    for (int i = 0; i < 8; ++i) {
        TapOn(std::string(kFirstRow) + "/UpgradeButton");
        Play(0.3);
    }
    EXPECT_TRUE(Showing(T::TapToUpgradeX10Tree));
}

// With the gift's coins gone (spent, or lost to a restart) the upgrade step makes the wallet up to
// the upgrades it asks for, so its button is never greyed out under the dimming.
TEST_F(FirstRunTutorialTest, AnEmptyWalletDoesNotStopTheUpgradeSteps) {
    EnterGame();
    PlayUntil(T::TapToOpenPlantMenuAfterGetMoreTokens);
    GameController& wallet = *GameController::instance.Get();
    wallet.SpendCoin(wallet.GetCoin());
    OpenTreesToUpgrade();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(test.Get<engine::Button>(std::string(kFirstRow) + "/UpgradeButton").interactable());
    UpgradeNineTimes();
    UpgradeTenfoldFourTimes();
}

// After the guided run the first bug on the board starts the bug step: the HUD buttons go, the
// bugged tree stands above the dimming; a continue tap does nothing while the bug is there; once it
// is gone the HUD comes back with the well-done note, and the next continue tap ends the step.
TEST_F(FirstRunTutorialTest, TheFirstBugStartsTheBugStepAndItsGoingEndsIt) {
    EnterGame();
    PlayUntil(T::UpgradeBooster);
    UpgradeTheRain();
    CloseWellDone();
    ClaimWhatOpens();
    ASSERT_FALSE(HasFatalFailure());
    Tab::instance.Get()->Close();
    Play(1.0);
    BoardView& board = *BoardView::instance.Get();
    PlantTreeView* tree = board.FirstPlantTree()->gameObject().GetComponentInChildren<PlantTreeView>();
    ASSERT_NE(tree, nullptr);
    const PlantTree& planted = *tree->PlantedTree();
    EventDispacher<TreeBug>::Dispatch(EventName::On_Invoke_Bug, TreeBug(planted.tree->Key(), planted.seed, true));
    Play(0.2);
    EXPECT_EQ(Current(), T::BugTutorial);
    EXPECT_FALSE(Manager().TreeButtonShow()) << "the HUD waits for the bug";
    Play(3.5);
    ASSERT_TRUE(Manager().IsShowing(T::BugTutorial));
    PlantTreeView* bugged = board.plantTreeViewWithBugForTutorial.Get();
    ASSERT_NE(bugged, nullptr) << "the step's tree";
    testing_support::TapAt(test, 0, -700);
    Play(0.3);
    ASSERT_TRUE(Manager().IsShowing(T::BugTutorial)) << "a continue tap while the bug is there does nothing";
    EXPECT_FALSE(Manager().TreeButtonShow());
    // The bug goes (here through the model, as the tree view's last counted tap does).
    bugged->PlantedTree()->RemoveBug();
    testing_support::TapAt(test, 0, -700);
    Play(0.3);
    EXPECT_TRUE(Manager().TreeButtonShow());
    EXPECT_TRUE(Manager().SpinButtonShow());
    ASSERT_TRUE(Manager().IsShowing(T::BugTutorial)) << "the well-done note waits for its tap";
    testing_support::TapAt(test, 0, -700);
    Play(0.5);
    EXPECT_EQ(Current(), T::None);
    EXPECT_EQ(test.prefs().GetInt("Bug_Show_Key", 1), 0);
}

// A bug tapped away (or killed by Anti Bug) before its step shows leaves the step nothing to point
// at: it gives the HUD back and ends instead of dimming the screen for nothing.
TEST_F(FirstRunTutorialTest, ABugGoneBeforeItsStepShowsEndsTheStepWithTheHudBack) {
    EnterGame();
    PlayUntil(T::UpgradeBooster);
    UpgradeTheRain();
    CloseWellDone();
    ClaimWhatOpens();
    ASSERT_FALSE(HasFatalFailure());
    Tab::instance.Get()->Close();
    Play(1.0);
    PlantTreeView* tree = BoardView::instance.Get()->FirstPlantTree()->gameObject().GetComponentInChildren<PlantTreeView>();
    const PlantTree& planted = *tree->PlantedTree();
    EventDispacher<TreeBug>::Dispatch(EventName::On_Invoke_Bug, TreeBug(planted.tree->Key(), planted.seed, true));
    Play(0.2);
    ASSERT_EQ(Current(), T::BugTutorial);
    tree->PlantedTree()->RemoveBug();
    Play(4.0);
    EXPECT_EQ(Current(), T::None);
    EXPECT_TRUE(Manager().TreeButtonShow());
    EXPECT_TRUE(Manager().TopBannerButtonShow());
    const engine::GameObject* step = test.Find("Canvas/Tutorial/BugTutorial");
    ASSERT_NE(step, nullptr);
    EXPECT_FALSE(step->activeSelf());
}

}  // namespace
