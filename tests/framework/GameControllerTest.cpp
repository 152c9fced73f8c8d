/*
 * Checks the wallet: its balance, the unlock counters beside it, and when each of them reaches the
 * preferences. The fixture listens for the balance event before a wallet exists and collects the
 * announced values, so a test can compare what was announced with what the wallet holds. Stored
 * values have to be written before the component is created, because it loads them then. The
 * balance lives in memory and is written by an autosave or by Save, while the counter setters
 * write their key at once.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/EventDispacher.h"
#include "framework/GameController.h"
#include "tests/support/TestWorld.h"

using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct GameControllerTest : testing::Test {
    // Declared first because `prefs` refers into it and members are built in declaration order.
    testing_support::TestWorld test;
    engine::Preferences& prefs = test.prefs();
    std::vector<double> announced;
    Callback<double> recorder{[this](double balance) { announced.push_back(balance); }};

    GameControllerTest() { EventDispacher<double>::AddListener("On_Coin_Changed", recorder); }

    // Writes the stored text first, since the new component reads its balance from it. The text
    // goes in as given, so a test can start from a negative balance.
    GameController& MakeWallet(const std::string& storedBalance) {
        prefs.SetString("Key_Money", storedBalance);
        return test.world().CreateObject("GameController").AddComponent<GameController>();
    }
};

// An ignored call must leave the balance alone and also stay silent, so both are compared.
// Spending 25 from 10 ends at 0 and announces 0, not -15.
TEST_F(GameControllerTest, CreditAndSpendFollowTheWalletRules) {
    enum Op { Add, Spend };
    struct Case {
        const char* stored;
        Op op;
        double amount;
        double balance;
        std::vector<double> announced;
    };
    const std::vector<Case> cases = {
        {"10", Add, 5, 15, {15}},
        {"10", Add, 0, 10, {10}},        // crediting 0 still announces
        {"10", Add, -5, 10, {}},         // negative: ignored
        {"10", Add, kNaN, 10, {}},       // not finite: ignored
        {"10", Add, kInf, 10, {}},
        {"10", Spend, 4, 6, {6}},
        {"10", Spend, 25, 0, {0}},       // more than the balance leaves 0
        {"10", Spend, -3, 10, {}},       // a negative spend would credit: ignored
        {"10", Spend, kNaN, 10, {}},
        {"-1", Spend, 1, -1, {}},        // a balance below 0 is not spent from
    };
    for (const Case& c : cases) {
        // Cleared before the wallet is created, so an announcement made while loading would show
        // up in the rows that expect none.
        announced.clear();
        GameController& wallet = MakeWallet(c.stored);
        if (c.op == Add) wallet.AddCoin(c.amount);
        if (c.op == Spend) wallet.SpendCoin(c.amount);
        EXPECT_EQ(wallet.GetCoin(), c.balance) << c.stored << (c.op == Add ? " + " : " - ") << c.amount;
        EXPECT_THAT(announced, ElementsAreArray(c.announced)) << c.stored << " " << c.amount;
        // Removes the wallet at once, without waiting for a frame, so that the next row's wallet
        // can become the published instance in the same world.
        test.world().DestroyImmediate(wallet.gameObject());
    }
}

TEST_F(GameControllerTest, ListenersRunInsideTheCallAndSeeTheNewBalance) {
    GameController& wallet = MakeWallet("100");
    double seenByListener = -1;
    EventDispacher<double>::AddListener("On_Coin_Changed", Callback<double>([&](double) {
        seenByListener = GameController::instance->GetCoin();
    }));
    // No frame is stepped before the check, so the listener must have run inside AddCoin, with 100
    // + 1.5 already in place.
    wallet.AddCoin(1.5);
    EXPECT_EQ(seenByListener, 101.5);
}

TEST_F(GameControllerTest, CountersLoadOnCreationAndEverySetterWritesItsKey) {
    prefs.SetInt("Tree_Unlock_Video_Count", 2);
    prefs.SetInt("Board_Unlock_Video_Count", 1);
    GameController& wallet = MakeWallet("0");
    EXPECT_TRUE(GameController::instance.Is(&wallet));
    EXPECT_EQ(wallet.TreeUnlockVideoCount(), 2);
    EXPECT_EQ(wallet.BoardUnlockVideoCount(), 1);
    EXPECT_EQ(wallet.LastTreeUnlockedIndex(), 1) << "stored default";
    EXPECT_EQ(wallet.LastBoardUnlockedIndex(), 1);

    wallet.SetTreeUnlockVideoCount(3);
    wallet.SetLastTreeUnlockedIndex(-1);
    wallet.SetBoardUnlockVideoCount(4);
    wallet.SetLastBoardUnlockedIndex(7);
    wallet.SetLastBoardIndex(12);
    EXPECT_EQ(prefs.GetInt("Tree_Unlock_Video_Count"), 3);
    EXPECT_EQ(prefs.GetInt("Last_Tree_Unlocked_Index"), -1);
    EXPECT_EQ(prefs.GetInt("Board_Unlock_Video_Count"), 4);
    EXPECT_EQ(prefs.GetInt("Last_Board_Unlocked_Index"), 7);
    EXPECT_EQ(wallet.LastBoardIndex(), 12);

    // The handle is checked without a step in between: it reads empty as soon as the object is
    // marked for destruction.
    test.world().Destroy(wallet.gameObject());
    EXPECT_FALSE(GameController::instance) << "the published instance goes with its component";
}

TEST_F(GameControllerTest, TheBalanceIsAutosavedEveryDelayWithoutAFlush) {
    GameController& wallet = MakeWallet("0");
    // Must be set before the first step, because Start begins the autosave with this delay.
    wallet.timeDelayToSaveCoin = 3;  // a value set on the scene object
    test.Step();                     // Start: the autosave begins
    wallet.AddCoin(50);
    // Stops just short of the 3 s delay, so the stored text is still "0"; 0.2 s later it is "50".
    // The next 3 s contain exactly one more save, which writes 50 + 25.
    test.StepSeconds(2.9);
    EXPECT_EQ(prefs.GetString("Key_Money"), "0");
    test.StepSeconds(0.2);
    EXPECT_EQ(prefs.GetString("Key_Money"), "50");
    wallet.AddCoin(25);
    test.StepSeconds(3.0);
    EXPECT_EQ(prefs.GetString("Key_Money"), "75");
    prefs.SimulateCrash();
    EXPECT_EQ(prefs.GetString("Key_Money", "absent"), "absent") << "autosaves do not flush";

    // The crash affected only the preferences. The wallet still holds 75 in memory, so Save writes
    // 76.
    wallet.AddCoin(1);
    wallet.Save();
    EXPECT_EQ(prefs.GetString("Key_Money"), "76");
}

}  // namespace
