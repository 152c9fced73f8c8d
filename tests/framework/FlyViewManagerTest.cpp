// The coin-reward effect: how an amount splits into coins, the flight into the coin counter, and
// that every coin pays exactly once however its flight ends.

#include "framework/FlyViewManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiFactory.h"
#include "framework/GameController.h"
#include "framework/GameSetting.h"
#include "framework/ObjFly.h"
#include "tests/support/TestWorld.h"

namespace {

using Coin = FlyViewManager::Coin;

// Adds the values in list order; the split test compares the result exactly, without a tolerance.
double Sum(const std::vector<Coin>& coins) {
    double sum = 0;
    for (const Coin& coin : coins) sum += coin.value;
    return sum;
}

// The limit is 10 coins, or 15 with big coins. Up to the limit, coins are worth 1 and numbered
// from 0. Above it, the limit is the number of coins, numbered from 1: each is worth the whole
// part of amount / limit and the last one takes the rest. For 25 that is 25 / 10 = 2, nine coins
// make 18, and the last is worth 7.
TEST(FlyViewManagerSplitTest, AmountsSplitIntoCoinsThatAddUpByTheCoinCountRule) {
    struct Case {
        double amount;
        bool bigCoin;
        size_t coins;
        double firstIndex;
        double each;
        double last;
        // Kept apart from `amount` because rounding up can pay more than was asked: 2.5 becomes
        // three coins of 1 and credits 3.
        double credited;
    };
    const Case cases[] = {
        {10, false, 10, 0, 1, 1, 10},              // at the count: coins of 1
        {7, false, 7, 0, 1, 1, 7},                 // below it
        {2.5, false, 3, 0, 1, 1, 3},               // a fraction rounds up in coins of 1
        {15, true, 15, 0, 1, 1, 15},               // the big-coin count is 15
        {11, false, 10, 1, 1, 2, 11},              // just above: the rest rides on the last coin
        {25, false, 10, 1, 2, 7, 25},              // 9 coins of 2 and a last one of 7
        {1234.5, true, 15, 1, 82, 86.5, 1234.5},   // 14 of 82 and a last one of 86.5
        {1e18, false, 10, 1, 1e17, 1e17, 1e18},    // huge amounts stay exact
    };
    for (const Case& c : cases) {
        const std::vector<Coin> split = FlyViewManager::SplitCoins(c.amount, c.bigCoin);
        ASSERT_EQ(split.size(), c.coins) << c.amount;
        EXPECT_EQ(split.front().index, c.firstIndex) << c.amount;
        EXPECT_EQ(split.front().value, c.each) << c.amount;
        EXPECT_EQ(split.back().value, c.last) << c.amount;
        // Indices run without gaps, so ten coins numbered from 1 end at 10 and fifteen numbered
        // from 0 end at 14.
        EXPECT_EQ(split.back().index, static_cast<int>(c.firstIndex) + static_cast<int>(c.coins) - 1) << c.amount;
        EXPECT_EQ(Sum(split), c.credited) << c.amount;
    }
    // Zero, negative and NaN amounts give an empty list, so callers must not assume that there is
    // a first coin.
    for (const double nothing : {0.0, -5.0, std::nan("")}) EXPECT_TRUE(FlyViewManager::SplitCoins(nothing, false).empty());
}

// The parity of the index picks the side: 4 gives x = 3.75 and 5 gives x = -3.75, with the same y
// of 4. The mirroring is about x = 0, not about the line from start to target.
TEST(FlyViewManagerSplitTest, ConsecutiveCoinsBowToOppositeSides) {
    const engine::Vector2 from{1.0f, -2.0f};
    const engine::Vector2 target{2.0f, 8.0f};
    const engine::Vector2 even = ObjFly::CurveControlPoint(from, target, 4);
    const engine::Vector2 odd = ObjFly::CurveControlPoint(from, target, 5);
    EXPECT_FLOAT_EQ(even.x, 3.75f);
    EXPECT_FLOAT_EQ(odd.x, -3.75f);
    EXPECT_FLOAT_EQ(even.y, 4.0f);
    EXPECT_FLOAT_EQ(odd.y, 4.0f);
}

class FlyViewManagerTest : public ::testing::Test {
protected:
    FlyViewManagerTest() {
        // Stored before the wallet component is created, because the wallet loads its balance at
        // creation. The tests below count from this 100.
        test.prefs().SetString(GameSetting::Key_Money, "100");
        wallet = &test.world().CreateObject("GameController").AddComponent<GameController>();
        engine::GameObject& canvas = engine::UiFactory::MakeCanvas(test.world(), "Canvas");
        counter = &engine::UiFactory::MakeText(canvas, "Counter", "100", 40, {200, 60});
        // The coins' target. Moving it changes the landing point that the single-coin test
        // expects, (3, 8).
        counter->transform().SetPosition({3.0f, 8.0f, 0.0f});
        engine::GameObject& flyRoot = engine::UiFactory::MakeObject(canvas, "Fly");
        fly = &flyRoot.AddComponent<FlyViewManager>();
        // The builder adds nothing to the coin object, so the flight tests depend on no artwork or
        // extra components.
        fly->flyObj = engine::Prefab{"Coin", [](engine::GameObject&) {}};
        fly->StoreSth(*counter);
        fly->SetTargetTran(counter->transform());
        fly->FlyObjParent(fly->transform());
        test.Step();
    }

