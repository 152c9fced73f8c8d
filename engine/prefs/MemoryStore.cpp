#include "engine/prefs/MemoryStore.h"

namespace engine {

std::optional<PrefMap> MemoryStore::LoadAll() { return durable_; }

bool MemoryStore::Commit(const PrefChanges& changes) {
    if (changes.clearAll) durable_.clear();
    for (const auto& [key, value] : changes.writes) {
        if (value) {
            durable_.insert_or_assign(key, *value);
        } else {
            durable_.erase(key);
        }
    }
    return true;
}

}  // namespace engine
