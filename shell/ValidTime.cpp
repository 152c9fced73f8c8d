/*
 * Reads a list of daily time windows by cutting the text into ever smaller pieces: windows, ends,
 * then fields. Each helper returns an empty optional on bad input, and Parse alone logs, so one
 * bad window costs just itself.
 */
#include "shell/ValidTime.h"

#include <charconv>
#include <optional>

#include "engine/log/Log.h"

namespace {

// Empty pieces are kept: "a,,b" gives three pieces and an empty text gives one. A trailing comma
// in the window list thus yields an empty part, which is reported as malformed.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    size_t begin = 0;
    while (true) {
        const size_t end = text.find(separator, begin);
        pieces.push_back(text.substr(begin, end == std::string::npos ? std::string::npos : end - begin));
        if (end == std::string::npos) return pieces;
        begin = end + 1;
    }
}

std::string Trim(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::optional<int> Field(const std::string& text, int max) {
    const std::string field = Trim(text);
    int value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // The end check refuses leftovers such as "12x", which from_chars would otherwise read as 12;
    // a number too big for int comes back as an error.
    if (field.empty() || error != std::errc() || end != field.data() + field.size() || value < 0 || value > max) {
        return std::nullopt;
    }
    return value;
}

std::optional<TimePicker> TimeOfDay(const std::string& text) {
    const std::vector<std::string> fields = Split(text, ':');
    if (fields.size() != 3) return std::nullopt;
    const auto hour = Field(fields[0], 23);
    const auto minute = Field(fields[1], 59);
    const auto second = Field(fields[2], 59);
    if (!hour || !minute || !second) return std::nullopt;
    return TimePicker(*hour, *minute, *second);
}

}  // namespace

std::vector<ValidTime> ValidTime::Parse(const std::string& text, const std::string& label) {
    std::vector<ValidTime> windows;
    if (Trim(text).empty()) {
        engine::Log::Warning(label + ": no send window given");
        return windows;
    }
    for (const std::string& part : Split(text, ',')) {
        const std::vector<std::string> ends = Split(part, '-');
        // The count is tested before indexing, so "09:00:00" alone or a part with two dashes is
        // refused.
        const auto start = ends.size() == 2 ? TimeOfDay(ends[0]) : std::nullopt;
        const auto end = ends.size() == 2 ? TimeOfDay(ends[1]) : std::nullopt;
        if (!start || !end) {
            engine::Log::Warning(label + ": skipping the malformed send window \"" + part + "\"");
            continue;
        }
        // The latest possible end is 23:59:59, as hour 24 fails the range check.
        if (end->GetTotalSeconds() <= start->GetTotalSeconds()) {
            engine::Log::Warning(label + ": skipping the send window \"" + part +
                                 "\", which does not end after it starts");
            continue;
        }
        windows.push_back({*start, *end});
    }
    return windows;
}
