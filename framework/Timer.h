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
// Ownership: owners make timers with Create and hold the shared pointer; the pump (Excute) shares
// it while the timer runs. A timer made with an owner (the component that shows it) is detached by
// the pump once that owner is destroyed: it stops, runs nothing, and leaves the store as it is, so
// the countdown goes on across the restart. Detach() does the same on request.
//
// Rules:
// - Create(key): reads the store; a stored expiry makes the timer active and puts it in the pump at
//   once (the owner appends its handlers right after). Create(key, forceInit = true) erases the
//   three strings, flushes and leaves the timer inactive. A stored string that is not a decimal
//   integer counts as "0" (logged).
// - ScheduleTimer(span): nothing when active or span <= 0. When the store holds no countdown under
//   the key: expiry = now + span, active, the three strings written (Timespan, key, SubtractTime)
//   and flushed, and the timer joins the pump. When another timer's countdown already holds the
//   key, nothing starts (logged): two timers never share one stored countdown.
// - A tick (the pump's, once per frame): OnUpdate runs while active; then, when now + subtractTime
//   is strictly later than the expiry and the timer is still active, the strings are deleted, the
//   timer stops and leaves the pump, the store is flushed and OnComplete runs. OnUpdate thus runs
//   once more on the completing tick. An expiry passed while the game was closed completes on the
//   first tick after the timer is re-created.
// - Invalidate(): strings deleted, stopped, out of the pump, flushed; OnComplete does not run.
// - Remainder r: d = expiry - (now + subtractTime), r = d modulo setTimeSpan (truncating towards
//   zero; r = d when setTimeSpan <= 0). A clock moved back therefore folds the time left into the
//   span. GetTimeLeft() = r + 1 s for an active timer (so a display that drops fractions shows the
//   time rounded up), 0 otherwise. GetPercentage() = 1 - clamp(r / setTimeSpan, 0, 1), whatever the
//   state (without a span: 0 while r > 0, else 1).
// - AddendTime(s) lengthens an active countdown by s seconds: subtractTime = setTimeSpan - r,
//   setTimeSpan += s, expiry = now + setTimeSpan, written and flushed. The remainder becomes r + s
//   and the progress 1 - (r + s) / (old span + s).
// - OnComplete and OnUpdate start empty; owners append handlers (+=). Main thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "framework/Callback.h"

class Timer : public std::enable_shared_from_this<Timer> {
public:
    static std::shared_ptr<Timer> Create(std::string key, bool forceInit = false, const engine::Object* owner = nullptr);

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
    // Whether the timer was made with an owner that has since been destroyed.
    bool OwnerGone() const;

private:
    class Passkey {
        friend class Timer;
        Passkey() = default;
    };

public:
    Timer(Passkey, std::string timerKey, const engine::Object* owner);

private:
    int64_t Remainder() const;
    void Restore();
    void WriteStore() const;
    void EraseStore() const;
    void JoinPump();
    void LeavePump();

    engine::ObjectId owner_{};
    bool hasOwner_ = false;
};
