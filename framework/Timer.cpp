/*
 * Runs a countdown against an absolute UTC end time kept in the preferences, so time goes on
 * counting while the game is closed. Create takes the key over and restores or erases what is
 * stored; ScheduleTimer starts a countdown only when no usable one is stored. Running timers join
 * the Excute pump, and LocalUpdate performs one tick. Completion erases the stored countdown, as
 * does Invalidate unless another timer runs the key, while Detach leaves it for a later timer.
 */
#include "framework/Timer.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/text/NumberText.h"
#include "engine/time/WallTime.h"
#include "framework/Excute.h"

namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

// Stored values come from the device; saturate rather than overflow on absurd ones.
int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t sum = 0;
    // A sum overflows only when both terms have the same sign, so the sign of b tells which end
    // was passed.
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? kMax : kMin;
    return sum;
}

int64_t SaturatingSub(int64_t a, int64_t b) {
    int64_t difference = 0;
    if (__builtin_sub_overflow(a, b, &difference)) return b < 0 ? kMax : kMin;
    return difference;
}

int64_t UtcNow() { return engine::World::HasCurrent() ? engine::World::Current().clock().UtcNowTicks() : 0; }

engine::Preferences* Store(const std::string& key) {
    if (engine::World::HasCurrent()) return &engine::World::Current().preferences();
    engine::Log::Error("Timer " + key + ": no running World");
    return nullptr;
}

// A stored integer string; text that is not one counts as 0 (no countdown).
int64_t ReadTicks(const engine::Preferences& preferences, const std::string& key) {
    const std::string text = preferences.GetString(key, "0");
    const std::optional<long long> value = engine::NumberText::ParseInt64(text);
    if (!value) {
        engine::Log::Error("Timer: the stored value of " + key + " is not an integer (\"" + text + "\"); read as 0");
        return 0;
    }
    return *value;
}

}  // namespace

Timer::Timer(Passkey, std::string timerKey, const engine::Object& owner) : key(std::move(timerKey)), owner_(owner.Id()) {}

std::shared_ptr<Timer> Timer::Create(const engine::Object& owner, std::string key, bool forceInit) {
    auto timer = std::make_shared<Timer>(Passkey{}, std::move(key), owner);
    // The older timer is detached, not cancelled, so its stored countdown is still there for
    // Restore. Restore may reach shared_from_this in JoinPump, so it has to wait until make_shared
    // has finished.
    timer->DetachOthersRunningThisKey();
    if (forceInit) {
        timer->EraseStore();
    } else {
        timer->Restore();
    }
    return timer;
}

std::optional<Timer::StoredCountdown> Timer::ReadStored(const engine::Preferences& preferences) const {
    const int64_t stored = ReadTicks(preferences, key);
    if (stored == 0) return std::nullopt;
    StoredCountdown countdown{engine::WallTime::FromBinary(stored), ReadTicks(preferences, key + "Timespan"),
                              ReadTicks(preferences, key + "SubtractTime")};
    const int64_t ahead = SaturatingSub(countdown.expiry, SaturatingAdd(UtcNow(), countdown.subtract));
    // A countdown normally ends at most one span ahead; more is put down to a clock set back,
    // tolerated up to kMaxClockSetBack. The max keeps a negative stored span from shrinking that
    // allowance. An end in the past passes.
    const bool damaged = countdown.span > kMaxSpan || countdown.expiry > engine::kMaxTicks ||
                         ahead > std::max<int64_t>(countdown.span, 0) + kMaxClockSetBack;
    if (!damaged) return countdown;
    engine::Log::Error("Timer " + key + ": the stored countdown (end " + std::to_string(countdown.expiry) + ", span " +
                       std::to_string(countdown.span) + ", subtract " + std::to_string(countdown.subtract) +
                       " ticks) lies beyond any clock change; read as no countdown");
    return std::nullopt;
}

void Timer::Restore() {
    const engine::Preferences* preferences = Store(key);
    if (preferences == nullptr) return;
    const std::optional<StoredCountdown> stored = ReadStored(*preferences);
    if (!stored) return;
    // The end may have passed while the game was closed; the timer still becomes active, and its
    // next LocalUpdate can complete it.
    expiryTime = stored->expiry;
    setTimeSpan = stored->span;
    subtractTime = stored->subtract;
    isActive = true;
    JoinPump();
}

void Timer::ScheduleTimer(int64_t spanTicks) {
    if (isActive || spanTicks <= 0) return;
    if (spanTicks > kMaxSpan) {
        engine::Log::Error("Timer " + key + ": a span of " + std::to_string(spanTicks) + " ticks is beyond any countdown; nothing started");
        return;
    }
    const engine::Preferences* preferences = Store(key);
    if (preferences == nullptr) return;
    setTimeSpan = spanTicks;
    if (ReadStored(*preferences)) {
        engine::Log::Warning("Timer " + key + ": another countdown already holds this key; nothing started");
        return;
    }
    expiryTime = SaturatingAdd(UtcNow(), spanTicks);
    subtractTime = 0;
    isActive = true;
    WriteStore();
    JoinPump();
}

