#pragma once
// Timer: a countdown keyed by a string whose expiry survives a restart of the application, kept in
// three strings of the preferences store (decimal integers):
//   key                  the expiry: 64-bit binary date-time form, UTC ticks with bit 62 set;
//                        absent or "0" = no running countdown
//   key + "Timespan"     setTimeSpan, the full length in 100 ns ticks
//   key + "SubtractTime" subtractTime, ticks already counted off when the countdown was lengthened
// Every write, completion and cancel flushes the preferences store. Time is the World's UTC clock,
// read live.
//
// Ownership: every timer has an owner, given when it is made: the component that shows it, or the
// Lifetime member of a plain model object. Owners hold the shared pointer; the pump (Excute) shares
// it while the timer runs. Once the owner is destroyed the timer runs no handler again: its next
// tick detaches it (it stops and leaves the pump) and leaves the store as it is, so the countdown
// goes on across the restart. Detach() does the same on request.
//
// Rules:
// - Create(owner, key): a timer already running under the key is detached first (logged), so one
//   stored countdown is only ever run by the newest timer made for it. Then the store is read; a
//   stored expiry makes the timer active and puts it in the pump at once (the owner appends its
//   handlers right after). Create(owner, key, forceInit = true) erases the three strings, flushes
//   and leaves the timer inactive.
// - A stored countdown is read as none (logged, the strings are left for the next write) when a
//   string is not a decimal integer, or when it is damaged beyond any clock change: a span longer
//   than kMaxSpan, or an end more than the span + kMaxClockSetBack ahead of now (year 9999, ticks
//   beyond the calendar, an absurd "SubtractTime"). No countdown of the game lasts years, and a
//   clock set back by more than a few years is a reset clock; such a countdown would never end.
//   A clock set back by less still lengthens the countdown, as below.
// - ScheduleTimer(span): nothing when active, span <= 0 or span > kMaxSpan (logged). When the store
//   holds no countdown under the key: expiry = now + span, active, the three strings written
//   (Timespan, key, SubtractTime) and flushed, and the timer joins the pump. When another timer's
//   countdown already holds the key, nothing starts (logged): two timers never share one stored
//   countdown.
// - A tick (the pump's, once per frame): OnUpdate runs while active; then, when now + subtractTime
//   is strictly later than the expiry and the timer is still active, the strings are deleted, the
//   timer stops and leaves the pump, the store is flushed and OnComplete runs. OnUpdate thus runs
//   once more on the completing tick. An expiry passed while the game was closed completes on the
//   first frame after the timer is re-created. The owner is checked before each handler list.
// - Invalidate(): stopped, out of the pump, strings deleted and flushed; OnComplete does not run.
//   When another timer now runs the key (it took it over), that one's strings are left alone.
// - Remainder r: d = expiry - (now + subtractTime), r = d modulo setTimeSpan (truncating towards
//   zero; r = d when setTimeSpan <= 0). A clock moved back therefore folds the time left into the
//   span. GetTimeLeft() = r + 1 s for an active timer whose end has not passed (so a display that
//   drops fractions shows the time rounded up), 0 otherwise: never below 0. GetPercentage() =
//   1 - clamp(r / setTimeSpan, 0, 1), whatever the state (without a span: 0 while r > 0, else 1).
// - AddendTime(s) lengthens an active countdown by s seconds: subtractTime = setTimeSpan - r,
//   setTimeSpan += s, expiry = now + setTimeSpan, written and flushed. The remainder becomes r + s
//   and the progress 1 - (r + s) / (old span + s).
// - OnComplete and OnUpdate start empty; owners append handlers (+=). Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/time/Clock.h"
#include "framework/Callback.h"

namespace engine {
class Preferences;
}

class Timer : public std::enable_shared_from_this<Timer> {
public:
    // Bounds of a stored countdown that is not damaged (see the rules above).
    static constexpr int64_t kMaxSpan = 5 * 365 * engine::kTicksPerDay;
    static constexpr int64_t kMaxClockSetBack = 5 * 365 * engine::kTicksPerDay;

    static std::shared_ptr<Timer> Create(const engine::Object& owner, std::string key, bool forceInit = false);

    std::string key;
    int64_t expiryTime = 0;   // UTC ticks
    int64_t setTimeSpan = 0;  // ticks
    int64_t subtractTime = 0; // ticks
    bool isActive = false;
    Callback<> OnComplete;
    Callback<> OnUpdate;

    void ScheduleTimer(int64_t spanTicks);
    void Invalidate();
    int64_t GetTimeLeft() const;  // ticks
    double GetTimeLeftSeconds() const;
    float GetPercentage() const;
    void AddendTime(int seconds);
    // One tick; only the pump calls it.
    void LocalUpdate();
    // Stops the timer and takes it out of the pump without touching the store.
    void Detach();
    bool OwnerGone() const;

private:
    class Passkey {
        friend class Timer;
        Passkey() = default;
    };

public:
    Timer(Passkey, std::string timerKey, const engine::Object& owner);

private:
    struct StoredCountdown {
        int64_t expiry = 0;
        int64_t span = 0;
        int64_t subtract = 0;
    };

    // The countdown stored under the key, or none (no countdown, or damaged: logged).
    std::optional<StoredCountdown> ReadStored(const engine::Preferences& preferences) const;
    int64_t Ahead() const;  // d of the rules: ticks until the end
    int64_t Remainder() const;
    void Restore();
    void WriteStore() const;
    void EraseStore() const;
    void DetachOthersRunningThisKey();
    bool AnotherRunsThisKey() const;
    void JoinPump();
    void LeavePump();

    engine::ObjectId owner_{};
};
