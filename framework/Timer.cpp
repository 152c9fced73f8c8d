#include "framework/Timer.h"

#include <algorithm>
#include <limits>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/text/NumberText.h"
#include "engine/time/WallTime.h"
#include "framework/Excute.h"

namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

// Stored values come from the device; saturate rather than overflow on absurd ones.
int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t sum = 0;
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

Timer::Timer(Passkey, std::string timerKey, const engine::Object* owner) : key(std::move(timerKey)) {
    if (owner != nullptr) {
        owner_ = owner->Id();
        hasOwner_ = true;
    }
}

std::shared_ptr<Timer> Timer::Create(std::string key, bool forceInit, const engine::Object* owner) {
    auto timer = std::make_shared<Timer>(Passkey{}, std::move(key), owner);
    if (forceInit) {
        timer->EraseStore();
    } else {
        timer->Restore();
    }
    return timer;
}

void Timer::Restore() {
    const engine::Preferences* preferences = Store(key);
    if (preferences == nullptr) return;
    const int64_t stored = ReadTicks(*preferences, key);
    if (stored == 0) return;
    expiryTime = engine::WallTime::FromBinary(stored);
    setTimeSpan = ReadTicks(*preferences, key + "Timespan");
    subtractTime = ReadTicks(*preferences, key + "SubtractTime");
    isActive = true;
    JoinPump();
}

void Timer::ScheduleTimer(int64_t spanTicks) {
    if (isActive || spanTicks <= 0) return;
    const engine::Preferences* preferences = Store(key);
    if (preferences == nullptr) return;
    setTimeSpan = spanTicks;
    if (ReadTicks(*preferences, key) != 0) {
        engine::Log::Warning("Timer " + key + ": another countdown already holds this key; nothing started");
        return;
    }
    expiryTime = SaturatingAdd(UtcNow(), spanTicks);
    isActive = true;
    WriteStore();
    JoinPump();
}

void Timer::LocalUpdate() {
    if (isActive) OnUpdate();
    if (isActive && SaturatingAdd(UtcNow(), subtractTime) > expiryTime) {
        isActive = false;
        LeavePump();
        EraseStore();
        OnComplete();
    }
}

void Timer::Invalidate() {
    isActive = false;
    LeavePump();
    EraseStore();
}

void Timer::Detach() {
    isActive = false;
    LeavePump();
}

bool Timer::OwnerGone() const { return hasOwner_ && !engine::Liveness::IsAlive(owner_); }

int64_t Timer::Remainder() const {
    const int64_t d = SaturatingSub(expiryTime, SaturatingAdd(UtcNow(), subtractTime));
    return setTimeSpan > 0 ? d % setTimeSpan : d;
}

int64_t Timer::GetTimeLeft() const {
    if (!isActive) return 0;
    return SaturatingAdd(Remainder(), engine::kTicksPerSecond);
}

double Timer::GetTimeLeftSeconds() const {
    return static_cast<double>(GetTimeLeft()) / static_cast<double>(engine::kTicksPerSecond);
}

float Timer::GetPercentage() const {
    const int64_t r = Remainder();
    if (setTimeSpan <= 0) return r > 0 ? 0.0f : 1.0f;
    const double part = std::clamp(static_cast<double>(r) / static_cast<double>(setTimeSpan), 0.0, 1.0);
    return static_cast<float>(1.0 - part);
}

void Timer::AddendTime(int seconds) {
    if (!isActive) return;
    const int64_t newSpan = SaturatingAdd(setTimeSpan, static_cast<int64_t>(seconds) * engine::kTicksPerSecond);
    subtractTime = SaturatingSub(setTimeSpan, Remainder());
    setTimeSpan = newSpan;
    expiryTime = SaturatingAdd(UtcNow(), newSpan);
    WriteStore();
}

void Timer::WriteStore() const {
    engine::Preferences* preferences = Store(key);
    if (preferences == nullptr) return;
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

void Timer::JoinPump() {
    Excute* pump = Excute::instance.Get();
    if (pump == nullptr) {
        engine::Log::Error("Timer " + key + ": there is no timer pump; the countdown is kept but not ticked");
        return;
    }
    for (const std::shared_ptr<Timer>& running : pump->timer) {
        if (running.get() != this && running->isActive && running->key == key) {
            engine::Log::Warning("Timer " + key + ": another running timer already uses this key");
            break;
        }
    }
    pump->AddExcuteTimerItem(shared_from_this());
}

void Timer::LeavePump() {
    if (Excute* pump = Excute::instance.Get()) pump->RemoveExcuteTimerItem(*this);
}
