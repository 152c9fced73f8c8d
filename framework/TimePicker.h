#pragma once
// TimePicker: a time of day (hour, minute, second), set in design data or taken from a date-time;
// the notification windows use it.

#include "engine/time/WallTime.h"

class TimePicker {
public:
    int Hour = 0;
    int Minute = 0;
    int Second = 0;

    TimePicker() = default;
    TimePicker(int hour, int minute, int second) : Hour(hour), Minute(minute), Second(second) {}
    explicit TimePicker(const engine::CivilDateTime& dateTime)
        : Hour(dateTime.hour), Minute(dateTime.minute), Second(dateTime.second) {}

    // Hour * 3600 + Minute * 60 + Second.
    int GetTotalSeconds() const { return Hour * 3600 + Minute * 60 + Second; }
};
