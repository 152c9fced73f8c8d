// The daily panel's doubled claim and the away popup's tripled collect over the real popup stack, ad
// manager and desktop ad network: what a watched, a skipped and a repeated request pay.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ads/AdsGameManager.h"
#include "ads/MyFirebase.h"
#include "engine/assets/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "features/daily/DailyRewardController.h"
#include "features/daily/DailyRewardManager.h"
#include "features/daily/DailyRewardPopup.h"
#include "features/daily/DailyRewardTrack.h"
#include "features/offline/OfflineEarning.h"
#include "features/offline/OfflineGoldPopUp.h"
#include "framework/GameController.h"
#include "framework/GameSetting.h"
#include "shell/BaseScene.h"
#include "shell/Menu.h"
#include "tests/publisher/PublisherFixture.h"

namespace {

using engine::UiFactory;

// Builds a small scene by hand and drives reward claims through it, then judges them by the coins
// in GameController, the stored day count and the recorded events. The popups come from builder
// functions registered as templates, so opening one by its path constructs it with the fields
// wired here. A test asks for a video, either plays it with Watch or closes its card early, and
// then steps time until the reward has been paid.
void BuildGiftPopup(engine::GameObject& root) {
    DailyRewardPopup& popup = root.AddComponent<DailyRewardPopup>();
    popup.goldDescriptionContainer = UiFactory::MakeObject(root, "Gold");
    popup.goldRewardText = UiFactory::MakeText(popup.goldDescriptionContainer->transform().gameObject(), "Amount", "", 40, {400, 80});
}

void BuildAwayPopup(engine::GameObject& root) {
    OfflineGoldPopUp& popup = root.AddComponent<OfflineGoldPopUp>();
    popup.coinText = UiFactory::MakeText(root, "Amount", "", 40, {400, 80});
    popup.x3Button = UiFactory::MakeObject(root, "VideoButton");
}

// An exact match on the whole name. Neither the order nor the number of occurrences is looked at,
// so a true result shows that an event was sent, not that it was sent once.
bool Named(const std::string& name) {
    const auto& events = MyFirebase::RecordedEvents();
    return std::find(events.begin(), events.end(), name) != events.end();
}

class RewardVideoTest : public testing_support::PublisherFixture {
protected:
    void SetUp() override {
        StartAds();
        // The recorded list is reached statically, so entries left by an earlier test could
        // satisfy Named.
        MyFirebase::ClearRecordedEvents();
        // The tests compare absolute balances, so the wallet has to start from zero.
        test.prefs().SetString(GameSetting::Key_Money, "0");
        Place<MyFirebase>("Firebase");
        Place<GameController>("GameController");
        Place<BaseCorvane::AdsGameManager>("AdsGameManager");
        engine::GameObject& canvas = UiFactory::MakeCanvas(world(), "Canvas");
        scene = &Place<BaseScene>("Scene");
        scene->canvas = canvas;
        Place<Menu>("Hud").baseScene = *scene;
        world().templates().Register(DailyRewardPopup::kPath, {"DailyRewardPopup", BuildGiftPopup});
        world().templates().Register(OfflineGoldPopUp::kPath, {"OfflineGoldPopup", BuildAwayPopup});
        test.prefs().SetInt(DailyRewardTrack::KEY_COUNT_DAY, 0);  // day 2 is today's
        Place<DailyRewardController>("DailyRewardController");
        panel = &BuildPanel(canvas);
        Place<OfflineEarning>("OfflineEarning");
        test.Step();
    }

    // Leaves the panel inactive, so its active flag later tells whether it is open. The grid gets
    // one child for each entry of listDaily, in the same order.
    DailyRewardManager& BuildPanel(engine::GameObject& canvas) {
        engine::GameObject& root = UiFactory::MakeObject(canvas, "DailyReward");
        DailyRewardManager& daily = root.AddComponent<DailyRewardManager>();
        daily.grid = UiFactory::MakeObject(root, "Grid");
        for (int day = 0; day < ItemDailyAsset::kDays; ++day) {
            UiFactory::MakeObject(*daily.grid.Get(), "Day" + std::to_string(day + 1));
            // Amounts differ by day, so the balance tells which day was paid: index 1 gives 1000 *
            // 2 = 2,000, the sum the plain claim expects.
            daily.dailyRewardData.listDaily.push_back({"Coins", false, 1000.0f * static_cast<float>(day + 1), "", TypeRewardDaily::COIN});
        }
        daily.btnClaimX2 = UiFactory::MakeImage(root, "ClaimX2", {200, 100}).gameObject();
        root.SetActive(false);
        return daily;
    }

