/*
 * Turns parsed JSON values into typed members and into newly built record objects. ReadRecordValue
 * picks a class, creates the record and hands it a new reader, through which the record's
 * ReadMembers asks for its members; nested records repeat this with a longer path. All readers of
 * one text share a Session, whose first error makes later lookups return nothing. Records left out
 * are only noted there, so reading continues.
 */
#include "framework/RecordJsonReader.h"

#include <cmath>
#include <limits>

void RecordJsonReader::Fail(std::string what) {
    // A non-empty error is what Failed() tests, so this one string is both the message and the
    // stop signal. Later failures do not replace it.
    if (session_.error.empty()) session_.error = path_ + ": " + std::move(what);
}

// Leaves session.error alone, so the rest is still read. The flag lets ReadRecord tell a left-out
// record, which keeps the member's default, from a stored null, which clears it.
void RecordJsonReader::LeaveOut(Session& session, const std::string& path, std::string why, bool* leftOut) {
    session.leftOut.push_back(path + ": " + std::move(why));
    if (leftOut != nullptr) *leftOut = true;
}

// The pointer refers into the stored tree, so it is valid only while that tree lives unchanged.
const RecordValue* RecordJsonReader::Find(std::string_view name) const {
    if (Failed()) return nullptr;
    const auto found = object_.find(name);
    return found == object_.end() ? nullptr : &*found;
}

const RecordValue* RecordJsonReader::FindOfKind(std::string_view name, RecordValue::value_t kind) {
    const RecordValue* value = Find(name);
    // Missing and null differ here: a missing member gives nullptr and the target stays as it was,
    // while null gives an empty container, so the target is replaced by an empty one.
    if (value == nullptr || value->type() == kind) return value;
    if (!value->is_null()) {
        Mismatch(name, kind == RecordValue::value_t::array ? "a list" : "a map");
        return nullptr;
    }
    // null: an empty container of the expected kind.
    static const RecordValue kEmptyArray = RecordValue::array();
    // Static, because the caller receives a pointer that must stay valid after the return.
    static const RecordValue kEmptyObject = RecordValue::object();
    return kind == RecordValue::value_t::array ? &kEmptyArray : &kEmptyObject;
}

bool RecordJsonReader::Mismatch(std::string_view name, std::string_view expected) {
    Fail("member \"" + std::string(name) + "\": expected " + std::string(expected));
    return false;
}

namespace {

// A whole number held by any JSON number, when it fits in [low, high].
bool WholeNumber(const RecordValue& value, int64_t low, int64_t high, int64_t& out) {
    // is_number_integer() is also true for unsigned values, so they are excluded here and compared
    // separately below.
    if (value.is_number_integer() && !value.is_number_unsigned()) {
        const auto number = value.get<int64_t>();
        if (number < low || number > high) return false;
        out = number;
        return true;
    }
    if (value.is_number_unsigned()) {
        const auto number = value.get<uint64_t>();
        // The cast of `high` requires it not to be negative, which holds for both callers. `low`
        // needs no test, as both callers pass a negative one.
        if (number > static_cast<uint64_t>(high)) return false;
        out = static_cast<int64_t>(number);
        return true;
    }
    if (value.is_number_float()) {
        const double number = value.get<double>();
        // Doubles beyond 2^63 cannot be whole int64 values here; the bounds check keeps the cast defined.
        if (!(number >= -9.2e18 && number <= 9.2e18) || number != std::trunc(number)) return false;
        const auto whole = static_cast<int64_t>(number);
        if (whole < low || whole > high) return false;
        out = whole;
        return true;
    }
    return false;
}

}  // namespace

bool RecordJsonReader::Convert(const RecordValue& value, int& out, std::string_view name) {
    int64_t number = 0;
    if (!WholeNumber(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), number)) {
        return Mismatch(name, "a whole number within 32 bits");
    }
    // The narrowing cannot lose anything, because WholeNumber has already applied the int limits.
    out = static_cast<int>(number);
    return true;
}

