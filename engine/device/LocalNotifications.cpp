/*
 * Keeps a schedule of notifications in a map by id and mirrors it to a JSON file. The constructor
 * loads the file if there is a data folder; Send, Cancel and Pending first drop entries whose time
 * has passed, then write the file if the schedule changed. A separate bounded list records the
 * calls themselves and is not saved.
 */
#include "engine/device/LocalNotifications.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/app/Files.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/time/WallTime.h"

namespace engine {

LocalNotifications::LocalNotifications(World& world) : world_(world) {
    // With no data folder path_ stays empty, which makes Write return at once, so the schedule
    // lives in memory only.
    if (world.dataDirectory().empty()) return;
    path_ = (std::filesystem::path(world.dataDirectory()) / kFileName).string();
    Load();
}

LocalNotifications& LocalNotifications::Current() { return World::Current().GetSystem<LocalNotifications>(); }

void LocalNotifications::Send(const NotificationRequest& request) {
    // Refusing before anything else means an entry already pending under this id stays as it was.
    if (request.delaySeconds < 1) {
        Log::Warning("Local notification " + std::to_string(request.id) + " refused: a delay of " +
                     std::to_string(request.delaySeconds) + " s");
        return;
    }
    const int64_t due = world_.clock().UtcNowTicks() + request.delaySeconds * kTicksPerSecond;
    // The result can be ignored because Write runs at the end in any case.
    DropDelivered();
    pending_[request.id] = {request.id, due, request.title, request.message};
    Record({false, request});
    Log::Info("Local notification " + std::to_string(request.id) + " scheduled in " +
              std::to_string(request.delaySeconds) + " s (" + WallTime::Format(due) + " UTC): " + request.title +
              " | " + request.message);
    Write();
}

void LocalNotifications::Cancel(int id) {
    NotificationCall call;
    call.cancel = true;
    call.request.id = id;
    Record(std::move(call));
    // Dropping comes first so that an entry already due is not logged as cancelled. The result is
    // kept because the file must still be rewritten when this id had nothing pending.
    const bool changed = DropDelivered();
    if (pending_.erase(id) > 0) {
        Log::Info("Local notification " + std::to_string(id) + " cancelled");
        Write();
    } else if (changed) {
        Write();
    }
}

const std::map<int, PendingNotification>& LocalNotifications::Pending() {
    // Even this read can rewrite the file, when an entry has come due since the last call.
    if (DropDelivered()) Write();
    return pending_;
}

void LocalNotifications::Record(NotificationCall call) {
    // Making room before adding keeps the list at the limit: with 1024 held, the oldest goes and
    // the new one makes 1024 again.
    if (calls_.size() >= kMaxRecordedCalls) calls_.pop_front();
    calls_.push_back(std::move(call));
}

bool LocalNotifications::DropDelivered() {
    const int64_t now = world_.clock().UtcNowTicks();
    // An entry due exactly now counts as delivered.
    return std::erase_if(pending_, [now](const auto& entry) { return entry.second.dueUtcTicks <= now; }) > 0;
}

void LocalNotifications::Load() {
    if (!Files::Exists(path_)) return;
    const std::optional<std::string> text = Files::ReadAll(path_);
    if (!text) return;
    // The false turns exceptions off: bad JSON gives a discarded value, which then fails the
    // is_object test below.
    const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object() || !json.contains("notifications") || !json["notifications"].is_array()) {
        Log::Error("Local notifications: " + path_ + " is not a schedule; it is replaced at the next change");
        return;
    }
    for (const nlohmann::json& entry : json["notifications"]) {
        // A missing key reads as JSON null, which is not an integer, so one test covers both
        // absent and mistyped fields.
        if (!entry.is_object() || !entry.value("id", nlohmann::json()).is_number_integer() ||
            !entry.value("dueUtcTicks", nlohmann::json()).is_number_integer()) {
            Log::Warning("Local notifications: skipping a malformed entry in " + path_);
            continue;
        }
        PendingNotification pending{entry["id"].get<int>(), entry["dueUtcTicks"].get<int64_t>(),
                                    entry.value("title", std::string()), entry.value("message", std::string())};
        // If an id appears twice in the file, the later entry wins.
        pending_[pending.id] = std::move(pending);
    }
    // Removes what came due while the program was not running. Only memory changes here; the file
    // keeps those entries until the next Write.
    DropDelivered();
}

void LocalNotifications::Write() const {
    if (path_.empty()) return;
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [id, pending] : pending_) {
        // Load takes the time from dueUtcTicks alone; the formatted dueUtc is never read back.
        list.push_back({{"id", id},
                        {"dueUtcTicks", pending.dueUtcTicks},
                        {"dueUtc", WallTime::Format(pending.dueUtcTicks)},
                        {"title", pending.title},
                        {"message", pending.message}});
    }
    const std::string temporary = path_ + ".tmp";
    {
        // The inner block closes the stream before the rename. The flush comes before the test so
        // that errors in buffered output are seen, and a failed write leaves the real file
        // untouched.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << nlohmann::json{{"notifications", list}}.dump(2) << '\n';
        out.flush();
        if (!out) {
            Log::Error("Local notifications: cannot write " + temporary);
            return;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path_, error);
    if (error) Log::Error("Local notifications: cannot replace " + path_ + ": " + error.message());
}

}  // namespace engine
