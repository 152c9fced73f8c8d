#pragma once
// LocalNotifications: the device's local-notification service as the game sees it: schedule a
// notification by id after a delay in seconds, cancel one by id. A phone shows them when their time
// comes; the desktop stand-in here only keeps them, and shows nothing outside the game.
//
// Rules:
// - Send(request) replaces any notification pending under the same id; Cancel(id) removes it (an id
//   with nothing pending is fine). Every Send and Cancel is recorded in call order (Calls(), the last
//   kMaxRecordedCalls) and logged as one line.
// - The schedule (Pending()) holds, per id, the UTC moment it is due (now + delay on the World's
//   clock) and its texts; an entry whose moment has passed counts as delivered and is dropped at the
//   next change or read of the file.
// - When the World has a data folder, the schedule is kept there in kFileName as JSON and rewritten
//   atomically (a temporary file renamed over the old one) after every change; a new World reads it
//   back, so the developer panels can show what a previous run left scheduled. A file that cannot be
//   read or parsed is logged and left alone until the next change replaces it.
// - A delay below 1 s is refused with a warning line (nothing is scheduled or recorded as sent).
// - Main thread only.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <string>

#include "engine/core/WorldSystem.h"

namespace engine {

class World;

// What the game hands the service for one notification.
struct NotificationRequest {
    int id = 0;
    int64_t delaySeconds = 0;
    std::string title;
    std::string message;
    std::string ticker;
    bool sound = true;
    bool vibrate = true;
    bool lights = true;
    int smallIcon = 0;      // an entry of the service's icon list
    float smallIconColor[4] = {0.0f, 0.0f, 0.0f, 1.0f};  // r, g, b, a in [0, 1]
    std::string largeIcon;
};

struct NotificationCall {
    bool cancel = false;          // true: Cancel(request.id); false: Send(request)
    NotificationRequest request;  // for a cancel, only the id is set
};

struct PendingNotification {
    int id = 0;
    int64_t dueUtcTicks = 0;
    std::string title;
    std::string message;
};

class LocalNotifications : public WorldSystem {
public:
    static constexpr const char* kFileName = "notifications.json";
    static constexpr size_t kMaxRecordedCalls = 1024;

    explicit LocalNotifications(World& world);

    static LocalNotifications& Current();

    void Send(const NotificationRequest& request);
    void Cancel(int id);

    const std::deque<NotificationCall>& Calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }
    // What is still to come, by id.
    const std::map<int, PendingNotification>& Pending();
    // The file the schedule is kept in; empty without a data folder.
    const std::string& FilePath() const { return path_; }

private:
    void Record(NotificationCall call);
    bool DropDelivered();
    void Load();
    void Write() const;

    World& world_;
    std::string path_;
    std::map<int, PendingNotification> pending_;
    std::deque<NotificationCall> calls_;
};

}  // namespace engine
