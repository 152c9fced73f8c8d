// The first bug after the guided first run, played headless from a fresh save with real taps: the
// first tree's species gives it a bug that flies round it and cuts its income; the bug step
// starts, the player taps the bug away the required number of times, the well-done note and the HUD
// come back, a continue tap ends the step and the tree earns its full income again. And the same
// first bug killed by Anti Bug instead: the step gives the HUD back and ends, never dimming the
// screen over a bug that is gone.

#include <gtest/gtest.h>

#include "board/BoardView.h"
#include "board/Bug.h"
#include "board/PlantTree.h"
#include "board/PlantTreeView.h"
#include "board/Seam.h"
#include "board/Tree.h"
#include "board/TreeBug.h"
#include "framework/EventDispacher.h"
#include "framework/EventName.h"
#include "board/Tree.h"
#include "board/TreeBug.h"
#include "framework/EventDispacher.h"
#include "framework/EventName.h"
#include "board/TreeBugHooks.h"
#include "board/TreeBugs.h"
#include "engine/core/Core.h"
#include "features/tutorial/BugTutorialStep.h"
#include "framework/GameConfigManager.h"
#include "features/powerups/PowerUpManager.h"
#include "features/powerups/TimedPowerup.h"
#include "framework/GameSetting.h"
#include "shell/Popup.h"
#include "shell/Tab.h"
#include "shell/TutorialManager.h"
#include "tests/scenarios/FirstRunPlayer.h"
#include "tests/support/UiDriver.h"

namespace {

using T = TutorialType;

class FirstBugTest : public scenarios::FirstRunPlayer {
public:
    ~FirstBugTest() override { GameSetting::antiBugActive = false; }

    TutorialManager& Manager() { return *TutorialManager::instance.Get(); }
    TreeBugs& Bugs() { return *dynamic_cast<TreeBugs*>(Seam<TreeBugHooks>::Get()); }
    PlantTreeView& FirstTree() {
        return *BoardView::instance.Get()->FirstPlantTree()->gameObject().GetComponentInChildren<PlantTreeView>();
    }
    BugTutorialStep& Step() { return test.Get<BugTutorialStep>("Canvas/Tutorial/BugTutorial"); }