    double Balance() const { return GameController::instance->GetCoin(); }
    // The end of the video and the closing of its card are separate events with a frame between
    // them. The skip test closes the card without the first one and gets no reward.
    void Watch() {
        test.Step();
        WatchToTheEnd();
        test.Step();
        CloseCard();
        test.Step();
    }

    BaseScene* scene = nullptr;
    DailyRewardManager* panel = nullptr;
};

TEST_F(RewardVideoTest, AWatchedVideoClaimsTheDayDoubledOnce) {
    panel->Show();
    panel->OnClaimX2(nullptr);
    Watch();
    EXPECT_FALSE(panel->gameObject().activeSelf());
    panel->OnClaim(nullptr);  // a late tap on the plain claim is ignored
    test.StepSeconds(0.4);
    // Exactly one popup, so the late tap has not opened a second.
    ASSERT_EQ(world().FindObjectsOfType<DailyRewardPopup>().size(), 1u);
    test.StepSeconds(1.5 + 1.0 + 0.5);
    EXPECT_EQ(Balance(), 4000);  // day 2: 2,000 coins, doubled
    EXPECT_EQ(test.prefs().GetInt(DailyRewardTrack::KEY_COUNT_DAY), 1);
    EXPECT_TRUE(Named("DAILY_REWARD_WATCH_X2"));
    EXPECT_TRUE(Named("DAILY_REWARD_DAY_2"));
    test.StepSeconds(1);
    EXPECT_TRUE(scene->currentPopups.empty());
}

// Giving up the video must use up nothing: the count stays 0, so the later plain claim still finds
// day 2 and pays its 2,000 undoubled.
TEST_F(RewardVideoTest, ASkippedVideoLeavesThePanelUpAndThePlainClaimStillPays) {
    panel->Show();
    panel->OnClaimX2(nullptr);
    test.StepSeconds(0.3);
    CloseCard();  // skipped before its reward
    test.StepSeconds(0.5);
    EXPECT_TRUE(panel->gameObject().activeSelf());
    EXPECT_EQ(test.prefs().GetInt(DailyRewardTrack::KEY_COUNT_DAY), 0);
    panel->OnClaim(nullptr);
    test.StepSeconds(0.4 + 1.5 + 0.1);
    EXPECT_EQ(Balance(), 2000);
    EXPECT_EQ(test.prefs().GetInt(DailyRewardTrack::KEY_COUNT_DAY), 1);
}

TEST_F(RewardVideoTest, TheAwayVideoCountsUpToThreeTimesAndPaysThatOnce) {
    scene->OpenPopup<OfflineGoldPopUp>(OfflineGoldPopUp::kPath, Callback<OfflineGoldPopUp&>([](OfflineGoldPopUp& popup) { popup.OnOpen(1000); }));
    test.StepSeconds(0.7);  // the opening roll-up has ended
    OfflineGoldPopUp* popup = world().FindObjectOfType<OfflineGoldPopUp>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->coinText->text(), "1000");
    // Called before the video has played, despite its name; Watch then plays it to the end.
    popup->OnWatchVideoX3Completed();
    Watch();
    popup->Collect();  // the video's reward is under way: no plain collect on top
    std::vector<std::string> shown;
    // The balance is 0 until the payment, which therefore ends the loop; 60 frames is the limit if
    // it does not come. The label is sampled before the step, so the last entry is what was shown
    // just before the coins arrived.
    for (int frame = 0; frame < 60 && Balance() == 0; ++frame) {
        const std::string text = popup->coinText->text();
        if (shown.empty() || shown.back() != text) shown.push_back(text);
        test.Step();
    }
    EXPECT_EQ(shown.back(), "3000");
    // Neighbouring entries differ, so ten or more of them mean that the label rolled up gradually
    // and did not jump from 1000 to 3000.
    EXPECT_GE(shown.size(), 10u);
    EXPECT_EQ(Balance(), 3000);
    EXPECT_TRUE(Named("WATCH_VIDEO_FOR_X3_AWAY"));
    // The times are read while the popup still exists; the pointer must not be used after this
    // step, which is expected to remove it.
    test.StepSeconds(popup->waitTimeBeforeFade + popup->fadeTime + 0.1);
    EXPECT_EQ(world().FindObjectOfType<OfflineGoldPopUp>(), nullptr);
    // Closing the popup must not pay again.
    EXPECT_EQ(Balance(), 3000);
}

}  // namespace
