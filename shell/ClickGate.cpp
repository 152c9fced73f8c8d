/*
 * Holds one replaceable query and answers false while none is installed.
 */
#include "shell/ClickGate.h"

#include <utility>

#include "engine/core/StaticState.h"

namespace {

// A function-local static is built on first use, so it exists whichever file's static initialisers
// run first.
std::function<bool()>& BirdClickingQuery() {
    static std::function<bool()> query;
    return query;
}

const engine::StaticState::Registration resetClickGate([] { BirdClickingQuery() = nullptr; });

}  // namespace

void ClickGate::SetBirdClickingQuery(std::function<bool()> query) { BirdClickingQuery() = std::move(query); }

bool ClickGate::IsBirdClicking() {
    const std::function<bool()>& query = BirdClickingQuery();
    return query && query();
}
