/*
 * Turns the definitions asset into owned power-up objects. Load fetches the JSON, FromJson checks
 * its shape and builds the list through ReadEntry and MakeOfClass, and Init then wakes the result.
 * A bad entry is logged and skipped while the rest load; only an asset without a usable list gives
 * null. The order of the asset is kept, and look-ups by class depend on it.
 */
#include "features/powerups/PowerUpResource.h"

#include <algorithm>
#include <string>

#include "engine/assets/JsonAssets.h"
#include "engine/log/Log.h"
#include "features/powerups/AntiBugPowerUp.h"
#include "features/powerups/BeLikeBeePowerUp.h"
#include "features/powerups/MiracleRainPowerUp.h"
#include "features/powerups/ScareCrowPowerUp.h"
#include "framework/TuningReader.h"

namespace {

// The strings are the asset's "class" values and must match exactly, including case. A new
// power-up class needs its own line here, or its entries are left out.
std::unique_ptr<AbstractPowerup> MakeOfClass(const std::string& className) {
    if (className == "MiracleRainPowerUp") return std::make_unique<MiracleRainPowerUp>();
    if (className == "AntiBugPowerUp") return std::make_unique<AntiBugPowerUp>();
    if (className == "BeLikeBeePowerUp") return std::make_unique<BeLikeBeePowerUp>();
    if (className == "ScareCrowPowerUp") return std::make_unique<ScareCrowPowerUp>();
    return nullptr;
}

std::unique_ptr<AbstractPowerup> ReadEntry(const nlohmann::json& entry, size_t position) {
    const std::string owner = "PowerUpResource entry " + std::to_string(position);
    if (!entry.is_object()) {
        engine::Log::Error(owner + " is not an object; left out");
        return nullptr;
    }
    std::string className;
    TuningReader reader(owner, entry);
    reader.Read("class", className);
    std::unique_ptr<AbstractPowerup> powerUp = MakeOfClass(className);
    if (!powerUp) {
        engine::Log::Error(owner + " has the unknown class \"" + className + "\"; left out");
        return nullptr;
    }
    reader.Read("id", powerUp->id);
    reader.Read("name", powerUp->name);
    reader.Read("icon", powerUp->icon);
    reader.Read("maxLevel", powerUp->maxLevel);
    // Stands after the last Read so that the keys taken above count as known.
    reader.WarnAboutUnknownKeys();
    // The id is the key of the saved record, so an entry without one could not keep its level.
    if (powerUp->id.empty()) {
        engine::Log::Error(owner + " (" + powerUp->name + ") has no id; left out");
        return nullptr;
    }
    return powerUp;
}

}  // namespace

std::unique_ptr<PowerUpResource> PowerUpResource::Load(std::string_view path) {
    std::unique_ptr<PowerUpResource> resource = FromJson(engine::JsonAssets::Load(path), path);
    // Waking waits until the fields are filled in from the asset. FromJson called by itself
    // returns power-ups that have not been woken.
    if (resource) resource->Init();
    return resource;
}

std::unique_ptr<PowerUpResource> PowerUpResource::FromJson(const nlohmann::json& asset, std::string_view assetName) {
    // The order of the tests matters: operator[] on a const JSON object requires the key to exist,
    // so contains has to come first.
    if (!asset.is_object() || !asset.contains("powerUps") || !asset["powerUps"].is_array()) {
        engine::Log::Error("PowerUpResource: the asset \"" + std::string(assetName) + "\" is missing or has no \"powerUps\" list");
        return nullptr;
    }
    auto resource = std::make_unique<PowerUpResource>();
    size_t position = 0;
    for (const nlohmann::json& entry : asset["powerUps"]) {
        // The position also advances for entries left out, so the number in a log message is the
        // zero-based place in the asset.
        std::unique_ptr<AbstractPowerup> powerUp = ReadEntry(entry, position++);
        if (!powerUp) continue;
        // The first holder of an id wins: with ids "a", "b", "a" the third entry is dropped. Two
        // power-ups under one id would share a saved record.
        const bool taken = std::any_of(resource->powerUps.begin(), resource->powerUps.end(),
                                       [&](const auto& earlier) { return earlier->id == powerUp->id; });
        if (taken) {
            engine::Log::Error("PowerUpResource: " + powerUp->name + " repeats the id " + powerUp->id + "; left out");
            continue;
        }
        resource->powerUps.push_back(std::move(powerUp));
    }
    // The empty test guards front(). A wrong first entry is only logged, and the list is still
    // returned as it is.
    if (resource->powerUps.empty() || dynamic_cast<MiracleRainPowerUp*>(resource->powerUps.front().get()) == nullptr) {
        engine::Log::Error("PowerUpResource: the first power-up is not Miracle Rain");
    }
    return resource;
}

// Wakes the power-ups in list order, after duplicates and faulty entries have been dropped, so
// none of those is ever woken.
void PowerUpResource::Init() {
    for (const auto& powerUp : powerUps) powerUp->WakeUp();
}

void PowerUpResource::InstanceID() {
    for (const auto& powerUp : powerUps) powerUp->InstanceID();
}
