#pragma once
// RecordJsonWriter: what a record's WriteMembers writes into, one member after another, in the
// order the stored text must list them (the record's own members first, then its base class's).
//
// Rules:
// - Integers stay integers; float and double members are written as doubles (a float widened,
//   so 0.1f is stored as 0.100000001490116). NaN or infinite values make the store's save fail
//   with a log line, before anything is written.
// - A nested record goes in place as an object. When its class differs from the class declared
//   for the place that holds it ("" = the abstract base), the object ends with "$type" and the
//   class name. Maps and lists of records declare their values as the abstract base, so every
//   record in them ends with "$type". A null record is written as null.
// - A map of records is an object whose member names are the map's keys, in the map's order.
// - WriteValue puts any prepared value in place, for shapes the helpers do not cover.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/AbstractPersistentData.h"
#include "framework/RecordJson.h"

class RecordJsonWriter {
public:
    explicit RecordJsonWriter(RecordValue& object) : object_(object) {}

    void Write(std::string_view name, int value) { Put(name, value); }
    void Write(std::string_view name, int64_t value) { Put(name, value); }
    void Write(std::string_view name, double value) { Put(name, value); }
    void Write(std::string_view name, float value) { Put(name, static_cast<double>(value)); }
    void Write(std::string_view name, bool value) { Put(name, value); }
    void Write(std::string_view name, const std::string& value) { Put(name, value); }
    void Write(std::string_view name, const char* value) { Put(name, std::string(value)); }
    void WriteValue(std::string_view name, RecordValue value) { Put(name, std::move(value)); }

    // A list of integers, doubles, floats, bools or strings.
    template <class T>
    void WriteList(std::string_view name, const std::vector<T>& values) {
        RecordValue list = RecordValue::array();
        for (const T& value : values) {
            if constexpr (std::is_same_v<T, float>) {
                list.push_back(static_cast<double>(value));
            } else {
                list.push_back(value);
            }
        }
        Put(name, std::move(list));
    }

    void WriteRecord(std::string_view name, const AbstractPersistentData* record, std::string_view declaredType = {}) {
        Put(name, record == nullptr ? RecordValue() : ToValue(*record, declaredType));
    }

    template <class T>
    void WriteRecordMap(std::string_view name, const std::map<std::string, std::unique_ptr<T>>& records) {
        RecordValue map = RecordValue::object();
        for (const auto& [key, record] : records) {
            map[key] = record ? ToValue(*record, {}) : RecordValue();
        }
        Put(name, std::move(map));
    }

    template <class T>
    void WriteRecordList(std::string_view name, const std::vector<std::unique_ptr<T>>& records) {
        RecordValue list = RecordValue::array();
        for (const auto& record : records) list.push_back(record ? ToValue(*record, {}) : RecordValue());
        Put(name, std::move(list));
    }

    // A record as an object: its members, then "$type" when its class is not `declaredType`.
    static RecordValue ToValue(const AbstractPersistentData& record, std::string_view declaredType);

private:
    template <class V>
    void Put(std::string_view name, V&& value) {
        object_[std::string(name)] = std::forward<V>(value);
    }

    RecordValue& object_;
};
