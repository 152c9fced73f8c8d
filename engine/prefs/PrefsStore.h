#pragma once
// Where Preferences keeps its durable values: an SQLite file or, for tests, a snapshot in memory.
// Preferences holds the current values itself; a store only loads them and commits changes.

#include <map>
#include <optional>
#include <string>
#include <variant>

namespace engine {

using PrefValue = std::variant<int, float, std::string>;
using PrefMap = std::map<std::string, PrefValue>;

// The changes since the last commit: first clear everything if clearAll, then apply each write
// in key order (a value is set, std::nullopt deletes the key).
struct PrefChanges {
    bool clearAll = false;
    std::map<std::string, std::optional<PrefValue>> writes;

    bool Empty() const { return !clearAll && writes.empty(); }
};

class PrefsStore {
public:
    virtual ~PrefsStore() = default;
    // The durable values, or std::nullopt (logged) when they cannot be read.
    virtual std::optional<PrefMap> LoadAll() = 0;
    // Applies all the changes or none of them; false (logged) when nothing was applied. After a
    // false the store may stand on a new, empty file, so the next commit must carry every value.
    virtual bool Commit(const PrefChanges& changes) = 0;
};

}  // namespace engine
