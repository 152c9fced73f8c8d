// The daily reward and the away earnings in the real game scene, headless: the 14-day panel comes up
// once the game is free, its claim leads to the gift popup that pays and records the day together;
// the away popup comes on a resume, pays the shown amount once, and a kill never pays the same day
// or the same absence twice.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "board/BoardManager.h"
#include "board/PlantTree.h"
#include "board/TreeManager.h"
#include "content/Content.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Core.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/WallTime.h"
#include "engine/ui/Text.h"
#include "features/daily/DailyRewardController.h"
#include "features/daily/DailyRewardManager.h"
#include "features/daily/DailyRewardPopup.h"
#include "features/daily/DailyRewardTrack.h"
#include "features/offline/OfflineEarning.h"
#include "features/offline/OfflineGoldPopUp.h"
#include "features/powerups/PowerUpManager.h"
#include "framework/GameController.h"
#include "shell/BaseScene.h"
#include "shell/Bootstrap.h"
#include "board/LevelUpBonusPopUp.h"
#include "framework/GameSetting.h"
#include "shell/ExitPopup.h"
#include "shell/TutorialManager.h"
#include "tests/support/TestWorld.h"
#include "tests/support/UiDriver.h"

namespace {

constexpr const char* kPanel = "PopupCanvas/DailyReward";
constexpr const char* kClaim = "PopupCanvas/DailyReward/Frame/ClaimButton";

class DailyAndAwayTest : public ::testing::Test {
protected:
    void SetUp() override { content::RegisterContent(test.world()); }

    void SeedFinishedTutorial() {
        test.prefs().SetInt("Tutorial_Done_Key", 1);
        test.prefs().SetInt(TutorialManager::Tutorial_Show_Key, 0);
    }
    // Days up to `count` claimed on an earlier date.
    void SeedClaimedDays(int count) {
        test.prefs().SetInt(DailyRewardTrack::KEY_COUNT_DAY, count);
        test.prefs().SetInt(DailyRewardTrack::KEY_SAVE_TIME, 1'000'000);
    }
    void EnterGame() {
        test.world().scenes().LoadSceneNow(content::kGameSceneName);
        test.StepSeconds(0.2);
    }
    bool PanelShown() {
        engine::GameObject* panel = test.Find(kPanel);
        return panel != nullptr && panel->activeSelf();
    }
    double Balance() { return GameController::instance->GetCoin(); }
    template <class T>
    T* Open() {
        return test.world().FindObjectOfType<T>();
    }
    // A grown tree in the first row, so that the board earns and the Scarecrow pays.
    void PlantATree() {
        Tree& tree = *TreeManager::Instance()->Trees()[0];
        if (tree.Seed() == 0) tree.Plant();
        BoardManager::Instance()->boardItems[0]->Slots()[0].AddTree(std::make_shared<PlantTree>(&tree, tree.Seed()));
    }

