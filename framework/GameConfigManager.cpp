/*
 * Loads the tuning configuration and gives readers a fallback while no manager exists. Awake
 * publishes the component, then fills both config objects from their JSON assets through
 * LoadObject. Config() and BirdConfig() look the manager up on each call and otherwise return
 * default-built objects, sharing one log flag between them. ApplyDataFromRemoteConfig can later
 * overwrite four bird values in memory.
 */
#include "framework/GameConfigManager.h"

#include <charconv>

#include "engine/assets/JsonAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace {

bool missingManagerLogged = false;

engine::StaticState::Registration resetStatics([] {
    GameConfigManager::instance.Reset();
    missingManagerLogged = false;
});

void LogMissingManager() {
    if (missingManagerLogged) return;
    missingManagerLogged = true;
    engine::Log::Error("GameConfigManager: no manager exists yet; the tuning defaults apply");
}

// The asset's object, or null with an error line when it is missing or not an object.
nlohmann::json LoadObject(const char* path) {
    nlohmann::json loaded = engine::JsonAssets::Load(path);
    if (loaded.is_object()) return loaded;
    engine::Log::Error(std::string("GameConfigManager: the tuning asset \"") + path +
                       "\" is missing or not an object; the class defaults apply");
    // Becomes a JSON null, so Awake can pass the result to FromJson without a check of its own.
    return nullptr;
}

// Shortest text that reads back as the same float.
std::string FloatText(float value) {
    // The shortest text of a float needs at most 15 characters, so this cannot overflow. to_chars
    // writes no terminating zero, hence the string is built from the range up to result.ptr.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

// The reference leads into the manager itself: it shows later setter calls and must not be kept
// beyond the manager's life.
const GameConfig& GameConfigManager::Config() {
    if (GameConfigManager* manager = instance.Get()) return manager->gameconfig;
    LogMissingManager();
    static const GameConfig defaults;
    return defaults;
}

const BirdFlyGameConfig& GameConfigManager::BirdConfig() {
    if (GameConfigManager* manager = instance.Get()) return manager->birdFlyGameConfig;
    LogMissingManager();
    static const BirdFlyGameConfig defaults;
    return defaults;
}

void GameConfigManager::Awake() {
    instance = *this;
    gameconfig = GameConfig::FromJson(LoadObject(GameConfig::PATH));
    birdFlyGameConfig = BirdFlyGameConfig::FromJson(LoadObject(BirdFlyGameConfig::PATH));
    world().DontDestroyOnLoad(gameObject());
}

void GameConfigManager::ApplyDataFromRemoteConfig(const std::string& jsonText) {
    const auto data = BirdFlyGameConfig::BirdFlyPersistentData::FromJsonText(jsonText);
    // Text that does not read leaves the bird values as they were.
    if (!data) return;
    birdFlyGameConfig.birdNewTimeRestart = data->birdNewTimeRestart;
    birdFlyGameConfig.birdStartDelay = data->birdStartDelay;
    birdFlyGameConfig.birdTimeRestart = data->birdTimeRestart;
    birdFlyGameConfig.birdTotalSpeed = data->birdTotalSpeed;
    engine::Log::Error("birdNewTimeRestart " + std::to_string(data->birdNewTimeRestart) + " birdStartDelay " +
                       std::to_string(data->birdStartDelay) + " birdTimeRestart " +
                       std::to_string(data->birdTimeRestart) + " birdTotalSpeed " + FloatText(data->birdTotalSpeed) +
                       " birdXnValue " + std::to_string(data->birdXnValue));
}
