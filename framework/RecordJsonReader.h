#pragma once
// RecordJsonReader: what a record's ReadMembers reads from: the members of one stored object,
// looked up by name.
//
// Rules:
// - A member missing from the text leaves the target untouched (the record class's default).
//   Members the record does not ask for are ignored, and so is "$id".
// - Numbers convert to the target's type: integers must fit it (an int member takes whole numbers
//   within 32 bits; a number with a point is accepted when it is whole), doubles and floats take
//   any number within their range. A bool takes true or false, a string takes text (null reads as
//   ""). Anything else is a failure.
// - A nested record is built from the registered class its "$type" names, or else from the
//   class declared for the place (T::kTypeName); a place declared as the abstract base needs a
//   "$type". A name not in the table, a class that does not fit the place, or a "$ref" is a
//   failure. null reads as no record.
// - A map or list member replaces the target's content; null entries in it are dropped.
// - The first failure is kept (Error()) and every later read does nothing, so a record reads
//   either whole or not at all; the store that asked throws the result away on failure.
// - A "$type" written with a namespace or an assembly suffix ("Game.Tree+PersistentData,
//   Assembly-CSharp") names the same class as the bare name.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/AbstractPersistentData.h"
#include "framework/RecordJson.h"

class RecordJsonReader {
public:
    // Reads the members of `object`; `error` collects the first failure of the whole read.
    RecordJsonReader(const RecordValue& object, std::string& error) : object_(object), error_(error) {}

    bool Failed() const { return !error_.empty(); }
    const std::string& Error() const { return error_; }
    void Fail(std::string what);

    // The raw member, for shapes the helpers do not cover; nullptr when missing or after a failure.
    const RecordValue* Find(std::string_view name) const;

    void Read(std::string_view name, int& out) { ReadScalar(name, out); }
    void Read(std::string_view name, int64_t& out) { ReadScalar(name, out); }
    void Read(std::string_view name, double& out) { ReadScalar(name, out); }
    void Read(std::string_view name, float& out) { ReadScalar(name, out); }
    void Read(std::string_view name, bool& out) { ReadScalar(name, out); }
    void Read(std::string_view name, std::string& out) { ReadScalar(name, out); }

    template <class T>
    void ReadList(std::string_view name, std::vector<T>& out) {
        const RecordValue* list = FindOfKind(name, RecordValue::value_t::array);
        if (list == nullptr) return;
        std::vector<T> values;
        for (const RecordValue& item : *list) {
            if (item.is_null()) continue;
            T value{};
            if (!Convert(item, value, name)) return;
            values.push_back(std::move(value));
        }
        out = std::move(values);
    }

    template <class T>
    void ReadRecord(std::string_view name, std::unique_ptr<T>& out) {
        const RecordValue* value = Find(name);
        if (value == nullptr) return;
        std::unique_ptr<T> record = ReadAs<T>(*value, error_);
        if (!Failed()) out = std::move(record);
    }

    template <class T>
    void ReadRecordMap(std::string_view name, std::map<std::string, std::unique_ptr<T>>& out) {
        const RecordValue* map = FindOfKind(name, RecordValue::value_t::object);
        if (map == nullptr) return;
        std::map<std::string, std::unique_ptr<T>> records;
        for (const auto& [key, value] : map->items()) {
            std::unique_ptr<T> record = ReadAs<T>(value, error_);
            if (Failed()) return;
            if (record) records[key] = std::move(record);
        }
        out = std::move(records);
    }

    template <class T>
    void ReadRecordList(std::string_view name, std::vector<std::unique_ptr<T>>& out) {
        const RecordValue* list = FindOfKind(name, RecordValue::value_t::array);
        if (list == nullptr) return;
        std::vector<std::unique_ptr<T>> records;
        for (const RecordValue& value : *list) {
            std::unique_ptr<T> record = ReadAs<T>(value, error_);
            if (Failed()) return;
            if (record) records.push_back(std::move(record));
        }
        out = std::move(records);
    }

    // One record from its stored object, for a place declared as T (AbstractPersistentData or a
    // concrete record class). None for null or on failure (then `error` says why).
    template <class T>
    static std::unique_ptr<T> ReadAs(const RecordValue& value, std::string& error) {
        std::unique_ptr<AbstractPersistentData> record = ReadRecordValue(value, DeclaredName<T>(), error);
        if (!record) return nullptr;
        if constexpr (std::is_same_v<T, AbstractPersistentData>) {
            return record;
        } else {
            T* typed = dynamic_cast<T*>(record.get());
            if (typed == nullptr) {
                if (error.empty()) error = "a record of class " + std::string(record->TypeName()) + " where " + std::string(T::kTypeName) + " belongs";
                return nullptr;
            }
            record.release();
            return std::unique_ptr<T>(typed);
        }
    }

    static std::unique_ptr<AbstractPersistentData> ReadRecordValue(const RecordValue& value, std::string_view declaredType,
                                                                   std::string& error);

    // The class name a stored "$type" text stands for: without a namespace or an assembly suffix.
    static std::string_view BareTypeName(std::string_view stored);

private:
    template <class T>
    static constexpr std::string_view DeclaredName() {
        if constexpr (std::is_same_v<T, AbstractPersistentData>) {
            return {};
        } else {
            return T::kTypeName;
        }
    }

    template <class T>
    void ReadScalar(std::string_view name, T& out) {
        const RecordValue* value = Find(name);
        if (value == nullptr) return;
        T converted{};
        if (Convert(*value, converted, name)) out = std::move(converted);
    }

    const RecordValue* FindOfKind(std::string_view name, RecordValue::value_t kind);

    bool Convert(const RecordValue& value, int& out, std::string_view name);
    bool Convert(const RecordValue& value, int64_t& out, std::string_view name);
    bool Convert(const RecordValue& value, double& out, std::string_view name);
    bool Convert(const RecordValue& value, float& out, std::string_view name);
    bool Convert(const RecordValue& value, bool& out, std::string_view name);
    bool Convert(const RecordValue& value, std::string& out, std::string_view name);
    bool Mismatch(std::string_view name, std::string_view expected);

    const RecordValue& object_;
    std::string& error_;
};
