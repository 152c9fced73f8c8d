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
// - A nested record is built from the class its "$type" names, or else from the class declared for
//   the place (T::kTypeName); a place declared as the abstract base needs a "$type". Only the
//   classes of the reading store's RecordTypes are built. null reads as no record.
// - A record whose class cannot be told (no "$type" where one is needed, a "$type" that is not
//   text, a name the store does not list, a class that does not fit the place) is left out on its
//   own: a single nested record leaves its member at the default, an entry of a map or list is
//   dropped, and the rest reads on. Each one is noted in the session (where and why) for the store
//   to log.
// - Any other fault is a failure: a record that is not an object, a "$ref", a member of the wrong
//   kind. The first failure is kept (Error()) and every later read does nothing, so the store that
//   asked throws the whole text away.
// - A map or list member replaces the target's content; null entries in it are dropped.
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
#include "framework/RecordTypes.h"

class RecordJsonReader {
public:
    // What one read of a store text shares: the classes it may build, the first failure, and the
    // records left out because their class cannot be told.
    struct Session {
        const RecordTypes& types;
        std::string error;
        std::vector<std::string> leftOut;  // each "where: why"
    };

    // Reads the members of `object`, the record found at `path` (for the notes of left-out records).
    RecordJsonReader(const RecordValue& object, Session& session, std::string path)
        : object_(object), session_(session), path_(std::move(path)) {}

    bool Failed() const { return !session_.error.empty(); }
    const std::string& Error() const { return session_.error; }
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
        bool leftOut = false;
        std::unique_ptr<T> record = ReadAs<T>(*value, session_, Inside(name), &leftOut);
        if (!Failed() && !leftOut) out = std::move(record);
    }

    template <class T>
    void ReadRecordMap(std::string_view name, std::map<std::string, std::unique_ptr<T>>& out) {
        const RecordValue* map = FindOfKind(name, RecordValue::value_t::object);
        if (map == nullptr) return;
        std::map<std::string, std::unique_ptr<T>> records;
        for (const auto& [key, value] : map->items()) {
            std::unique_ptr<T> record = ReadAs<T>(value, session_, Inside(name) + "/" + key);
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
        for (size_t i = 0; i < list->size(); ++i) {
            std::unique_ptr<T> record = ReadAs<T>((*list)[i], session_, Inside(name) + "/" + std::to_string(i));
            if (Failed()) return;
            if (record) records.push_back(std::move(record));
        }
        out = std::move(records);
    }

    // One record from its stored object at `path`, for a place declared as T (AbstractPersistentData
    // or a concrete record class). None for null, for a record left out (noted in the session, and
    // `leftOut` set when given) or on failure (the session's error says why).
    template <class T>
    static std::unique_ptr<T> ReadAs(const RecordValue& value, Session& session, const std::string& path,
                                     bool* leftOut = nullptr) {
        std::unique_ptr<AbstractPersistentData> record = ReadRecordValue(value, DeclaredName<T>(), session, path, leftOut);
        if (!record) return nullptr;
        if constexpr (std::is_same_v<T, AbstractPersistentData>) {
            return record;
        } else {
            T* typed = dynamic_cast<T*>(record.get());
            if (typed == nullptr) {
                LeaveOut(session, path, "a record of class " + std::string(record->TypeName()) + " where " +
                                            std::string(T::kTypeName) + " belongs", leftOut);
                return nullptr;
            }
            record.release();
            return std::unique_ptr<T>(typed);
        }
    }

    static std::unique_ptr<AbstractPersistentData> ReadRecordValue(const RecordValue& value, std::string_view declaredType,
                                                                   Session& session, const std::string& path,
                                                                   bool* leftOut = nullptr);

    // The class name a stored "$type" text stands for: without a namespace or an assembly suffix.
    static std::string_view BareTypeName(std::string_view stored);

private:
    static void LeaveOut(Session& session, const std::string& path, std::string why, bool* leftOut);
    std::string Inside(std::string_view member) const { return path_ + "/" + std::string(member); }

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
    Session& session_;
    std::string path_;
};
