/*
 * Keeps a small table of names and factory functions, filled by Add and searched front to back by
 * name.
 */
#include "framework/RecordTypes.h"

#include <algorithm>
#include <string>

#include "engine/log/Log.h"

void RecordTypes::Add(std::string_view typeName, Factory factory) {
    if (Contains(typeName)) {
        engine::Log::Error("Record type " + std::string(typeName) + " is listed twice for one store; the first class stays");
        return;
    }
    entries_.push_back({typeName, factory});
}

bool RecordTypes::Contains(std::string_view typeName) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& entry) { return entry.name == typeName; });
}

std::unique_ptr<AbstractPersistentData> RecordTypes::Create(std::string_view typeName) const {
    for (const Entry& entry : entries_) {
        if (entry.name == typeName) return entry.factory();
    }
    // An unlisted name is not logged here, so the caller must test the result for null.
    return nullptr;
}
