// The reminder scheduler in a small scene: what it sends when the game starts, pauses, resumes and
// quits, the earliest power-up reminder, and the bug reminder with its countdown.

#include "shell/LocalNotificationController.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/device/LocalNotifications.h"
#include "engine/log/Log.h"
#include "engine/time/WallTime.h"
#include "features/powerups/AntiBugPowerUp.h"
#include "features/powerups/PowerUpManager.h"
#include "framework/Excute.h"
#include "framework/GameController.h"
#include "framework/GameConfigManager.h"
#include "shell/LocalNotificationCollaborators.h"
#include "shell/TutorialManager.h"
#include "shell/TutorialStep.h"
#include "tests/support/TestWorld.h"

namespace {

using Controller = LocalNotificationController;

// A tutorial step with no behaviour of its own; canShow lets a test switch between the tutorial
// being pending and being past.
struct BugStep : TutorialStep {
    bool canShow = true;
    void Activate() override {}
    void DeActivate() override {}
    bool CanShow() override { return canShow; }
};
constexpr int64_t kHour = 3600;

// The part of a request that the tests compare. The defaulted equality lets whole lists be checked
// at once, order included.
struct Sent {
    int id;
    int64_t delay;
    bool operator==(const Sent&) const = default;
};

// A scene with the timer pump, the tuning (with a bug window) and the local clock at 12:00.
struct Scene {
    // The tuning is created and changed before any controller, because the controller takes its
    // time windows from it when it starts.
    Scene() {
        test.world().CreateObject("Excute").AddComponent<Excute>();
        test.world().CreateObject("Config").AddComponent<GameConfigManager>();
        GameConfigManager::instance->gameconfig.bugNotiValidTime = "11:00:00-23:00:00";
        SetLocalTime(12, 0);
    }
    // Moves only the time of day on one fixed day. The local time is written straight in as UTC
    // ticks, so these tests take the two to be equal.
    void SetLocalTime(int hour, int minute) {
        test.clock().SetUtcTicks(*engine::WallTime::TicksFromCivil({2026, 7, 1, hour, minute, 0}));
    }
    // Creates a controller, lets it run its start-up frame and then forgets the calls made so far,
    // so that a test sees just what it triggers itself. Tests of the start-up reminders create the
    // controller directly instead.
    Controller& Start() {
        Controller& made = test.world().CreateObject("Notifications").AddComponent<Controller>();
        test.Step();
        service().ClearCalls();
        return made;
    }
    engine::LocalNotifications& service() { return test.world().GetSystem<engine::LocalNotifications>(); }
    // The service logs sends and cancels in one list; this keeps the sends, in call order.
    // CancelledIds() is its counterpart.
    std::vector<Sent> SentCalls() {
        std::vector<Sent> sent;
        for (const auto& call : service().Calls()) {
            if (!call.cancel) sent.push_back({call.request.id, call.request.delaySeconds});
        }
        return sent;
    }
    std::vector<int> CancelledIds() {
        std::vector<int> ids;
        for (const auto& call : service().Calls()) {
            if (call.cancel) ids.push_back(call.request.id);
        }
        return ids;
    }
    // Makes Anti Bug report a fixed recharge time. The registration goes into a member so that it
    // outlives this call.
    void AntiBugRecharging(int seconds) {
        antiBug = LocalNotificationCollaborators::Get().AntiBugRemainerTime.Register([seconds] { return seconds; });
    }

    testing_support::TestWorld test;
    HookRegistration antiBug;
};

// Scene is a separate struct, so a test can use its members directly and can also build further
// scenes, as the pause test does for each row.
class LocalNotificationControllerTest : public ::testing::Test, public Scene {};

TEST_F(LocalNotificationControllerTest, StartCancelsEveryReminderThenSendsTheDailyOne) {
    SetLocalTime(15, 0);
    test.world().CreateObject("Notifications").AddComponent<Controller>();
    test.Step();
    EXPECT_EQ(CancelledIds(), (std::vector<int>{99999, 88888, 77777, 66666, 55555, 44444, 33333}));
    // The delay is a flat two days, 172800 s, whatever the time of day; the clock was moved to
    // 15:00 to show that.
    EXPECT_EQ(SentCalls(), (std::vector<Sent>{{99999, 2 * 86400}}));
    // The daily reminder is sent after all the cancels, so it is the last call.
    const auto& request = service().Calls().back().request;
    EXPECT_EQ(request.ticker, "Ticker");
    EXPECT_EQ(request.smallIcon, 20);
    EXPECT_EQ(request.smallIconColor[1], 0.5f);
    EXPECT_EQ(request.largeIcon, "app_icon");
    EXPECT_FALSE(request.title.empty());
}

TEST_F(LocalNotificationControllerTest, TheTestSwitchSendsTheDailyReminderAgainInTenSeconds) {
    // The registration is kept in a local so that the hook stays in place until the test ends.
    auto testPanel = LocalNotificationCollaborators::Get().IsTestNotification.Register([] { return true; });
    test.world().CreateObject("Notifications").AddComponent<Controller>();
    test.Step();
    EXPECT_EQ(SentCalls(), (std::vector<Sent>{{99999, 2 * 86400}, {99999, 10}}));
    // Both sends use id 99999 and pending reminders are keyed by id, so the later one, due in ten
    // seconds, is the one left.
    EXPECT_EQ(service().Pending().at(99999).dueUtcTicks, test.clock().UtcNowTicks() + 10 * engine::kTicksPerSecond);
}

TEST_F(LocalNotificationControllerTest, PauseSendsTheSpinAndTheEarliestPowerUpReminderInsideToday) {
    struct Case {
        int hour, minute;
        std::vector<Sent> sent;
    };
    // Spin 7200 s, then 7200 s apart, then Anti Bug's hour of recharge and its 7200 s delay.
    const Case cases[] = {
        {12, 0, {{44444, 2 * kHour}, {66666, 7 * kHour}}},  // 19:00
        {16, 0, {{44444, 2 * kHour}, {66666, 7 * kHour}}},  // exactly 23:00
        {16, 30, {{44444, 2 * kHour}}},                     // 23:30: after the window
        {18, 0, {{44444, 2 * kHour}}},                      // 01:00 tomorrow: after today
    };
    // The power-up delay adds up to 2 + 2 + 1 + 2 = 7 hours. Each row gets its own scene, so no
    // reminder or call carries over from the row before.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hour << ":" << c.minute);
        Scene scene;
        scene.SetLocalTime(c.hour, c.minute);
        scene.AntiBugRecharging(3600);
        scene.Start().BoosterAndEarningOfflineNotification(true);
        EXPECT_EQ(scene.SentCalls(), c.sent);
    }
}