    double Balance() const { return wallet->GetCoin(); }
    // Finds only coins that are switched on. Landed coins are kept switched off, so an empty
    // result means that none is flying, not that none exists.
    std::vector<ObjFly*> Coins() const { return fly->gameObject().GetComponentsInChildren<ObjFly>(); }

    testing_support::TestWorld test;
    GameController* wallet = nullptr;
    engine::Text* counter = nullptr;
    FlyViewManager* fly = nullptr;
};

// An amount of 25 makes ten coins. The first leaves at once and the tenth after 9 × 0.03 = 0.27 s,
// so the step of 0.3 s sees them all out. The balance is still 100 at 0.9 s, partly credited at
// 1.02 s and complete at 1.52 s, so changing the flight time or the interval means moving these
// steps.
TEST_F(FlyViewManagerTest, CoinsScatterFlyIntoTheCounterAndCreditAsTheyLand) {
    int done = 0;
    fly->Collect(25, {0, -2, 0}, false, [&done] { ++done; });
    EXPECT_EQ(Coins().size(), 1u) << "the first coin leaves at once";
    // Holds the whole reward from the moment of the call and is back at 0 once the coins have
    // paid.
    EXPECT_EQ(fly->coinFake, 25);
    test.StepSeconds(0.3);
    ASSERT_EQ(Coins().size(), 10u) << "then one every 0.03 s";
    for (const ObjFly* coin : Coins()) {
        const engine::Vector3 at = coin->transform().position();
        EXPECT_LE(std::abs(at.x), 1.0f);
        EXPECT_LE(std::abs(at.y + 2.0f), 1.0f) << "scattered within one unit of the start";
    }
    test.StepSeconds(0.6);
    EXPECT_EQ(Balance(), 100) << "nothing before the first coin lands";
    test.StepSeconds(0.12);
    EXPECT_GT(Balance(), 100);
    EXPECT_LT(Balance(), 125);
    EXPECT_GT(counter->transform().localScale().x, 1.0f) << "the counter pulses";
    test.StepSeconds(0.5);
    EXPECT_EQ(Balance(), 125);
    EXPECT_EQ(fly->coinFake, 0);
    EXPECT_TRUE(Coins().empty());
    EXPECT_EQ(done, 1);
    // Long enough for the pulse to settle back to scale 1, and a check that `done` is not called a
    // second time.
    test.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(counter->transform().localScale().x, 1.0f);
    EXPECT_EQ(done, 1);
}

// The second reward starts at 0.5 s, while the first is in the air. By 1.2 s the first has landed,
// yet its callback is held back until nothing flies. The callbacks then run in the order of the
// Collect calls, with the empty collection taking its place in the queue.
TEST_F(FlyViewManagerTest, ACallbackWaitsForEveryCoinInFlightAndAnEmptyCollectionForTheOthers) {
    std::vector<std::string> order;
    fly->Collect(10, {}, false, [&order] { order.push_back("first"); });
    test.StepSeconds(0.5);
    fly->Collect(1234.5, {}, true, [&order] { order.push_back("second"); });
    fly->Collect(0, {}, false, [&order] { order.push_back("empty"); });
    test.StepSeconds(0.7);
    EXPECT_TRUE(order.empty()) << "the first collection has landed, but the second still flies";
    test.StepSeconds(1.0);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "empty"}));
    EXPECT_EQ(Balance(), 100 + 10 + 1234.5);

    fly->Collect(0, {}, false, [&order] { order.push_back("alone"); });
    test.Step();
    EXPECT_EQ(order.back(), "alone") << "with nothing in flight it is called at once";
}

