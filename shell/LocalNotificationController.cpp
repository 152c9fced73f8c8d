/*
 * Turns tuning values, power-up times and random draws into notification requests. Start parses
 * the send windows, clears pending requests and sends the daily reminder; pausing and quitting
 * send the others. Delays are in seconds from now, are worked out by ReminderPlacement from the
 * world's clock, and end in Notify, which builds the request. The bug reminder is paired with a
 * stored countdown that seeds bugs on the board, so CancelBugNotify drops both together.
 */
#include "shell/LocalNotificationController.h"

#include "board/BoardView.h"
#include "engine/core/Random.h"
#include "engine/core/StaticState.h"
#include "engine/core/World.h"
#include "engine/device/LocalNotifications.h"
#include "engine/log/Log.h"
#include "features/powerups/PowerUpManager.h"
#include "framework/GameConfigManager.h"
#include "shell/LocalNotificationCollaborators.h"
#include "shell/ReminderPlacement.h"
#include "shell/TutorialManager.h"

engine::Ref<LocalNotificationController> LocalNotificationController::instance;

namespace {

const engine::StaticState::Registration resetInstance([] { LocalNotificationController::instance.Reset(); });

constexpr const char* kName = "LocalNotificationController";

// A power-up time: from its hook when one is registered, else from the power-up registry; 0 (no
// reminder for it) when neither answers.
int Seconds(const ModelHook<int()>& hook, int (PowerUpManager::*query)() const, const char* what) {
    // A registered hook wins even when it returns 0; the registry is asked only when the hook is
    // empty.
    if (hook.IsSet()) return hook();
    if (const PowerUpManager* registry = PowerUpManager::Instance()) return (registry->*query)();
    engine::Log::Info(std::string(kName) + ": no power-up registry answers " + what + "; taken as 0");
    return 0;
}

const NotificationData* RandomOf(const std::vector<NotificationData>& texts, const char* what) {
    if (texts.empty()) {
        engine::Log::Warning(std::string(kName) + ": no " + what + " texts; nothing is sent");
        return nullptr;
    }
    // The upper bound is excluded, so two texts give index 0 or 1. The pointer refers into the
    // caller's vector and is good only until that vector changes.
    return &texts[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(texts.size())))];
}

}  // namespace

void LocalNotificationController::Awake() { instance = *this; }

void LocalNotificationController::OnDestroy() {
    // A later component may have taken over instance in its Awake, so an older one clears it only
    // while it still refers to itself.
    if (instance.Id() == Id()) instance.Reset();
}

void LocalNotificationController::Start() {
    // Must run before SendDaily below, because GetDelayTime reads the window and delaySeconds that
    // this sets.
    GetValidTimeData();
    GetBugNotiValidTimeData();
    for (int id : {DailyNotificationId, BugNotificationId, MiracleRainNotificationId, AntiBugNotificationId,
                   BeLikeBeeNotificationId, SpinReadyNotificationId, QuitGameNotificationId}) {
        Cancel(id);
    }
    SendDaily(GetDelayTime());
    randomBugTimer = Timer::Create(*this, RandomBugTimerKey);
    // The handler belongs to this timer object, so it is attached here as well as to the new timer
    // in InvokeBugNotify.
    randomBugTimer->OnComplete += Callback<>(*this, &LocalNotificationController::OnRandomBugNotification);
    if (isNotiTest || TestSwitchOn()) SendDaily(kTestDelaySeconds);
}

void LocalNotificationController::OnApplicationPause(bool pause) { BoosterAndEarningOfflineNotification(pause); }

void LocalNotificationController::OnApplicationQuit() {
    InvokeBugNotify();
    InvokeNotifyWhenPause();
}

void LocalNotificationController::GetValidTimeData() {
    const GameConfig& config = GameConfigManager::Config();
    validTimes = ValidTime::Parse(config.noti_Valid_Time, "NotiValidTime");
    if (validTimes.empty()) {
        engine::Log::Warning(std::string(kName) + ": no usable daily send window; using " + kDefaultValidTime);
        // This fallback keeps the list from being empty, which the front() calls below rely on.
        validTimes = ValidTime::Parse(kDefaultValidTime, "NotiValidTime");
    }
    // Only the first window places reminders in GetDelayTime; later entries are parsed but do not
    // move the send time.
    StartValildTime = validTimes.front().startTime;
    EndValidTime = validTimes.front().endTime;
    // Whole days become seconds: a setting of 2 gives 172800.
    delaySeconds = config.dayToSendNotification * secondsPerDay;
}

void LocalNotificationController::GetBugNotiValidTimeData() {
    // There is no fallback here; InvokeBugNotify checks for an empty list before it asks for a
    // delay.
    bugNotiValidTimes = ValidTime::Parse(GameConfigManager::Config().bugNotiValidTime, "BugNotiValidTime");
}