bool RecordJsonReader::Convert(const RecordValue& value, int64_t& out, std::string_view name) {
    if (!WholeNumber(value, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(), out)) {
        return Mismatch(name, "a whole number within 64 bits");
    }
    return true;
}

bool RecordJsonReader::Convert(const RecordValue& value, double& out, std::string_view name) {
    if (!value.is_number()) return Mismatch(name, "a number");
    out = value.get<double>();
    return true;
}

bool RecordJsonReader::Convert(const RecordValue& value, float& out, std::string_view name) {
    if (!value.is_number()) return Mismatch(name, "a number");
    const double number = value.get<double>();
    // Tested before the cast, since converting a double outside the float range is undefined
    // behaviour.
    if (std::fabs(number) > static_cast<double>(std::numeric_limits<float>::max())) {
        return Mismatch(name, "a number within the float range");
    }
    out = static_cast<float>(number);
    return true;
}

bool RecordJsonReader::Convert(const RecordValue& value, bool& out, std::string_view name) {
    if (!value.is_boolean()) return Mismatch(name, "true or false");
    out = value.get<bool>();
    return true;
}

bool RecordJsonReader::Convert(const RecordValue& value, std::string& out, std::string_view name) {
    if (value.is_null()) {
        out.clear();
        return true;
    }
    if (!value.is_string()) return Mismatch(name, "text");
    out = value.get<std::string>();
    return true;
}

std::string_view RecordJsonReader::BareTypeName(std::string_view stored) {
    // The assembly suffix is cut first because it may contain dots itself, which would mislead the
    // search for the last dot. "Game.Tree+PersistentData, Assembly-CSharp" becomes
    // "Game.Tree+PersistentData" and then "Tree+PersistentData". The result is a view into
    // `stored`.
    const size_t comma = stored.find(',');
    if (comma != std::string_view::npos) stored = stored.substr(0, comma);
    while (!stored.empty() && stored.back() == ' ') stored.remove_suffix(1);
    while (!stored.empty() && stored.front() == ' ') stored.remove_prefix(1);
    const size_t dot = stored.rfind('.');
    if (dot != std::string_view::npos) stored = stored.substr(dot + 1);
    return stored;
}

std::unique_ptr<AbstractPersistentData> RecordJsonReader::ReadRecordValue(const RecordValue& value,
                                                                          std::string_view declaredType,
                                                                          Session& session, const std::string& path,
                                                                          bool* leftOut) {
    if (!session.error.empty() || value.is_null()) return nullptr;
    if (!value.is_object()) {
        session.error = path + ": a record must be an object";
        return nullptr;
    }
    // Tested before the type, so a reference fails the whole read even when it also carries a
    // usable "$type".
    if (value.contains("$ref")) {
        session.error = path + ": a record given by \"$ref\", which this game never writes";
        return nullptr;
    }
    std::string_view typeName = declaredType;
    // A stored "$type" takes precedence over the declared class; ReadAs checks afterwards that the
    // built record fits the place.
    const auto typeMember = value.find("$type");
    if (typeMember != value.end()) {
        if (!typeMember->is_string()) {
            LeaveOut(session, path, "\"$type\" is not text", leftOut);
            return nullptr;
        }
        typeName = BareTypeName(typeMember->get_ref<const std::string&>());
    }
    // Reached with an empty name when the place is declared as the abstract base and no type is
    // stored, or when the stored name reduces to nothing, as "Game." does.
    if (typeName.empty()) {
        LeaveOut(session, path, "a record without \"$type\"", leftOut);
        return nullptr;
    }
    std::unique_ptr<AbstractPersistentData> record = session.types.Create(typeName);
    if (!record) {
        LeaveOut(session, path, "unknown record type \"" + std::string(typeName) + "\"", leftOut);
        return nullptr;
    }
    // The nested reader shares the session, so a failure at any depth shows up in the check after
    // ReadMembers, and the half-filled record is destroyed instead of returned.
    RecordJsonReader reader(value, session, path);
    record->ReadMembers(reader);
    if (!session.error.empty()) return nullptr;
    return record;
}
