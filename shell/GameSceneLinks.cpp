/*
 * Keeps the one shared table of links and runs its optional actions.
 */
#include "shell/GameSceneLinks.h"

#include <string>

#include "engine/core/StaticState.h"
#include "engine/log/Log.h"

GameSceneLinks& GameSceneLinks::Get() {
    static GameSceneLinks links;
    // Assigns a fresh value to the same object, so references from Get stay valid while every
    // entry becomes empty.
    static const engine::StaticState::Registration reset([] { links = GameSceneLinks{}; });
    return links;
}

void GameSceneLinks::Run(const std::function<void()>& action, const char* what) {
    if (action) {
        action();
    } else {
        engine::Log::Info(std::string("GameSceneLinks: nothing to run for ") + what);
    }
}