// The pause comes at 0.8 s, before a coin could have landed, so the whole 25 is still owed. It is
// paid and written to the preferences inside SetPaused, without a frame in between. The flights go
// on after the resume, but landing must not pay again.
TEST_F(FlyViewManagerTest, APauseOrATeardownPaysTheCoinsInFlightOnceAndSavesThem) {
    fly->Collect(25, {}, false, {});
    test.StepSeconds(0.8);
    test.world().SetPaused(true);
    EXPECT_EQ(Balance(), 125) << "everything in flight is paid at the pause";
    EXPECT_EQ(test.prefs().GetString(GameSetting::Key_Money, ""), "125");
    test.world().SetPaused(false);
    test.StepSeconds(1.0);
    EXPECT_TRUE(Coins().empty()) << "the coins still fly home";
    EXPECT_EQ(Balance(), 125) << "and pay nothing more";

    // Big coins split 40 into fourteen of 2 and a last one of 12, so the balance stays short of
    // 165 until that last coin pays.
    fly->Collect(40, {}, true, {});
    test.StepSeconds(0.8);  // some coins have landed, some are still out
    const double landedSoFar = Balance();
    // Proves that something is still owed when the fly effect is destroyed; otherwise the teardown
    // check below would show nothing.
    EXPECT_LT(landedSoFar, 165);
    test.world().Destroy(fly->gameObject());
    test.Step();
    EXPECT_EQ(Balance(), 165) << "the scene going pays the rest";
    test.StepSeconds(1.0);
    EXPECT_EQ(Balance(), 165);
}

// SimulateCrash drops what was not flushed, so a balance read back after it must have been flushed
// and not merely set. Fifteen coins of 4000 bring the wallet from 100 to 60100.
TEST_F(FlyViewManagerTest, ARewardIsSavedOnceItsLastCoinLandsSoAKillAfterThatLosesNoneOfIt) {
    fly->Collect(60000, {}, true, {});
    test.StepSeconds(1.6);  // every coin home, long before the balance's autosave
    ASSERT_EQ(Balance(), 60100);
    test.prefs().SimulateCrash();
    EXPECT_EQ(GameSetting::GetCoin(), 60100);

    fly->Collect(10, {}, false, {});
    test.StepSeconds(0.5);
    fly->Collect(900, {}, true, {});
    // The timing has to fall in a gap. At 1.35 s the first reward's last coin, which left at 0.27
    // s, is home, while the second reward, started at 0.5 s, lands nothing before 1.4 s. The saved
    // 60110 therefore contains the 10 but none of the 900.
    test.StepSeconds(0.85);  // the first reward is home, none of the second yet
    ASSERT_GT(fly->CoinsInFlight(), 0u);
    test.prefs().SimulateCrash();
    EXPECT_EQ(GameSetting::GetCoin(), 60110) << "a reward is saved when it is complete, not when every reward is";
}

TEST_F(FlyViewManagerTest, LandedCoinsAreReusedAndCoinsWhoseObjectIsGonePayAtOnce) {
    // Passing true also counts the switched-off coins, which tells reuse from creation: the count
    // stays at 3 after a second reward of three coins.
    const auto allCoins = [this] { return fly->gameObject().GetComponentsInChildren<ObjFly>(true).size(); };
    fly->Collect(3, {}, false, {});
    test.StepSeconds(1.5);
    EXPECT_EQ(Balance(), 103);
    EXPECT_TRUE(Coins().empty());
    EXPECT_EQ(allCoins(), 3u) << "landed coins wait switched off";
    fly->Collect(3, {}, false, {});
    test.StepSeconds(1.5);
    EXPECT_EQ(Balance(), 106);
    EXPECT_EQ(allCoins(), 3u) << "the next reward flies the same coins";

    // The layer sits below the fly effect, so destroying it takes the coins' parent away and
    // leaves the manager running.
    engine::GameObject& layer = engine::UiFactory::MakeObject(fly->gameObject(), "Layer");
    fly->FlyObjParent(layer.transform());
    int done = 0;
    fly->Collect(25, {}, false, [&done] { ++done; });
    // Some of the ten coins are out by now and the rest are not, as the last leaves at 0.27 s.
    // Both kinds lose their parent, and both must still pay: 106 + 25 = 131.
    test.StepSeconds(0.2);
    test.world().Destroy(layer);
    test.StepSeconds(1.2);
    EXPECT_EQ(Balance(), 131) << "every coin pays, those whose object went too";
    EXPECT_EQ(fly->CoinsInFlight(), 0u);
    EXPECT_EQ(done, 1);
}

