/*
 * Reads the bird's settings from two sources: the game's config object, and a saved text with its
 * own smaller record. Both start from a default-constructed value and hand its members to a
 * TuningReader by key.
 */
#include "framework/BirdFlyGameConfig.h"

#include "engine/log/Log.h"
#include "framework/TuningReader.h"

BirdFlyGameConfig BirdFlyGameConfig::FromJson(const nlohmann::json& object) {
    BirdFlyGameConfig config;
    TuningReader in("BirdFlyGameConfig", object);
    in.Read("birdStartDelay", config.birdStartDelay);
    in.Read("birdTotalSpeed", config.birdTotalSpeed);
    in.Read("birdTotalSpeedWhenDied", config.birdTotalSpeedWhenDied);
    in.Read("birdTimeRestart", config.birdTimeRestart);
    in.Read("birdNewTimeRestart", config.birdNewTimeRestart);
    in.Read("birdXnValue", config.birdXnValue);
    // Has to follow the last Read, since a key counts as known only once it has been asked for.
    in.WarnAboutUnknownKeys();
    return config;
}

std::optional<BirdFlyGameConfig::BirdFlyPersistentData> BirdFlyGameConfig::BirdFlyPersistentData::FromJsonText(
    const std::string& text) {
    // With exceptions switched off, broken text yields a discarded value, which is not an object.
    // The one check below thus catches both malformed text and valid JSON of another kind, such as
    // "[1]".
    const nlohmann::json object = nlohmann::json::parse(text, nullptr, false);
    if (!object.is_object()) {
        engine::Log::Error("BirdFlyPersistentData: the text is not a JSON object");
        return std::nullopt;
    }
    BirdFlyPersistentData data;
    TuningReader in("BirdFlyPersistentData", object);
    in.Read("birdStartDelay", data.birdStartDelay);
    in.Read("birdTotalSpeed", data.birdTotalSpeed);
    in.Read("birdTimeRestart", data.birdTimeRestart);
    in.Read("birdNewTimeRestart", data.birdNewTimeRestart);
    in.Read("birdXnValue", data.birdXnValue);
    return data;
}
