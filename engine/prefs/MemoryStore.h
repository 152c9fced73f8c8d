#pragma once
// A store with no file: its durable snapshot is a map that each commit updates. Tests can make
// every commit fail (nothing becomes durable) with SetCommitsFailForTests; a new World clears it.

#include "engine/prefs/PrefsStore.h"

namespace engine {

class MemoryStore final : public PrefsStore {
public:
    std::optional<PrefMap> LoadAll() override;
    bool Commit(const PrefChanges& changes) override;

    static void SetCommitsFailForTests(bool fails);

private:
    PrefMap durable_;
};

}  // namespace engine
