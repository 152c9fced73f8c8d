// The special-tree tab in the real game scene: with the tutorial behind the player it lists the
// special trees, a tree with missing cards explains itself in the information popup, and the
// popup's button takes the player to the spin wheel.

#include <gtest/gtest.h>

#include "board/SpecialInformationPopup.h"
#include "board/SpecialTreeViewItem.h"
#include "board/SpecialTreeViewManager.h"
#include "board/Tree.h"
#include "board/TreeManager.h"
#include "engine/core/Core.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/daily/DailyRewardTrack.h"
#include "shell/Tab.h"
#include "shell/TutorialManager.h"
#include "tests/scenarios/GameSceneLaunch.h"
#include "tests/support/TestWorld.h"
#include "tests/support/UiDriver.h"

namespace {

// Checks the special-tree tab through both its screen objects and the managers behind them. The
// fixture stores its preferences before launching, so the game scene comes up with the tutorial
// done and the tab buttons unlocked. One test then reaches the tab by tapping, the other by
// claiming the daily gift, and both compare the rows of SpecialTreeViewManager with the trees of
// TreeManager.
constexpr const char* kPanel = "Canvas/Hud/TabBar/Container/SpecialTreePanel";

class SpecialTabScenarioTest : public ::testing::Test {
public:
    void SetUp() override {
        for (const char* key : {"Tutorial_Done_Key", "SpecialTree_Button_Show_Key", "Spin_Button_Show_Key"}) {
            test.prefs().SetInt(key, 1);
        }
        test.prefs().SetInt(TutorialManager::Tutorial_Show_Key, 0);
        test.prefs().SetInt(DailyRewardTrack::KEY_COUNT_DAY, DailyRewardTrack::kLastDayIndex);  // no daily panel
        testing_support::LaunchIntoGameScene(test);
    }

    testing_support::TestWorld test;
};

TEST_F(SpecialTabScenarioTest, TheInformationButtonOfALockedTreeExplainsCardsAndLeadsToTheWheel) {
    ASSERT_TRUE(testing_support::Tap(test, "Canvas/Hud/TabBar/SpecialTreeButton"));
    test.StepSeconds(0.6);
    ASSERT_EQ(Tab::instance->tabState, Tab::TabState::SpecialTree);
    SpecialTreeViewManager& list = *SpecialTreeViewManager::instance.Get();
    // Without the daily gift there is exactly one row for each special tree; the gift test below
    // expects one more.
    ASSERT_EQ(list.listSpecialTreeViews.size(), TreeManager::Instance()->SpecialTrees().size());
    SpecialTreeViewItem& first = *list.listSpecialTreeViews.front().Get();
    EXPECT_EQ(first.nameText->text(), "?") << "a fresh save has no cards";
    EXPECT_EQ(list.GetFirstTreeCardIcon(), first.cardIcon.Get());

    // The button is taken from the row object itself, so the tap lands on the same row whose name
    // and icon were just checked.
    engine::GameObject& information = *first.plantButtonScript->informationButton.Get();
    ASSERT_TRUE(testing_support::Tap(test, information));
    test.StepSeconds(0.5);
    ASSERT_NE(test.world().FindObjectOfType<SpecialInformationPopup>(), nullptr);
    EXPECT_EQ(Tab::instance->tabState, Tab::TabState::SpecialTree) << "the tab stays open under the popup";

    ASSERT_TRUE(testing_support::Tap(test, "PopupCanvas/SpecialInformationPopup/Frame/SpinNowButton"));
    test.StepSeconds(0.6);
    // One tap has to do three things within 0.6 s: close the popup, switch the tab to the wheel
    // and swap the visible panels.
    EXPECT_EQ(test.world().FindObjectOfType<SpecialInformationPopup>(), nullptr);
    EXPECT_EQ(Tab::instance->tabState, Tab::TabState::Spin);
    EXPECT_TRUE(test.Get("Canvas/Hud/TabBar/Container/SpinPanel").activeSelf());
    EXPECT_FALSE(test.Get(kPanel).activeSelf());
}

TEST_F(SpecialTabScenarioTest, TheDailyGiftTreeIsAddedFirstAndItsRowHighlightedInTheOpenedTab) {
    // No tab button is tapped in this test, so the open tab checked below can only come from the
    // claim.
    TreeManager::Instance()->ClaimTreeDailyReward();
    test.StepSeconds(0.6);
    ASSERT_EQ(Tab::instance->tabState, Tab::TabState::SpecialTree) << "the highlight opens the special tab";
    SpecialTreeViewManager& list = *SpecialTreeViewManager::instance.Get();
    // The gift tree gets a row without being counted in SpecialTrees(): with 5 special trees the
    // list would hold 6 rows.
    ASSERT_EQ(list.listSpecialTreeViews.size(), TreeManager::Instance()->SpecialTrees().size() + 1);
    SpecialTreeViewItem& first = *list.listSpecialTreeViews.front().Get();
    EXPECT_EQ(first.tree->Name(), "OLLY");
    // The row shows its own spelling, not the tree's Name() in capitals, and not the "?" that a
    // tree without cards gets.
    EXPECT_EQ(first.nameText->text(), "Olly");
    EXPECT_TRUE(first.plantButton->gameObject().activeInHierarchy());
    EXPECT_TRUE(first.plantButton->interactable());
}

}  // namespace
