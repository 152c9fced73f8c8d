// The game scene's HUD as a returning player meets it on the desktop window (540 × 960, a banner ad
// up): the pieces that come and go (the x2 offer's badge, the move-trees controls) neither cover
// nor hide under other controls, and texts that grow or show up later (a huge balance, a power-up's
// recharge countdown) stay inside their place.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/daily/DailyRewardTrack.h"
#include "features/x2offer/X2BoosterManager.h"
#include "framework/GameController.h"
#include "shell/Menu.h"
#include "shell/Tab.h"
#include "shell/TutorialManager.h"
#include "tests/scenarios/GameSceneLaunch.h"
#include "tests/support/TestWorld.h"
#include "tests/support/UiDriver.h"

namespace {

constexpr const char* kTabClose = "Canvas/Hud/TabBar/Container/CloseHolder/CloseButton";

class HudLayeringScenarioTest : public ::testing::Test {
public:
    void SetUp() override {
        // The desktop window's size: the banner ad, as many pixels tall as on a phone, lifts the tab bar
        // so far that its close button comes right under the offer's badge.
        test.world().GetSystem<engine::Input>().SetScreenSize(540, 960);
        for (const char* key : {"Tutorial_Done_Key", "Tree_Button_Show_Key", "PowerUp_Button_Show_Key", "Spin_Button_Show_Key",
                                "SpecialTree_Button_Show_Key", "Top_Banner_Button_Show_Key"}) {
            test.prefs().SetInt(key, 1);
        }
        test.prefs().SetInt(TutorialManager::Tutorial_Show_Key, 0);
        test.prefs().SetInt(DailyRewardTrack::KEY_COUNT_DAY, DailyRewardTrack::kLastDayIndex);  // no daily panel
        testing_support::LaunchIntoGameScene(test);
    }

    testing_support::TestWorld test;
};

TEST_F(HudLayeringScenarioTest, TheX2OfferBadgeLeavesTheOpenTabsCloseButtonTappable) {
    test.AdvanceClock(125);  // past the offer's first delay
    test.StepSeconds(1.0);
    ASSERT_EQ(X2BoosterManager::instance->currentState, X2BoosterManager::X2BoosterState::Show);

    ASSERT_TRUE(testing_support::Tap(test, "Canvas/Hud/TabBar/TreeButton"));
    test.StepSeconds(1.0);
    ASSERT_EQ(Tab::instance->tabState, Tab::TabState::Tree);
    EXPECT_TRUE(testing_support::Tap(test, kTabClose)) << "the badge sits in front of the close button";
    test.StepSeconds(1.0);
    EXPECT_EQ(Tab::instance->tabState, Tab::TabState::Hide);
    EXPECT_EQ(X2BoosterManager::instance->currentState, X2BoosterManager::X2BoosterState::Show) << "the offer was not taken";

    EXPECT_TRUE(testing_support::Tap(test, "Canvas/Hud/X2Offer")) << "with the tab closed the badge is in front again";
    test.StepSeconds(0.6);
    EXPECT_EQ(X2BoosterManager::instance->currentState, X2BoosterManager::X2BoosterState::Died);
}

TEST_F(HudLayeringScenarioTest, TheMoveModesDoneAndBoxButtonsRiseClearOfTheBannerAd) {
    ASSERT_TRUE(testing_support::Tap(test, "Canvas/Hud/TopBanner/MoveTreeButton"));
    test.StepSeconds(2.0);
    ASSERT_TRUE(Menu::instance->IsInMoveTreesMode());
    engine::GameObject& box = test.Get("Canvas/Hud/BoxTreeButton");
    engine::GameObject* hit = testing_support::HitAt(test, testing_support::ScreenCentreOf(test, box));
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit->transform().IsChildOf(box.transform())) << "in front of the box button: " << hit->name();
    EXPECT_TRUE(testing_support::Tap(test, "Canvas/Hud/DoneButton")) << "the done button is under the banner";
    test.StepSeconds(2.0);
    EXPECT_FALSE(Menu::instance->IsInMoveTreesMode());
}

TEST_F(HudLayeringScenarioTest, TheCoinCounterShowsEveryBalanceOnOneLineInsideItsWell) {
    const engine::Text& counter = test.Get<engine::Text>("Canvas/Hud/TopBanner/CoinCounter/CoinText");
    for (const double balance : {999999.0, 999.99e15, 1.5e33, 9.99e56, 1.23e60, 1e300}) {
        GameController::instance->AddCoin(balance - GameController::instance->GetCoin());
        test.StepSeconds(0.2);
        SCOPED_TRACE(counter.text());
        EXPECT_EQ(counter.lineCount(), 1);
        // The drawn width, scaled from the full-size layout (glyph widths round a little differently).
        const float drawnWidth = counter.preferredWidth() * static_cast<float>(counter.fontSizeUsed()) / static_cast<float>(counter.fontSize());
        EXPECT_LE(drawnWidth, 1.02f * counter.gameObject().GetComponent<engine::RectTransform>()->rect().width);
    }
}

// The box a laid-out line of text takes in world units: its rect's width cut to the text's own
// width on the side it is anchored to, its height cut to the text's lines around the middle.
struct Box {
    float left, bottom, right, top;
    bool Overlaps(const Box& other) const {
        return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
};

Box InkOf(const engine::Text& text, bool anchoredRight) {
    engine::Vector3 corners[4];
    text.gameObject().GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
    const float scale = (corners[2].x - corners[0].x) / text.gameObject().GetComponent<engine::RectTransform>()->rect().width;
    const float width = std::min(text.preferredWidth() * scale, corners[2].x - corners[0].x);
    const float middle = (corners[0].y + corners[1].y) / 2;
    const float half = text.preferredHeight() * scale / 2;
    return anchoredRight ? Box{corners[2].x - width, middle - half, corners[2].x, middle + half}
                         : Box{corners[0].x, middle - half, corners[0].x + width, middle + half};
}

TEST_F(HudLayeringScenarioTest, ARechargingPowerUpsCountdownKeepsClearOfItsDescription) {
    ASSERT_TRUE(testing_support::Tap(test, "Canvas/Hud/TabBar/PowerUpButton"));
    test.StepSeconds(1.0);
    const std::string rows = "Canvas/Hud/TabBar/Container/PowerUpPanel/Frame/Content/Row";
    for (int row = 0; row < 3; ++row) {
        ASSERT_TRUE(testing_support::Tap(test, rows + std::to_string(row) + "/UseButton"));
        test.StepSeconds(0.5);
    }
    test.StepSeconds(1.0);
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        const auto& countdown = test.Get<engine::Text>(rows + std::to_string(row) + "/Remaining");
        const auto& description = test.Get<engine::Text>(rows + std::to_string(row) + "/Description");
        ASSERT_TRUE(countdown.gameObject().activeInHierarchy()) << "the power-up is recharging";
        EXPECT_FALSE(InkOf(countdown, true).Overlaps(InkOf(description, false)))
            << "'" << countdown.text() << "' is drawn over '" << description.text() << "'";
    }
}

}  // namespace
