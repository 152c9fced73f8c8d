// What a new player sees in the real game scene once the guided run is behind them: the coin counter
// keeps a whole amount (suffix included) on its one line; the 14-day panel, which comes up with the
// banner along the bottom, keeps its card and both claim buttons clear of the banner and below the
// coin bar; and the reward popup of the bird's gift shows a large amount whole, above its buttons.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "board/MoneyView.h"
#include "content/Content.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Core.h"
#include "engine/render/Fonts.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/daily/DailyRewardTrack.h"
#include "features/spin/BirdFlyRewardItem.h"
#include "features/spin/SpinRewardPopup.h"
#include "framework/GameController.h"
#include "framework/StringExtension.h"
#include "publisher/AdsController.h"
#include "shell/BaseScene.h"
#include "shell/TutorialManager.h"
#include "tests/support/TestWorld.h"

namespace {

struct Band {
    float bottom, top;
};

class FreshPlayerLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        test.prefs().SetInt("Tutorial_Done_Key", 1);
        test.prefs().SetInt(TutorialManager::Tutorial_Show_Key, 0);
        content::RegisterContent(test.world());
    }
    void EnterGame() {
        test.world().scenes().LoadSceneNow(content::kGameSceneName);
        test.StepSeconds(1.0);
    }
    // The object's vertical extent in the units of its root canvas (1920 high, 0 in the middle).
    Band BandOf(const char* path) {
        engine::GameObject* object = test.Find(path);
        EXPECT_NE(object, nullptr) << path;
        auto* rect = object == nullptr ? nullptr : dynamic_cast<engine::RectTransform*>(&object->transform());
        if (rect == nullptr) return {0, 0};
        engine::Vector3 corners[4];
        rect->GetWorldCorners(corners);
        const engine::Transform* root = &object->transform();
        while (root->parent() != nullptr) root = root->parent();
        const float bottom = root->InverseTransformPoint(corners[0]).y;
        const float top = root->InverseTransformPoint(corners[1]).y;
        return {std::min(bottom, top), std::max(bottom, top)};
    }

    testing_support::TestWorld test;
};

TEST_F(FreshPlayerLayoutTest, TheCoinCounterShowsEveryAmountWholeOnOneLine) {
    test.prefs().SetInt(DailyRewardTrack::KEY_COUNT_DAY, DailyRewardTrack::kLastDayIndex);  // no daily panel
    EnterGame();
    MoneyView* counter = test.world().FindObjectOfType<MoneyView>();
    ASSERT_NE(counter, nullptr);
    engine::Text& text = *counter->coinText.Get();
    GameController& wallet = *GameController::instance.Get();
    for (double balance : {0.0, 9999.0, 501130.0, 888888.0, 888.888e6, 777.777e15, 1e60}) {
        wallet.SpendCoin(wallet.GetCoin());
        wallet.AddCoin(balance);
        const std::string shown = StringExtension::ToCurrency(balance);
        SCOPED_TRACE(shown);
        ASSERT_EQ(text.text(), shown);
        // A wider amount breaks inside the word, and its second line (the suffix) is cut off.
        EXPECT_LE(engine::Fonts::Measure(shown, text.fontSizeUsed(), text.bold()), text.rectTransform()->rect().width);
        EXPECT_GE(text.fontSizeUsed(), 28);
        printf("DBG %s lines=%d size=%d pw=%f w=%f\n", shown.c_str(), text.lineCount(), text.fontSizeUsed(), text.preferredWidth(), text.rectTransform()->rect().width);
    }
}

TEST_F(FreshPlayerLayoutTest, TheDailyPanelStaysClearOfTheBannerAndTheCoinBar) {
    test.prefs().SetInt(DailyRewardTrack::KEY_COUNT_DAY, 4);
    test.prefs().SetInt(DailyRewardTrack::KEY_SAVE_TIME, 1'000'000);  // an earlier date: today's gift waits
    EnterGame();
    ASSERT_TRUE(test.Get("PopupCanvas/DailyReward").activeSelf());
    // The desktop window is 540 x 960: the banner's pixels are two canvas units each.
    const float bannerTop = -960.0f + MyApp::Utils::AdsController::kBannerHeight * 1920.0f / 960.0f;
    const float coinBarBottom = BandOf("Canvas/Hud/TopBanner/CoinCounter").bottom;
    const Band card = BandOf("PopupCanvas/DailyReward/Frame");
    printf("DBG banner %f coin %f card %f %f\n", bannerTop, coinBarBottom, card.bottom, card.top);
    EXPECT_GT(card.bottom, bannerTop);
    EXPECT_LT(card.top, coinBarBottom);
    for (const char* button : {"PopupCanvas/DailyReward/Frame/ClaimButton", "PopupCanvas/DailyReward/Frame/ClaimX2Button"}) {
        SCOPED_TRACE(button);
        const Band band = BandOf(button);
        EXPECT_GT(band.bottom, card.bottom);
        EXPECT_LT(band.top, card.top);
    }
}

TEST_F(FreshPlayerLayoutTest, TheBirdsGoldShowsWholeInItsWellAboveTheClaimButtons) {
    test.prefs().SetInt(DailyRewardTrack::KEY_COUNT_DAY, DailyRewardTrack::kLastDayIndex);  // no daily panel
    EnterGame();
    BaseScene* scene = test.world().FindObjectOfType<BaseScene>();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(scene->OpenPopup<SpinRewardPopup>(SpinRewardPopup::kPath));
    test.StepSeconds(0.2);
    SpinRewardPopup* popup = test.world().FindObjectOfType<SpinRewardPopup>();
    ASSERT_NE(popup, nullptr);
    popup->OnOpen(BirdFlyRewardItem{BirdFlyType::Gold, "Reward_Gold", "Nutries", "Nutries", 1});
    test.StepSeconds(0.6);
    engine::Text& amount = *popup->goldRewardText.Get();
    const Band well = BandOf("PopupCanvas/SpinRewardPopup/Frame/GoldDescription/Amount");
    const Band video = BandOf("PopupCanvas/SpinRewardPopup/Frame/ClaimX2Button");
    EXPECT_GT(well.bottom, video.top) << "the amount's well runs under the video button";
    for (const char* shown : {"112.20k", "888.88m"}) {
        SCOPED_TRACE(shown);
        amount.SetText(shown);
        test.Step();
        EXPECT_LE(engine::Fonts::Measure(shown, amount.fontSizeUsed(), amount.bold()), amount.rectTransform()->rect().width);
    }
}

}  // namespace