int64_t LocalNotificationController::GetDelayTime() const { return GetDelayTime(delaySeconds, false); }

// The flag is true only for the power-up reminder, whose caller takes a result of 0 as "do not
// send".
int64_t LocalNotificationController::GetDelayTime(int64_t delaySecond, bool ignoreWhenBiggerLastTime) const {
    return ReminderPlacement(world().clock()).Delay(delaySecond, ignoreWhenBiggerLastTime,
                                                    {StartValildTime, EndValidTime});
}

int64_t LocalNotificationController::GetBugDelayTime() const {
    // The time Anti Bug still has to run is the earliest moment considered, so the reminder does
    // not promise bugs while the effect holds them off.
    const int antiBugLeft = Seconds(LocalNotificationCollaborators::Get().AntibugActivateTime,
                                    &PowerUpManager::AntibugActivateTime, "AntibugActivateTime");
    return ReminderPlacement(world().clock()).DelayBeforeNextStart(antiBugLeft, bugNotiValidTimes);
}

bool LocalNotificationController::IsBiggerLastValidTime(int64_t delayTime) const {
    return ReminderPlacement(world().clock()).IsAfterToday(delayTime);
}

const NotificationData* LocalNotificationController::getARandomNotification() const {
    return RandomOf(notificationDatas, "daily reminder");
}

const NotificationData* LocalNotificationController::getARandomBugNotification() const {
    return RandomOf(bugNotificationDatas, "bug reminder");
}

void LocalNotificationController::SendDaily(int64_t delay) {
    if (const NotificationData* text = getARandomNotification()) {
        Notify(DailyNotificationId, delay, text->title, text->message);
    }
}

bool LocalNotificationController::BugTutorialMayShow() const {
    TutorialManager* tutorial = TutorialManager::instance.Get();
    if (tutorial == nullptr) {
        engine::Log::Info(std::string(kName) + ": no tutorial in the scene; the bug reminder is not held back");
        // False lets InvokeBugNotify go on, so a scene without a tutorial still gets its bug
        // reminder.
        return false;
    }
    return tutorial->CanActivate(TutorialType::BugTutorial, true, true);
}

bool LocalNotificationController::TestSwitchOn() const {
    const auto& hook = LocalNotificationCollaborators::Get().IsTestNotification;
    // IsSet is tested first, so an empty hook counts as off and is not called.
    return hook.IsSet() && hook();
}

void LocalNotificationController::InvokeBugNotify() {
    if (BugTutorialMayShow()) return;
    if (bugNotiValidTimes.empty()) {
        engine::Log::Warning(std::string(kName) + ": no usable bug send window; no bug reminder is sent");
        return;
    }
    // Comes after both early returns, so a call that sends nothing leaves the earlier reminder and
    // countdown in place.
    CancelBugNotify();
    const int64_t delay = GetBugDelayTime();
    if (const NotificationData* text = getARandomBugNotification()) {
        Notify(BugNotificationId, delay, text->title, text->message);
    }
    // The countdown is started even when there was no text to send, so the bugs are still seeded.
    randomBugTimer = Timer::Create(*this, RandomBugTimerKey, true);
    randomBugTimer->OnComplete += Callback<>(*this, &LocalNotificationController::OnRandomBugNotification);
    // The timer counts in ticks while the delay is in seconds, hence the factor; both use the same
    // delay so that they fall due together.
    randomBugTimer->ScheduleTimer(delay * engine::kTicksPerSecond);
}

void LocalNotificationController::CancelBugNotify() {
    Cancel(BugNotificationId);
    // The timer may not have been created yet, or may already have ended, so both are checked
    // before it is invalidated.
    if (randomBugTimer && randomBugTimer->isActive) randomBugTimer->Invalidate();
}

void LocalNotificationController::OnRandomBugNotification() {
    BoardView* board = BoardView::instance.Get();
    if (board == nullptr) {
        engine::Log::Info(std::string(kName) + ": the bug countdown ended without a board; no bugs are seeded");
        return;
    }
    board->RandomPercentBugForNotification();
}

void LocalNotificationController::BoosterAndEarningOfflineNotification(bool pause) {
    if (pause) {
        InvokeNotifyWhenPause();
        return;
    }
    for (int id : {MiracleRainNotificationId, AntiBugNotificationId, BeLikeBeeNotificationId, QuitGameNotificationId}) {
        Cancel(id);
    }
}

