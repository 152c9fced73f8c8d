#pragma once
// ValidTime: a daily send window of local time, from startTime to endTime, inside which reminders may
// reach the player. Parse reads the tuning's window lists, such as "11:00:00-23:00:00" or
// "09:00:00-12:00:00,18:00:00-21:00:00".
//
// Rules for Parse:
// - Parts are split on ","; each part on "-" into start and end; each of those on ":" into hour,
//   minute and second (spaces around any piece are ignored).
// - A part that is not of that form, has a field out of range (hour 0-23, minute and second 0-59), or
//   ends at or before its start (an empty window, or one across midnight such as
//   "22:00:00-02:00:00") is skipped with a warning line naming `label`; the others are kept in order.
// - An empty text gives no windows, with a warning line.

#include <string>
#include <vector>

#include "framework/TimePicker.h"

struct ValidTime {
    TimePicker startTime;
    TimePicker endTime;

    static std::vector<ValidTime> Parse(const std::string& text, const std::string& label);
};
