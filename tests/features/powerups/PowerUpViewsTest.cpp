// The power-up panel's pieces driven by the real power-ups: an upgrade row follows the balance, a use
// button charges and comes back ready, an indicator shows exactly while the effect runs.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/powerups/PowerUpActivator.h"
#include "features/powerups/PowerUpActivatorManager.h"
#include "features/powerups/PowerUpItemView.h"
#include "features/powerups/PowerUpRemainer.h"
#include "framework/EventDispacher.h"
#include "framework/EventName.h"
#include "tests/features/powerups/PowerUpFixture.h"

namespace {

using powerup_test::PowerUpTest;

// Drives the panel's views with the fixture's real power-ups and wallet instead of mocks. Each
// test builds bare objects in the test world, wires the view's references by hand, and then binds
// the view with Init or a world step. After that it changes the model through coins, a use or
// passing time, and reads the result back from the widgets. The order matters: wire, bind, then
// act.
class PowerUpViews : public PowerUpTest {
protected:
    engine::GameObject& Object(const char* name) { return test.world().CreateObject(name); }
};

TEST(PowerUpRemainerText, ShowsHoursMinutesAndSecondsWithTwoDigitsEach) {
    // 3600 * 5 + 61 is 18061 s, which splits into 5 h, 1 min and 1 s. A negative time left is
    // shown as zero, so an overdue timer never prints a minus sign.
    const std::vector<std::pair<long long, std::string>> cases{
        {250, "00:04:10"}, {0, "00:00:00"}, {3599, "00:59:59"}, {3600 * 5 + 61, "05:01:01"}, {-3, "00:00:00"}};
    for (const auto& [seconds, shown] : cases) EXPECT_EQ(PowerUpRemainer::FormatTimeLeft(seconds), shown) << seconds;
}

TEST_F(PowerUpViews, AnUpgradeRowTogglesItsButtonAsTheBalanceCrossesThePriceAndUpgradesOnce) {
    engine::GameObject& row = Object("Row");
    engine::Button& button = Object("UpgradeButton").AddComponent<engine::Button>();
    engine::Text& price = Object("Price").AddComponent<engine::Text>();
    PowerUpItemView& view = row.AddComponent<PowerUpItemView>();
    view.upgradeButton = button;
    view.upgradeText = price;
    view.Init(&Rain());
    test.Step();  // starts listening to the balance
    const double cost = Rain().upgrader->GetCost();
    // The price comes from the upgrader, so retuning it does not break the test. A price of zero
    // would make the row affordable from the start and the steps below meaningless.
    ASSERT_GT(cost, 0);
    EXPECT_FALSE(button.interactable());

    // The wallet goes to one coin short of the price and then exactly to it, so a balance equal to
    // the price must count as enough.
    scene.wallet->AddCoin(cost - 1);
    EXPECT_FALSE(button.interactable());
    scene.wallet->AddCoin(1);
    EXPECT_TRUE(button.interactable()) << "within the balance change that reaches the price";

    view.OnUpgradeButtonClick();
    EXPECT_EQ(Rain().CurrentLevel(), 2);
    EXPECT_DOUBLE_EQ(scene.wallet->GetCoin(), 0);
    EXPECT_FALSE(button.interactable()) << "the spend refreshed the row";
    // The handler is called directly, past the disabled button, so it must check the balance
    // itself.
    view.OnUpgradeButtonClick();
    EXPECT_EQ(Rain().CurrentLevel(), 2) << "an unaffordable tap spends nothing";
}

TEST_F(PowerUpViews, AUseButtonChargesWhileTheRechargeRunsAndTurnsReadyWhenItEnds) {
    int ready = 0;
    // Registered before Init, because Init itself is expected to raise the first event.
    EventDispacher<>::AddListener(EventName::Booster_Remaining_Ready, Callback<>([&ready] { ++ready; }));
    engine::GameObject& host = Object("UseButton");
    engine::Button& button = host.AddComponent<engine::Button>();
    engine::Text& countdown = Object("Remaining").AddComponent<engine::Text>();
    PowerUpRemainer& use = host.AddComponent<PowerUpRemainer>();
    use.thisButton = button;
    use.remainingText = countdown;
    use.type = PowerUpType::BeLikeBee;
    use.Init(&Bee());
    EXPECT_TRUE(button.interactable());
    EXPECT_EQ(ready, 1) << "a button that starts ready says so";

    use.Use();
    EXPECT_TRUE(Bee().EffectRunning());
    EXPECT_FALSE(button.interactable());
    EXPECT_TRUE(countdown.gameObject().activeSelf());
    // The timer counts in ticks, while the formatter takes seconds.
    EXPECT_EQ(countdown.text(), PowerUpRemainer::FormatTimeLeft(Bee().timer->GetTimeLeft() / engine::kTicksPerSecond));

    Pass(Bee().RechargeSeconds() + 1.0);
    EXPECT_TRUE(button.interactable());
    EXPECT_FALSE(countdown.gameObject().activeSelf());
    EXPECT_EQ(ready, 2);
}

TEST_F(PowerUpViews, AnIndicatorShowsWhileTheEffectRunsAndFillsWithTheElapsedShare) {
    engine::GameObject& row = Object("Indicators");
    PowerUpActivatorManager& manager = row.AddComponent<PowerUpActivatorManager>();
    engine::GameObject& holder = Object("BeeIndicator");
    engine::Image& fill = Object("Fill").AddComponent<engine::Image>();
    PowerUpActivator& indicator = holder.AddComponent<PowerUpActivator>();
    indicator.type = PowerUpType::BeLikeBee;
    indicator.progressImage = fill;
    manager.powerupActivators.emplace_back(indicator);
    // Switched off before the row binds, so finding it active later proves that the effect's start
    // switched it on.
    holder.SetActive(false);
    Registry();
    test.Step();  // the row binds its indicators

    Use(Bee());
    EXPECT_TRUE(holder.activeSelf()) << "the grant's StartWaiting reached the row";
    const double length = SpanSeconds(*Bee().activedTimer);
    Pass(length / 2);
    EXPECT_NEAR(fill.fillAmount(), 0.5f, 0.1f);
    // Together with the half already passed this makes one and a half effect lengths, well beyond
    // the end.
    Pass(length);
    EXPECT_FALSE(holder.activeSelf());
}

}  // namespace
