/*
 * Turns SIGINT and SIGTERM into a flag that stays set once the handler has written it, for the
 * frame loops to read.
 */
#include "engine/app/QuitSignals.h"

#include <csignal>

namespace engine {
namespace {

volatile std::sig_atomic_t quitSignalled = 0;

extern "C" void OnQuitSignal(int) { quitSignalled = 1; }

}  // namespace

void InstallQuitSignals() {
    std::signal(SIGINT, OnQuitSignal);
    std::signal(SIGTERM, OnQuitSignal);
}

bool QuitSignalled() { return quitSignalled != 0; }

}  // namespace engine
