/*
 * Copies values out of a JSON object into variables the caller has already filled with defaults.
 * Each Read overload looks its field up through Find, tests type and range, and assigns only when
 * every test passes; otherwise WrongType logs and the variable stays untouched. Find also records
 * each name asked for, and WarnAboutUnknownKeys compares the object's keys with that record.
 */
#include "framework/TuningReader.h"

#include <cmath>
#include <limits>

#include "engine/log/Log.h"

// Holds a reference to the JSON, not a copy, so the object must outlive the reader.
TuningReader::TuningReader(std::string recordName, const nlohmann::json& object)
    : recordName_(std::move(recordName)), object_(object) {}

// The name is recorded before the lookup, so a field asked for but absent still counts as known.
// Null means a missing field or a value that is not an object, and Read then keeps the default
// without logging.
const nlohmann::json* TuningReader::Find(std::string_view field) {
    seen_.emplace(field);
    if (!object_.is_object()) return nullptr;
    auto found = object_.find(std::string(field));
    return found == object_.end() ? nullptr : &*found;
}

void TuningReader::WrongType(std::string_view field, const char* expected) const {
    engine::Log::Error(recordName_ + ": \"" + std::string(field) + "\" is not " + expected +
                       "; the default is kept");
}

void TuningReader::Read(std::string_view field, int& value) {
    const nlohmann::json* found = Find(field);
    if (found == nullptr) return;
    // Whole numbers may be written as 30 or 30.0; both go through double, exact for every int.
    if (found->is_number()) {
        const double number = found->get<double>();
        // The range is tested before the cast because converting an out-of-range double to int is
        // undefined. 30.5 fails against its truncation 30, and 3000000000 fails against the
        // maximum 2147483647.
        if (std::isfinite(number) && number == std::trunc(number) &&
            number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
            value = static_cast<int>(number);
            return;
        }
    }
    WrongType(field, "a whole number in range");
}

void TuningReader::Read(std::string_view field, double& value) {
    const nlohmann::json* found = Find(field);
    if (found == nullptr) return;
    if (found->is_number() && std::isfinite(found->get<double>())) {
        value = found->get<double>();
        return;
    }
    WrongType(field, "a number");
}

void TuningReader::Read(std::string_view field, float& value) {
    const nlohmann::json* found = Find(field);
    if (found == nullptr) return;
    // The size is tested as a double before narrowing: 1e39 is finite there but lies above the
    // float maximum of about 3.4e38, so it is refused.
    if (found->is_number() && std::isfinite(found->get<double>()) &&
        std::fabs(found->get<double>()) <= std::numeric_limits<float>::max()) {
        value = static_cast<float>(found->get<double>());
        return;
    }
    WrongType(field, "a number");
}

void TuningReader::Read(std::string_view field, bool& value) {
    const nlohmann::json* found = Find(field);
    if (found == nullptr) return;
    // Only JSON true and false pass; 0, 1 or "true" keep the default and are logged.
    if (found->is_boolean()) {
        value = found->get<bool>();
        return;
    }
    WrongType(field, "true or false");
}

void TuningReader::Read(std::string_view field, std::string& value) {
    const nlohmann::json* found = Find(field);
    if (found == nullptr) return;
    if (found->is_string()) {
        value = found->get<std::string>();
        return;
    }
    WrongType(field, "a text");
}

void TuningReader::WarnAboutUnknownKeys() const {
    if (!object_.is_object()) return;
    for (const auto& item : object_.items()) {
        if (seen_.find(item.key()) == seen_.end()) {
            engine::Log::Warning(recordName_ + ": the key \"" + item.key() + "\" is not a known field and is ignored");
        }
    }
}
