/*
 * Holds the process-wide culture in a function-local static, created as the invariant one on first
 * use; one mutex guards both reading and replacing it, so a reader copies a whole culture.
 */
#include "engine/text/Culture.h"

#include <mutex>

namespace engine {

namespace {

std::mutex& CurrentMutex() {
    static std::mutex mutex;
    return mutex;
}

Culture& CurrentCulture() {
    static Culture current = Culture::Invariant();
    return current;
}

}  // namespace

Culture Culture::Invariant() {
    return Culture{".", ",", "-"};
}

Culture Culture::DecimalComma() {
    return Culture{",", ".", "-"};
}

Culture Culture::Current() {
    const std::lock_guard lock(CurrentMutex());
    return CurrentCulture();
}

void Culture::SetCurrent(const Culture& culture) {
    const std::lock_guard lock(CurrentMutex());
    CurrentCulture() = culture;
}

}  // namespace engine
