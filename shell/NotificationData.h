#pragma once
// NotificationData: the title and message of one reminder. DataNotificationBooster: a power-up
// reminder candidate, the power-up's notification id with the seconds until it should come.

#include <cstdint>
#include <string>

struct NotificationData {
    std::string title;
    std::string message;
};

struct DataNotificationBooster {
    int id = 0;
    int64_t timeDelay = 0;
    NotificationData notificationData;
};
