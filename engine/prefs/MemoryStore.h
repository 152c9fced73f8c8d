#pragma once
// A store with no file: its durable snapshot is a map that each commit updates.

#include "engine/prefs/PrefsStore.h"

namespace engine {

class MemoryStore final : public PrefsStore {
public:
    std::optional<PrefMap> LoadAll() override;
    bool Commit(const PrefChanges& changes) override;

private:
    PrefMap durable_;
};

}  // namespace engine
