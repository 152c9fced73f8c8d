/*
 * Keeps reset callbacks in one process-wide list and runs them in registration order, removing
 * none.
 */
#include "engine/core/StaticState.h"

#include <vector>

namespace engine {
namespace {

std::vector<std::function<void()>>& Resets() {
    // Built on first use, so registrations during static initialization never reach an
    // unconstructed list.
    static std::vector<std::function<void()>> resets;
    return resets;
}

}  // namespace

void StaticState::Register(std::function<void()> reset) {
    if (reset) Resets().push_back(std::move(reset));
}

void StaticState::ResetAll() {
    for (auto& reset : Resets()) reset();
}

}  // namespace engine