TEST_F(LocalNotificationControllerTest, TheEarliestRechargeWinsAndNoRechargeMeansOnlyTheSpin) {
    auto& controller = Start();
    // No recharge hook is registered yet, so this first pause shows the spin reminder alone.
    controller.InvokeNotifyWhenPause();
    EXPECT_EQ(SentCalls(), (std::vector<Sent>{{44444, 2 * kHour}}));

    auto rain = LocalNotificationCollaborators::Get().MiracleRainRemainerTime.Register([] { return 1800; });
    auto bee = LocalNotificationCollaborators::Get().BeLikeBeeRemainerTime.Register([] { return 600; });
    AntiBugRecharging(600);  // ties with Be Like Bee: the earlier in order, Anti Bug, wins
    service().ClearCalls();
    controller.InvokeNotifyWhenPause();
    // 14400 + 600 + 7200 = 22200 s, or 18:10 from noon, which is inside the window. Miracle Rain's
    // 1800 s loses although its hook was registered first.
    EXPECT_EQ(SentCalls(), (std::vector<Sent>{{44444, 2 * kHour}, {66666, 4 * kHour + 600 + 2 * kHour}}));
}

TEST_F(LocalNotificationControllerTest, ThePowerUpRegistryAnswersWhenNoHookIsRegistered) {
    test.world().CreateObject("GameController").AddComponent<GameController>();
    // The registry is a singleton outside the test world, so it is created and released by hand
    // here. No hook is registered, which leaves it as the only source of the recharge time.
    PowerUpManager::InitInstance();
    AntiBugPowerUp& antiBugPowerUp = *PowerUpManager::Instance()->Get<AntiBugPowerUp>();
    antiBugPowerUp.StartWaiting();
    // From 09:00 the fixed part of the delay, six hours, leads to 15:00. That leaves eight hours
    // until the window closes at 23:00, hence the upper bound asserted on the recharge.
    SetLocalTime(9, 0);
    auto& controller = Start();
    // Read after Start() has run its frame, so that the clock stands still between this reading
    // and the one made for the reminder.
    const int recharge = PowerUpManager::Instance()->AntiBugRemainerTime();
    ASSERT_GT(recharge, 0);
    ASSERT_LT(recharge, 8 * kHour);  // so that the reminder still falls inside today's window
    controller.InvokeNotifyWhenPause();
    EXPECT_EQ(SentCalls(), (std::vector<Sent>{{44444, 2 * kHour}, {66666, 6 * kHour + recharge}}));
    PowerUpManager::ReleaseInstance();
}

TEST_F(LocalNotificationControllerTest, ResumeCancelsThePowerUpAndQuitRemindersOnly) {
    // An hour of recharge makes the pause schedule 66666 for 19:00, so its absence at the end
    // shows that the resume cancelled it.
    AntiBugRecharging(3600);
    auto& controller = Start();
    test.world().SetPaused(true);
    test.world().SetPaused(false);
    // The pause accounts for the first id and the resume for the other four. The spin reminder is
    // sent again after its cancel and left alone on resume, so it stays pending.
    EXPECT_EQ(CancelledIds(), (std::vector<int>{44444, 77777, 66666, 55555, 33333}));  // 44444: before resending
    EXPECT_EQ(service().Pending().count(44444), 1u);
    EXPECT_EQ(service().Pending().count(66666), 0u);
    (void)controller;
}

