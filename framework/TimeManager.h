#pragma once
// TimeManager: asks a web endpoint for the current time once, when it starts. The request runs on
// a worker thread and its result comes back on the main thread. Nothing in the game uses the
// answer (every countdown, the daily reward and away earnings use the device clock); it is logged.
//
// Rules:
// - A component of the Singleton kind: the first instance is kept across scene loads, later copies
//   destroy themselves. Every destroyed TimeManager logs its name; only the registered one's
//   destruction clears the instance.
// - `API` is the endpoint's URL (a path ending in "currentTime"); the answer is a JSON object whose
//   member "timestamp" holds milliseconds since 1970-01-01 UTC. An empty API sends nothing and
//   takes the failure path.
// - A usable answer (status 2xx, a JSON object with an integer "timestamp" whose whole seconds fit
//   in 32 bits and are not negative): timeReady = true, "Get TimeManager SUCCESS", timestamp and
//   dateTime (local) set, the callback run once and cleared, "TimeManager date : " and the date.
// - Anything else (no answer, another status, an empty or unreadable body, a value out of range):
//   a line saying why, timeReady = false, the callback run once and cleared, "Get TimeManager FAIL".
//   All these lines are at error level.

#include <cstdint>
#include <string>

#include "engine/net/HttpClient.h"
#include "framework/Callback.h"
#include "framework/Singleton.h"

class TimeManager : public Singleton<TimeManager> {
public:
    std::string API;
    bool timeReady = false;
    int64_t dateTime = 0;  // the answer as local wall-clock ticks
    int timestamp = 0;     // whole seconds since 1970-01-01 UTC
    Callback<> callback;

    void Start() override;
    void OnDestroy() override;

    // Sends the request; `done` (when given) runs once the answer or the failure is in.
    void GetTime(Callback<> done = {});

protected:
    void InitInAwake() override {}

private:
    void OnAnswer(const engine::HttpResponse& response);
    void Succeed(int64_t milliseconds);
    void Fail(const std::string& why);
    void RunCallback();
};