    testing_support::TestWorld test;
};

TEST_F(DailyAndAwayTest, ThePanelComesUpOnceTheGameIsFreeAndItsClaimPaysAndRecordsTheDayTogether) {
    SeedFinishedTutorial();
    SeedClaimedDays(4);  // day 6 (5,000 coins) is today's
    test.prefs().SetString("Key_Money", "0");
    EnterGame();
    test.StepSeconds(0.6);
    ASSERT_TRUE(PanelShown());
    EXPECT_TRUE(DailyRewardController::Instance->isShowDaily);
    EXPECT_TRUE(test.Get("PopupCanvas/DailyReward/Frame/ClaimX2Button").activeSelf());

    testing_support::Back(test);  // the back key leaves the panel alone
    test.StepSeconds(0.5);
    EXPECT_EQ(Open<ExitPopup>(), nullptr);

    ASSERT_TRUE(testing_support::Tap(test, kClaim));
    test.StepSeconds(0.5);
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(DailyRewardController::Instance->isShowDaily);
    ASSERT_NE(Open<DailyRewardPopup>(), nullptr);
    EXPECT_EQ(Balance(), 0);  // nothing paid or recorded before the grant
    EXPECT_EQ(DailyRewardTrack::CountDay(test.prefs()), 4);

    test.StepSeconds(1.6);  // the popup grants by itself
    test.prefs().SimulateCrash();  // killed at once: the coins and the claim are both on disk
    EXPECT_EQ(DailyRewardTrack::CountDay(test.prefs()), 5);
    EXPECT_EQ(test.prefs().GetString("Key_Money"), "5000");
    EXPECT_FALSE(DailyRewardTrack::Decide(test.prefs(), test.clock()));  // not again today
    test.StepSeconds(3);
    EXPECT_EQ(Balance(), 5000);  // the flying coins added nothing more
}

TEST_F(DailyAndAwayTest, OnAFreshInstallThePanelWaitsForTheTutorialAndThenOffersDayOne) {
    EnterGame();
    test.StepSeconds(2);
    EXPECT_FALSE(PanelShown());
    test.prefs().SetInt(TutorialManager::Tutorial_Show_Key, 0);
    TutorialManager::instance->tutorialShow = false;
    TutorialManager::instance->SetTutorialDone(true);
    test.StepSeconds(0.55);
    ASSERT_TRUE(PanelShown());
    EXPECT_EQ(DailyRewardManager::instance->_indexDayClaimed, 0);
}

TEST_F(DailyAndAwayTest, ADoubledCoinGiftCountsUpToTwiceItsValueAndCreditsThat) {
    SeedFinishedTutorial();
    SeedClaimedDays(13);  // no panel: the popup is driven directly
    test.prefs().SetString("Key_Money", "0");
    EnterGame();
    DailyRewardController::Instance->OpenGiftPopup({"Coins", false, 500, "500", TypeRewardDaily::COIN}, true);
    test.StepSeconds(0.4);
    DailyRewardPopup* popup = Open<DailyRewardPopup>();
    ASSERT_NE(popup, nullptr);
    std::vector<std::string> shown;
    for (int frame = 0; frame < 60 * 4 && Open<DailyRewardPopup>() != nullptr && Balance() == 0; ++frame) {
        const std::string text = popup->goldRewardText->text();
        if (shown.empty() || shown.back() != text) shown.push_back(text);
        test.Step();
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"500", "550", "600", "650", "700", "750", "800", "850", "900", "950", "1000"}));
    EXPECT_EQ(Balance(), 1000);
    EXPECT_EQ(test.prefs().GetInt(DailyRewardTrack::KEY_COUNT_DAY), 14);
}

TEST_F(DailyAndAwayTest, DaySevenOffersNoDoubledClaim) {
    SeedFinishedTutorial();
    SeedClaimedDays(5);
    EnterGame();
    test.StepSeconds(0.6);
    ASSERT_TRUE(PanelShown());
    EXPECT_FALSE(test.Get("PopupCanvas/DailyReward/Frame/ClaimX2Button").activeSelf());
}

TEST_F(DailyAndAwayTest, AClaimRecordedWhileThePanelWaitsUsingUpTheTrackKeepsThePanelAway) {
    SeedClaimedDays(12);  // the tutorial is not done: the panel waits
    EnterGame();
    TreeManager::collaborators.SaveDayReward();  // the level-up video tree records day 14
    test.prefs().SetInt("Tutorial_Done_Key", 1);
    TutorialManager::instance->SetTutorialDone(true);
    test.StepSeconds(1.5);
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(DailyRewardController::Instance->isShowDaily);
    EXPECT_EQ(test.prefs().GetInt(DailyRewardTrack::KEY_COUNT_DAY), 13);
}