TEST_F(LocalNotificationControllerTest, TheBugReminderRunsACountdownOfTheSameLength) {
    auto& controller = Start();
    engine::LogCapture log;
    controller.InvokeBugNotify();
    const std::vector<Sent> sent = SentCalls();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, 88888);
    EXPECT_GE(sent[0].delay, 23 * kHour);  // today's window has started: tomorrow's
    ASSERT_TRUE(controller.randomBugTimer->isActive);
    test.clock().AdvanceTicks(1);  // a countdown reads its full length once the clock has moved on
    EXPECT_NEAR(controller.randomBugTimer->GetTimeLeftSeconds(), static_cast<double>(sent[0].delay), 1.0);

    // One second past the full length, so the countdown is over when the next frame looks at it.
    test.AdvanceClock(static_cast<double>(sent[0].delay) + 1);
    test.Step();  // the countdown completes; without a board nothing is seeded, and nothing breaks
    EXPECT_FALSE(controller.randomBugTimer->isActive);
    EXPECT_TRUE(log.Contains("no bugs are seeded"));
}

TEST_F(LocalNotificationControllerTest, TheBugCountdownSurvivesARestart) {
    Start().InvokeBugNotify();
    const std::string stored = test.prefs().GetString(Controller::RandomBugTimerKey);
    EXPECT_FALSE(stored.empty());
    // The clock has not reached the end of the countdown, so it must come back active. The
    // unchanged stored text shows that the restart resumed it and did not begin a new one.
    auto& again = Start();  // a second scheduler reads the same countdown back
    EXPECT_TRUE(again.randomBugTimer->isActive);
    EXPECT_EQ(test.prefs().GetString(Controller::RandomBugTimerKey), stored);
}

TEST_F(LocalNotificationControllerTest, WhileTheBugTutorialMayShowNoBugReminderIsSentAndTheCountdownStays) {
    engine::GameObject& stepObject = test.world().CreateObject("BugStep");
    // The step stays inactive; the tutorial manager knows it through its list of steps, and it
    // still blocks the reminder.
    stepObject.SetActive(false);
    BugStep& step = stepObject.AddComponent<BugStep>();
    step.type = TutorialType::BugTutorial;
    TutorialManager& tutorial = test.world().CreateObject("TutorialManager").AddComponent<TutorialManager>();
    tutorial.tutorialSteps.emplace_back(&step);
    auto& controller = Start();
    controller.InvokeBugNotify();
    EXPECT_TRUE(SentCalls().empty());
    // No countdown may start without its reminder, so the key must be absent too.
    EXPECT_FALSE(test.prefs().HasKey(Controller::RandomBugTimerKey));

    step.canShow = false;  // the step is past: the reminder goes out
    controller.InvokeBugNotify();
    ASSERT_EQ(SentCalls().size(), 1u);
    const std::string countdown = test.prefs().GetString(Controller::RandomBugTimerKey);
    EXPECT_FALSE(countdown.empty());

    step.canShow = true;  // a later quit during the tutorial leaves that countdown as it was
    service().ClearCalls();
    controller.InvokeBugNotify();
    // Checks all calls, not just the sends: the reminder already scheduled must not be cancelled
    // either.
    EXPECT_TRUE(service().Calls().empty());
    EXPECT_EQ(test.prefs().GetString(Controller::RandomBugTimerKey), countdown);
}

TEST_F(LocalNotificationControllerTest, UnusableWindowsFallBackOrSendNothing) {
    // A window that ends before it starts. The controller falls back to 11:00 to 23:00, that is
    // 39600 s to 82800 s, and logs it.
    GameConfigManager::instance->gameconfig.noti_Valid_Time = "23:00:00-11:00:00";
    // Text that cannot be read as a window. The bug reminder has no fallback: it sends nothing,
    // cancels nothing and starts no countdown.
    GameConfigManager::instance->gameconfig.bugNotiValidTime = "nonsense";
    SetLocalTime(8, 0);
    engine::LogCapture log;
    auto& controller = Start();
    EXPECT_EQ(controller.StartValildTime.GetTotalSeconds(), 11 * 3600);
    EXPECT_EQ(controller.EndValidTime.GetTotalSeconds(), 23 * 3600);
    EXPECT_TRUE(log.Contains("does not end after it starts"));

    controller.InvokeBugNotify();
    EXPECT_TRUE(SentCalls().empty());
    EXPECT_TRUE(CancelledIds().empty());
    EXPECT_FALSE(test.prefs().HasKey(Controller::RandomBugTimerKey));
    EXPECT_TRUE(log.Contains("no bug reminder is sent"));
}

TEST_F(LocalNotificationControllerTest, QuitSendsTheBugReminderThenThePauseReminders) {
    Start();
    test.world().Shutdown();
    std::vector<int> ids;
    // Only the ids are compared, because the bug reminder's delay is not a fixed number. No
    // recharge is running, so the pause part adds just the spin reminder.
    for (const Sent& sent : SentCalls()) ids.push_back(sent.id);
    EXPECT_EQ(ids, (std::vector<int>{88888, 44444}));
}

}  // namespace