// Drives a coin directly, without a Collect call. The first flight is replaced at 0.2 s; by 0.8 s
// it would have ended if it were still running, so `first` staying 0 shows that its callback was
// dropped with it.
TEST_F(FlyViewManagerTest, ACoinFliesOnItsOwnAndOnlyItsLastFlightCallsBack) {
    engine::GameObject& made = engine::UiFactory::MakeObject(fly->gameObject(), "Loose");
    ObjFly& coin = made.AddComponent<ObjFly>();
    int first = 0;
    int second = 0;
    coin.FlyTo(engine::Vector3{5, 5, 0}, 0.5f, [&first] { ++first; });
    test.StepSeconds(0.2);
    const engine::Vector2 midway = coin.Position();
    EXPECT_GT(midway.x, 0.0f);
    EXPECT_LT(midway.x, 5.0f);
    coin.FlyTo(counter->transform(), 0.5f, [&second] { ++second; }, 1);
    test.StepSeconds(0.6);
    EXPECT_EQ(first, 0) << "a new flight stops the one running";
    EXPECT_EQ(second, 1);
    EXPECT_FLOAT_EQ(coin.Position().x, 3.0f);
    EXPECT_FLOAT_EQ(coin.Position().y, 8.0f);
    EXPECT_FALSE(coin.IsFlying());
}

// The game scene changing (a reload) while coins fly: every handle to the wallet reads empty before
// any object's OnDestroy runs, and the wallet may go before or after the fly effect.
TEST(FlyViewManagerSceneChangeTest, CoinsInFlightAndTheUnsavedBalanceSurviveASceneChangeWhicheverGoesFirst) {
    // Runs the reload with both creation orders, since the scene's teardown may reach the wallet
    // or the fly effect first and the money must survive either way.
    for (const bool walletFirst : {true, false}) {
        SCOPED_TRACE(walletFirst ? "the wallet goes first" : "the fly effect goes first");
        testing_support::TestWorld test;
        test.prefs().SetString(GameSetting::Key_Money, "100");
        // The builder runs once for each load, twice in this loop pass, so it captures the flag by
        // value and makes new objects each time.
        test.world().scenes().Register("Game", [walletFirst](engine::World& world) {
            if (walletFirst) world.CreateObject("GameController").AddComponent<GameController>();
            engine::GameObject& canvas = engine::UiFactory::MakeCanvas(world, "Canvas");
            engine::Text& counter = engine::UiFactory::MakeText(canvas, "Counter", "", 40, {200, 60});
            FlyViewManager& fly = engine::UiFactory::MakeObject(canvas, "Fly").AddComponent<FlyViewManager>();
            fly.flyObj = engine::Prefab{"Coin", [](engine::GameObject&) {}};
            fly.StoreSth(counter);
            fly.SetTargetTran(counter.transform());
            fly.FlyObjParent(fly.transform());
            if (!walletFirst) world.CreateObject("GameController").AddComponent<GameController>();
        });
        ASSERT_TRUE(test.world().scenes().LoadSceneNow("Game"));
        test.Step();
        // The expected total is 100 stored + 7 earned + 40 in flight = 147.
        GameController::instance->AddCoin(7);  // earned since the last autosave
        FlyViewManager::instance->Collect(40, {}, true, {});
        test.StepSeconds(0.8);
        // With nothing in flight the reload would not exercise the payment at teardown, so the
        // test stops here in that case.
        ASSERT_GT(FlyViewManager::instance->CoinsInFlight(), 0u);

        engine::LogCapture log;
        // Loading the same scene again tears down the running one. The new wallet reads its
        // balance when it is created, so the coins must have been paid and stored before that
        // point.
        ASSERT_TRUE(test.world().scenes().LoadSceneNow("Game"));
        test.Step();
        EXPECT_FALSE(log.Contains("no wallet")) << "no coin is lost";
        ASSERT_NE(GameController::instance.Get(), nullptr);
        EXPECT_EQ(GameController::instance->GetCoin(), 147);
        // Separates stored from flushed: 147 has to be readable after unflushed writes are
        // dropped.
        test.prefs().SimulateCrash();
        EXPECT_EQ(GameSetting::GetCoin(), 147) << "the coins paid at the teardown are saved";
    }
}

}  // namespace
