/*
 * Sends the time request, checks the answer step by step and stores the result. GetTime keeps the
 * callback and sends the request; OnAnswer ends in either Succeed or Fail, and both go through
 * RunCallback.
 */
#include "framework/TimeManager.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/time/WallTime.h"

void TimeManager::Start() { GetTime(); }

void TimeManager::OnDestroy() {
    engine::Log::Error(gameObject().name());
    ClearInstance();
}

void TimeManager::GetTime(Callback<> done) {
    // Without a new callback the pending one stays; a new one replaces it, and the next answer to
    // arrive runs it.
    if (!done.IsEmpty()) callback = done;
    engine::HttpClient::Get(API, engine::Ref<engine::Component>(this),
                            [self = engine::Ref<TimeManager>(this)](const engine::HttpResponse& response) {
                                if (TimeManager* manager = self.Get()) manager->OnAnswer(response);
                            });
}

void TimeManager::OnAnswer(const engine::HttpResponse& response) {
    if (!response.ok) return Fail("TimeManager: no answer: " + response.error);
    if (response.status < 200 || response.status > 299) {
        return Fail("TimeManager: the server answered " + std::to_string(response.status));
    }
    if (response.body.empty()) return Fail("TimeManager: the answer is empty");
    // The false argument makes the parser return a discarded value for bad JSON instead of
    // throwing.
    const nlohmann::json answer = nlohmann::json::parse(response.body, nullptr, false);
    if (answer.is_discarded() || !answer.is_object()) return Fail("TimeManager: the answer is not a JSON object");
    const auto member = answer.find("timestamp");
    if (member == answer.end() || !member->is_number_integer()) {
        return Fail("TimeManager: the answer has no whole \"timestamp\"");
    }
    // An unsigned value above the int64 range would not survive the conversion; it becomes -1 here
    // so that the range check below rejects it.
    const bool beyondInt64 = member->is_number_unsigned() &&
                             member->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    const int64_t milliseconds = beyondInt64 ? -1 : member->get<int64_t>();
    if (milliseconds < 0 || milliseconds / 1000 > std::numeric_limits<int>::max()) {
        return Fail("TimeManager: the timestamp " + member->dump() + " is out of range");
    }
    Succeed(milliseconds);
}

void TimeManager::Succeed(int64_t milliseconds) {
    timeReady = true;
    engine::Log::Error("Get TimeManager SUCCESS");
    timestamp = static_cast<int>(milliseconds / 1000);
    const engine::Clock& clock = world().clock();
    dateTime = engine::kUnixEpochTicks + static_cast<int64_t>(timestamp) * engine::kTicksPerSecond + clock.LocalOffsetTicks();
    // The fields are filled before this call so that the callback can read them.
    RunCallback();
    engine::Log::Error("TimeManager date : " + engine::WallTime::Format(dateTime));
}

void TimeManager::Fail(const std::string& why) {
    engine::Log::Error(why);
    timeReady = false;
    RunCallback();
    engine::Log::Error("Get TimeManager FAIL");
}

void TimeManager::RunCallback() {
    const Callback<> run = callback;
    // Cleared before the call: if the callback calls GetTime with another callback, clearing
    // afterwards would erase that one.
    callback = Callback<>();
    run();
}