TEST_F(DailyAndAwayTest, TheLevelUpVideoTreeIsGrantedAsADailyClaimAndTheBonusComesBack) {
    SeedFinishedTutorial();
    SeedClaimedDays(2);
    EnterGame();
    test.StepSeconds(0.6);
    ASSERT_TRUE(testing_support::Tap(test, kClaim));  // the panel is out of the way first
    test.StepSeconds(4);
    ASSERT_EQ(DailyRewardTrack::CountDay(test.prefs()), 3);
    GameSetting::currentLevelUpBonus = 1234;
    LevelUpBonusPopUp::collaborators.OpenVideoTreeGift();  // as the level-up popup's watched gift video
    test.StepSeconds(0.3);
    ASSERT_NE(Open<DailyRewardPopup>(), nullptr);
    test.StepSeconds(1.1);
    test.prefs().SimulateCrash();  // the claim and the taken offer are on disk at once
    const auto& gifts = TreeManager::Instance()->GiftTrees();
    const auto octus = std::find_if(gifts.begin(), gifts.end(), [](const Tree* tree) { return tree->Name() == "OCTUS"; });
    ASSERT_NE(octus, gifts.end());
    EXPECT_TRUE((*octus)->GiftTreeActive());
    EXPECT_EQ(DailyRewardTrack::CountDay(test.prefs()), 4);
    EXPECT_TRUE(GameSetting::ReadBool(test.prefs(), LevelUpBonusPopUp::KEY_SPECIAL_REWARD_POPUP_LEVEL_UP, false));
    test.StepSeconds(0.8);
    LevelUpBonusPopUp* bonus = Open<LevelUpBonusPopUp>();
    ASSERT_NE(bonus, nullptr);
    EXPECT_DOUBLE_EQ(bonus->_earning, 1234);
}

TEST_F(DailyAndAwayTest, TheAwayPopupPaysTheShownAmountOnceAndTheSameAbsenceIsNotPaidAgain) {
    SeedFinishedTutorial();
    SeedClaimedDays(13);
    test.prefs().SetString("Key_Money", "0");
    EnterGame();
    PlantATree();
    const double rate = PowerUpManager::Instance()->ScareCrowValue();
    ASSERT_GT(rate, 0);

    test.world().SetPaused(true);
    test.AdvanceClock(3 * 86400.0);  // three days away: two are counted
    test.world().SetPaused(false);
    test.StepSeconds(0.3);
    OfflineGoldPopUp* popup = Open<OfflineGoldPopUp>();
    ASSERT_NE(popup, nullptr);
    EXPECT_DOUBLE_EQ(popup->earning, 2 * 86400.0 * rate);

    test.world().SetPaused(true);  // a resume while the popup is up offers nothing more
    test.world().SetPaused(false);
    test.StepSeconds(0.3);
    EXPECT_EQ(test.world().FindObjectsOfType<OfflineGoldPopUp>().size(), 1u);

    test.AdvanceClock(600);  // collecting later pays what was shown
    popup->Collect();
    popup->Collect();
    test.prefs().SimulateCrash();  // killed right after the collect
    EXPECT_DOUBLE_EQ(Balance(), 2 * 86400.0 * rate);
    EXPECT_NEAR(OfflineEarning::AwaySeconds(test.clock(), OfflineEarning::ReadTimestamp(test.prefs(), test.clock())), 0, 1e-3);
    test.StepSeconds(2);
    EXPECT_EQ(Open<OfflineGoldPopUp>(), nullptr);
}

TEST_F(DailyAndAwayTest, PlayingAndVisitingTheTitleScreenIsNotTimeAway) {
    SeedFinishedTutorial();
    SeedClaimedDays(13);
    EnterGame();
    PlantATree();
    Bootstrap::SaveGame();
    test.world().SetPaused(true);  // a short break: the leaving moment is stored
    test.world().SetPaused(false);
    test.StepSeconds(0.5);
    test.AdvanceClock(2 * 3600.0);  // two hours of play, then to the title screen and back
    test.world().scenes().LoadSceneNow(content::kHomeSceneName);
    test.StepSeconds(0.5);
    EnterGame();
    ASSERT_GT(PowerUpManager::Instance()->ScareCrowValue(), 0);
    test.StepSeconds(0.5);
    EXPECT_EQ(Open<OfflineGoldPopUp>(), nullptr);
}

}  // namespace