void Timer::LocalUpdate() {
    if (OwnerGone()) {
        Detach();
        return;
    }
    if (!isActive) return;
    OnUpdate();
    if (!isActive) return;
    if (OwnerGone()) {  // the update handlers destroyed it
        Detach();
        return;
    }
    if (Ahead() < 0) {
        // State and stored keys are cleared before OnComplete so that a handler can call
        // ScheduleTimer on this timer at once. Erasing afterwards would delete the countdown it
        // just stored.
        isActive = false;
        LeavePump();
        EraseStore();
        OnComplete();
    }
}

void Timer::Invalidate() {
    isActive = false;
    LeavePump();
    // The stored keys then belong to the other timer's countdown, and erasing them would lose it
    // for the next Restore.
    if (AnotherRunsThisKey()) {
        engine::Log::Warning("Timer " + key + ": cancelled after another timer took the key over; its countdown is left alone");
        return;
    }
    EraseStore();
}

void Timer::Detach() {
    isActive = false;
    LeavePump();
}

bool Timer::OwnerGone() const { return !engine::Liveness::IsAlive(owner_); }

int64_t Timer::Ahead() const { return SaturatingSub(expiryTime, SaturatingAdd(UtcNow(), subtractTime)); }

int64_t Timer::Remainder() const {
    const int64_t d = Ahead();
    // After the clock is set back, the end can lie more than a span away; the modulo folds it
    // below one span, so 130 s ahead with a 60 s span gives 10 s. A span of 0 must not reach the
    // division.
    return setTimeSpan > 0 ? d % setTimeSpan : d;
}

int64_t Timer::GetTimeLeft() const {
    if (!isActive || Ahead() < 0) return 0;
    // The extra second makes a display that drops fractions round up: 0.4 s left is returned as
    // 1.4 s and shows 1, not 0.
    return SaturatingAdd(Remainder(), engine::kTicksPerSecond);
}

double Timer::GetTimeLeftSeconds() const {
    return static_cast<double>(GetTimeLeft()) / static_cast<double>(engine::kTicksPerSecond);
}

float Timer::GetPercentage() const {
    const int64_t r = Remainder();
    if (setTimeSpan <= 0) return r > 0 ? 0.0f : 1.0f;
    // The result is the elapsed share: 15 s left of 60 gives 0.75. The clamp holds a passed end,
    // with its negative remainder, at 1.
    const double part = std::clamp(static_cast<double>(r) / static_cast<double>(setTimeSpan), 0.0, 1.0);
    return static_cast<float>(1.0 - part);
}

void Timer::AddendTime(int seconds) {
    if (!isActive) return;
    const int64_t newSpan = SaturatingAdd(setTimeSpan, static_cast<int64_t>(seconds) * engine::kTicksPerSecond);
    // Remainder depends on the old span, end and subtractTime, so it is read before they change.
    // With 40 s left of 60 and 30 added, the span becomes 90 and subtractTime 20; the end moves to
    // now + 90, and Ahead gives 70 = 40 + 30.
    subtractTime = SaturatingSub(setTimeSpan, Remainder());
    setTimeSpan = newSpan;
    expiryTime = SaturatingAdd(UtcNow(), newSpan);
    WriteStore();
}

void Timer::WriteStore() const {
    engine::Preferences* preferences = Store(key);
    if (preferences == nullptr) return;
    // The end sits under the bare key and the other two values under suffixes, so no key may equal
    // another key plus a suffix.
    preferences->SetString(key + "Timespan", std::to_string(setTimeSpan));
    preferences->SetString(key, std::to_string(engine::WallTime::ToBinaryUtc(expiryTime)));
    preferences->SetString(key + "SubtractTime", std::to_string(subtractTime));
    preferences->Save();
}

void Timer::EraseStore() const {
    engine::Preferences* preferences = Store(key);
    if (preferences == nullptr) return;
    preferences->DeleteKey(key + "Timespan");
    preferences->DeleteKey(key);
    preferences->DeleteKey(key + "SubtractTime");
    preferences->Save();
}

void Timer::DetachOthersRunningThisKey() {
    Excute* pump = Excute::instance.Get();
    if (pump == nullptr) return;
    // Detach asks the pump to remove the timer, so matches are collected first rather than
    // changing the list while looping over it; the shared pointers keep them alive meanwhile.
    std::vector<std::shared_ptr<Timer>> others;
    for (const std::shared_ptr<Timer>& running : pump->timer) {
        if (running.get() != this && running->isActive && running->key == key) others.push_back(running);
    }
    for (const std::shared_ptr<Timer>& other : others) {
        engine::Log::Warning("Timer " + key + ": a new timer takes this key over; the one running under it is detached");
        other->Detach();
    }
}

bool Timer::AnotherRunsThisKey() const {
    const Excute* pump = Excute::instance.Get();
    if (pump == nullptr) return false;
    for (const std::shared_ptr<Timer>& running : pump->timer) {
        if (running.get() != this && running->isActive && running->key == key) return true;
    }
    return false;
}

void Timer::JoinPump() {
    Excute* pump = Excute::instance.Get();
    if (pump == nullptr) {
        engine::Log::Error("Timer " + key + ": there is no timer pump; the countdown is kept but not ticked");
        return;
    }
    // Detaching first keeps two active timers with the same key from being ticked side by side.
    DetachOthersRunningThisKey();
    pump->AddExcuteTimerItem(shared_from_this());
}

void Timer::LeavePump() {
    if (Excute* pump = Excute::instance.Get()) pump->RemoveExcuteTimerItem(*this);
}
