/*
 * Commits changes straight into a map; LoadAll hands back a copy of it.
 */
#include "engine/prefs/MemoryStore.h"

#include "engine/core/StaticState.h"
#include "engine/log/Log.h"

namespace engine {

namespace {
bool commitsFail = false;
const StaticState::Registration resetCommits([] { commitsFail = false; });
}  // namespace

std::optional<PrefMap> MemoryStore::LoadAll() { return durable_; }

bool MemoryStore::Commit(const PrefChanges& changes) {
    // Tested before durable_ is touched, so a failed commit applies nothing; the flag is shared by
    // all stores.
    if (commitsFail) {
        Log::Error("Preferences: the commit failed (made to fail by a test)");
        return false;
    }
    // Clearing comes first so that this commit's own writes survive it.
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

void MemoryStore::SetCommitsFailForTests(bool fails) { commitsFail = fails; }

}  // namespace engine
