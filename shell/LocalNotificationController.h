#pragma once
// LocalNotificationController: schedules the device notifications that call the player back — a daily
// reminder, a bug reminder, a free-spin reminder and one reminder for the power-up that is ready
// first — through the engine's LocalNotifications, each inside a daily send window of local time from
// the tuning (NotiValidTime for all but the bug reminder, BugNotiValidTime for that one; see
// ReminderPlacement for the arithmetic). A game-scene component, published as `instance` when created
// and cleared when that one is destroyed.
//
// Placing it (the game scene's builder), once Excute and GameConfigManager exist:
//   world.CreateObject("LocalNotificationController").AddComponent<LocalNotificationController>();
// The texts below have the game's own defaults; a scene may replace them. The exit popup's confirm
// calls instance->InvokeBugNotify() and then instance->BoosterAndEarningOfflineNotification(true).
// The power-up times come from PowerUpManager (when it exists) and the developer test switch through
// LocalNotificationCollaborators.
//
// Rules:
// - Start: parse both window lists; cancel 99999, 88888, 77777, 66666, 55555, 44444, 33333 in that
//   order; send the daily reminder (DayToSendNotification days ahead, moved into the window when it
//   falls outside); restore the bug countdown "RandomBugTimer" from the store; when isNotiTest or the
//   test panel's switch is on, send the daily reminder again under 99999 in 10 s.
// - Pause sends the free-spin and power-up reminders (InvokeNotifyWhenPause); resume cancels the
//   power-up reminders 77777, 66666, 55555 and 33333 (a pending free-spin reminder stays). Quit sends
//   the bug reminder, then the pause reminders.
// - Free spin: SpinReadyNotificationDelayTime into the window, sent when a [0, 100) draw is below
//   SpinReadyNotificationPercent. Power-ups, in the order Miracle Rain, Anti Bug, Be Like Bee: each
//   that passes its percent draw and is recharging is a candidate due at its recharge left + its
//   notification delay; the earliest (the first on a tie) is sent at that spin delay (0 when none) +
//   TimeDistanceToInvokeNotify + its due, unless that moment falls after today or after the window.
// - Bug reminder: nothing while the bug tutorial may still show; else the old one and the countdown
//   are cancelled, the reminder goes to the first bug window starting after the moment Anti Bug's
//   effect ends (the next day's first window when none does), and a fresh countdown of the same length
//   runs; when it completes the board seeds bugs so that the reminder comes true.
// - Bad tuning: windows that are malformed or do not end after they start are skipped with a log
//   line; without a usable daily window "11:00:00-23:00:00" is used; without a usable bug window no
//   bug reminder is sent and the countdown is left alone. A delay of 0 is never sent.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/Timer.h"
#include "shell/NotificationData.h"
#include "shell/ValidTime.h"

class ReminderPlacement;

class LocalNotificationController : public engine::Component {
public:
    static constexpr int DailyNotificationId = 99999;
    static constexpr int BugNotificationId = 88888;
    static constexpr int MiracleRainNotificationId = 77777;
    static constexpr int AntiBugNotificationId = 66666;
    static constexpr int BeLikeBeeNotificationId = 55555;
    static constexpr int SpinReadyNotificationId = 44444;
    static constexpr int QuitGameNotificationId = 33333;
    static constexpr const char* RandomBugTimerKey = "RandomBugTimer";
    static constexpr const char* kDefaultValidTime = "11:00:00-23:00:00";
    static constexpr int secondsPerDay = 86400;
    static constexpr int kTestDelaySeconds = 10;
    static constexpr int kSmallIcon = 20;  // the game's own entry in the service's icon list

    static engine::Ref<LocalNotificationController> instance;

    std::vector<NotificationData> notificationDatas{
        {"Your grove misses you", "Your trees have been busy. Come and collect their coins!"},
        {"Fresh air is waiting", "The oxygen bar is filling up. Come back and level up your grove."}};
    std::vector<NotificationData> bugNotificationDatas{
        {"Bugs in the grove!", "Bugs have settled on your trees. Tap them away before they eat your income."}};
    NotificationData miracleRainNotificationData{"Miracle Rain is ready",
                                                 "Let it rain on your trees for a burst of coins."};
    NotificationData antiBugNotificationData{"Anti Bug is ready", "Keep the bugs away from your trees."};
    NotificationData beLikeBeeNotificationData{"Be Like Bee is ready", "Triple what your trees produce for a while."};
    NotificationData spinReadyNotificationData{"Your free spin is ready", "Spin the wheel for a free reward!"};
    NotificationData quitGameNotificationData{"Come back to your grove", "Your trees keep growing while you are away."};

    bool usingSound = true;
    bool usingVibrate = true;
    bool usingLight = true;
    bool isNotiTest = false;

    std::vector<ValidTime> validTimes;
    std::vector<ValidTime> bugNotiValidTimes;
    TimePicker StartValildTime;  // the first daily window's start and end
    TimePicker EndValidTime;
    int delaySeconds = 0;
    std::shared_ptr<Timer> randomBugTimer;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool pause) override;
    void OnApplicationQuit() override;

    void InvokeBugNotify();
    void BoosterAndEarningOfflineNotification(bool pause);
    void InvokeNotifyWhenPause();
    void Notify(int id, int64_t delaySecondsToSend, const std::string& title, const std::string& message);
    void CancelBugNotify();
    void OnRandomBugNotification();

private:
    void GetValidTimeData();
    void GetBugNotiValidTimeData();
    int64_t GetDelayTime() const;
    int64_t GetDelayTime(int64_t delaySecond, bool ignoreWhenBiggerLastTime) const;
    int64_t GetBugDelayTime() const;
    bool IsBiggerLastValidTime(int64_t delayTime) const;
    const NotificationData* getARandomNotification() const;
    const NotificationData* getARandomBugNotification() const;
    int64_t InvokeFreeSpinNotify();
    void InvokeBoosterNotify(int id, int percent, int remainingSeconds, int delayTime, const NotificationData& data);
    void SendDaily(int64_t delay);
    bool BugTutorialMayShow() const;
    bool TestSwitchOn() const;
    void Cancel(int id);

    std::vector<DataNotificationBooster> _listNotificationBooster;
};