    // The whole guided run from a fresh save, then what opens over the game after it (the first
    // day's gift) claimed, so the board is the player's.
    void PlayTheGuidedRun() {
        EnterGame();
        for (auto play : {&FirstBugTest::ContinueWelcome, &FirstBugTest::OpenTreesToPlant, &FirstBugTest::PickTheFirstTree,
                          &FirstBugTest::PlantInTheFirstSlot, &FirstBugTest::TapTheTreeFiveTimes,
                          &FirstBugTest::CollectTheGift, &FirstBugTest::OpenTreesToUpgrade,
                          &FirstBugTest::UpgradeNineTimes, &FirstBugTest::UpgradeTenfoldFourTimes,
                          &FirstBugTest::OpenTheWheel, &FirstBugTest::SpinAndClaim, &FirstBugTest::OpenSpecialTrees,
                          &FirstBugTest::ContinueSpecial, &FirstBugTest::OpenBoosts, &FirstBugTest::UseMiracleRain,
                          &FirstBugTest::WatchTheRain, &FirstBugTest::UpgradeTheRain, &FirstBugTest::CloseWellDone}) {
            (this->*play)();
            if (HasFatalFailure()) return;
        }
        ClaimWhatOpens();
    }
    void ClaimWhatOpens() {
        for (int i = 0; i < 12; ++i) {
            Play(1.0);
            engine::GameObject* claim = nullptr;
            if (engine::GameObject* daily = test.Find("PopupCanvas/DailyReward"); daily && daily->activeInHierarchy()) {
                claim = FindNamed(*daily, "ClaimButton");
            }
            Popup* popup = claim == nullptr ? test.world().FindObjectOfType<Popup>() : nullptr;
            if (popup != nullptr) {
                claim = FindNamed(popup->gameObject(), "ClaimButton");
                if (claim == nullptr) claim = FindNamed(popup->gameObject(), "CloseButton");
            }
            if (claim == nullptr && popup == nullptr) return;
            if (claim != nullptr) TapOn(*claim);  // a popup still counting up shows its buttons later
        }
    }
    // The first tree's species gives it a bug (what an upgrade past level 9 does while the bug step
    // is armed; the guided run leaves the first tree at its top level, so the verdict is raised here).
    void BugTheFirstTree() {
        if (Tab::instance.Get()->tabState != Tab::TabState::Hide) {
            Tab::instance.Get()->Close();
            Play(1.0);
        }
        const PlantTree& planted = *FirstTree().PlantedTree();
        EventDispacher<TreeBug>::Dispatch(EventName::On_Invoke_Bug, TreeBug(planted.tree->Key(), planted.seed, true));
        Play(0.1);
    }
};

TEST_F(FirstBugTest, TheFirstBugAfterTheGuidedRunIsTappedAwayThroughItsStep) {
    PlayTheGuidedRun();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(test.prefs().GetInt("Bug_Show_Key", 0), 1) << "the bug step is armed";
    PlantTreeView& tree = FirstTree();
    const PlantTree& planted = *tree.PlantedTree();
    ASSERT_FALSE(planted.bug);
    BugTheFirstTree();
    const double fullIncome = planted.tree->GetCurrentEffectiveDps(planted.tree->CurrentLevel(), planted.seed);
    EXPECT_DOUBLE_EQ(planted.GetOxigen(), fullIncome * PlantTree::BugFactor(GameConfigManager::Config().incomeDescrease))
        << "the bug cuts the tree's income";
    ASSERT_TRUE(planted.bug) << "the verdict set the bug";
    EXPECT_EQ(Current(), T::BugTutorial);
    EXPECT_FALSE(Manager().TreeButtonShow()) << "the HUD waits for the bug";

    // The tab closes, the board moves to the tree and the step shows; the bug has flown in by then.
    for (int i = 0; i < 40 && !Manager().IsShowing(T::BugTutorial); ++i) Play(0.1);
    ASSERT_TRUE(Manager().IsShowing(T::BugTutorial));
    Play(1.5);
    Bug* bug = Bugs().LiveBug(tree);
    ASSERT_NE(bug, nullptr) << "a bug flies round the bugged tree";
    EXPECT_TRUE(bug->gameObject().activeInHierarchy());
    EXPECT_TRUE(bug->transform().IsChildOf(tree.transform()));
    ASSERT_EQ(bug->animState, Bug::BugAnimState::Flying);

    const int taps = GameConfigManager::Config().totalTapRemoveBug;
    for (int i = 0; i < taps - 1; ++i) {
        TapOn(tree.gameObject());
        Play(0.1);
    }
    EXPECT_TRUE(planted.bug) << "one tap short, the bug is still there";
    EXPECT_FALSE(Step().BugRemoved());
    TapOn(tree.gameObject());
    Play(0.1);
    EXPECT_FALSE(planted.bug);
    EXPECT_EQ(Bugs().LiveBug(tree), nullptr);
    EXPECT_TRUE(Step().BugRemoved()) << "the well-done note";
    EXPECT_TRUE(Manager().TreeButtonShow());
    EXPECT_TRUE(Manager().PowerUpButtonShow());
    ASSERT_TRUE(Manager().IsShowing(T::BugTutorial)) << "the note waits for its continue tap";
    EXPECT_NE(Bugs().BugTimer(tree), nullptr) << "a fresh bug timer";

    testing_support::TapAt(test, 0, -700);
    Play(0.5);
    EXPECT_EQ(Current(), T::None);
    EXPECT_EQ(test.prefs().GetInt("Bug_Show_Key", 1), 0) << "the step shows once";
    EXPECT_DOUBLE_EQ(planted.GetOxigen(), fullIncome) << "the tree earns its full income again";
}

// Anti Bug kills the step's bug instead of the player's taps: started while the step is still on its
// way (the board moving to the tree), the step finds no bug and ends with the HUD back; started
// while it shows, the step moves on to its well-done note as the last tap would.
class AntiBugFirstBugTest : public FirstBugTest, public ::testing::WithParamInterface<bool> {};

TEST_P(AntiBugFirstBugTest, AntiBugKillingTheFirstBugNeverLeavesItsStepStuck) {
    {
        const bool stepShowing = GetParam();
        PlayTheGuidedRun();
        ASSERT_FALSE(HasFatalFailure());
        PlantTreeView& tree = FirstTree();
        const PlantTree& planted = *tree.PlantedTree();
        BugTheFirstTree();
        ASSERT_EQ(Current(), T::BugTutorial);
        if (stepShowing) {
            for (int i = 0; i < 40 && !Manager().IsShowing(T::BugTutorial); ++i) Play(0.1);
            ASSERT_TRUE(Manager().IsShowing(T::BugTutorial));
        }
        PowerUpManager::Instance()->Get(PowerUpType::AntiBug)->Activate(false);
        ASSERT_TRUE(GameSetting::antiBugActive);
        Play(1.2);
        EXPECT_FALSE(planted.bug) << "Anti Bug killed the bug";
        if (stepShowing) {
            ASSERT_TRUE(Manager().IsShowing(T::BugTutorial));
            EXPECT_TRUE(Step().BugRemoved()) << "the well-done note";
            EXPECT_TRUE(Manager().TreeButtonShow()) << "the HUD is back with the note";
            testing_support::TapAt(test, 0, -700);
        }
        Play(3.0);
        EXPECT_EQ(Current(), T::None);
        EXPECT_TRUE(Manager().TreeButtonShow()) << "the HUD is back";
        EXPECT_TRUE(Manager().TopBannerButtonShow());
        EXPECT_FALSE(Step().gameObject().activeSelf()) << "no dimming over a bug that is gone";
        EXPECT_EQ(test.prefs().GetInt("Bug_Show_Key", 1), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(StepOnItsWayOrShowing, AntiBugFirstBugTest, ::testing::Bool());

}  // namespace