void LocalNotificationController::InvokeNotifyWhenPause() {
    const GameConfig& config = GameConfigManager::Config();
    // The free-spin reminder is sent as part of this sum, whether or not a power-up follows. A
    // spin delay of 7200 and a distance of 600 give a base of 7800; with no spin reminder the base
    // is 600.
    const int64_t base = InvokeFreeSpinNotify() + config.timeDistanceToInvokeNotify;
    const LocalNotificationCollaborators& hooks = LocalNotificationCollaborators::Get();
    // The list is a member, so candidates from an earlier pause would otherwise compete again with
    // outdated times.
    _listNotificationBooster.clear();
    InvokeBoosterNotify(MiracleRainNotificationId, config.miracleRainNotificationPercent,
                        Seconds(hooks.MiracleRainRemainerTime, &PowerUpManager::MiracleRainRemainerTime,
                                "MiracleRainRemainerTime"),
                        config.miracleRainNotificationDelayTime, miracleRainNotificationData);
    InvokeBoosterNotify(AntiBugNotificationId, config.antiBugNotificationPercent,
                        Seconds(hooks.AntiBugRemainerTime, &PowerUpManager::AntiBugRemainerTime, "AntiBugRemainerTime"),
                        config.antiBugNotificationDelayTime, antiBugNotificationData);
    InvokeBoosterNotify(BeLikeBeeNotificationId, config.beLikeBeeNotificationPercent,
                        Seconds(hooks.BeLikeBeeRemainerTime, &PowerUpManager::BeLikeBeeRemainerTime,
                                "BeLikeBeeRemainerTime"),
                        config.beLikeBeeNotificationDelayTime, beLikeBeeNotificationData);
    const DataNotificationBooster* first = nullptr;
    for (const DataNotificationBooster& candidate : _listNotificationBooster) {
        // The strict comparison keeps the earlier entry on a tie, so the order of the three calls
        // above decides. With delays of 900 and 400 the second wins, and a base of 7800 makes the
        // total 8200.
        if (first == nullptr || candidate.timeDelay < first->timeDelay) first = &candidate;
    }
    if (first == nullptr) return;
    const int64_t total = base + first->timeDelay;
    // Checked on the unplaced total, before GetDelayTime can move it into a window.
    if (IsBiggerLastValidTime(total)) return;
    const int64_t delay = GetDelayTime(total, true);
    // A 0 means the moment did not fit the window. It is dropped here quietly, while Notify would
    // log a warning.
    if (delay != 0) Notify(first->id, delay, first->notificationData.title, first->notificationData.message);
}

int64_t LocalNotificationController::InvokeFreeSpinNotify() {
    const GameConfig& config = GameConfigManager::Config();
    const int64_t delay = GetDelayTime(config.spinReadyNotificationDelayTime, false);
    // The draw runs from 0 to 99, so 30 percent passes on 0 to 29, 0 never passes and 100 always
    // does. Returning 0 keeps an unsent spin from pushing back the power-up reminder.
    if (engine::Random::Range(0, 100) >= config.spinReadyNotificationPercent) return 0;
    // Resuming leaves this reminder pending, so an older one is removed before a new one goes out
    // under the same id.
    Cancel(SpinReadyNotificationId);
    Notify(SpinReadyNotificationId, delay, spinReadyNotificationData.title, spinReadyNotificationData.message);
    return delay;
}

void LocalNotificationController::InvokeBoosterNotify(int id, int percent, int remainingSeconds, int delayTime,
                                                      const NotificationData& data) {
    if (engine::Random::Range(0, 100) >= percent) return;
    // Zero means that no recharge is running, so there is no coming moment to announce.
    if (remainingSeconds <= 0) return;
    // Widened before the addition, so the sum is not limited to int. With 300 s left and a delay
    // of 60 the entry is due at 360.
    _listNotificationBooster.push_back({id, static_cast<int64_t>(remainingSeconds) + delayTime, data});
}

void LocalNotificationController::Notify(int id, int64_t delaySecondsToSend, const std::string& title,
                                         const std::string& message) {
    // The last gate for every reminder sent from this class: a zero or negative delay is logged
    // and dropped, not sent at once.
    if (delaySecondsToSend <= 0) {
        engine::Log::Warning(std::string(kName) + ": notification " + std::to_string(id) + " not sent: a delay of " +
                             std::to_string(delaySecondsToSend) + " s");
        return;
    }
    engine::NotificationRequest request;
    request.id = id;
    request.delaySeconds = delaySecondsToSend;
    request.title = title;
    request.message = message;
    request.ticker = "Ticker";
    request.sound = usingSound;
    request.vibrate = usingVibrate;
    request.lights = usingLight;
    request.smallIcon = kSmallIcon;
    request.smallIconColor[0] = 0.0f;
    request.smallIconColor[1] = 0.5f;
    request.smallIconColor[2] = 0.0f;
    request.smallIconColor[3] = 1.0f;
    request.largeIcon = "app_icon";
    world().GetSystem<engine::LocalNotifications>().Send(request);
}

void LocalNotificationController::Cancel(int id) { world().GetSystem<engine::LocalNotifications>().Cancel(id); }
