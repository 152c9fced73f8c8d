#pragma once
// BirdFlyGameConfig: the bird's tuning, the design asset "GameConfig/BirdFlyGameConfig", loaded once
// by GameConfigManager. The values written here are the defaults; the asset's values replace them.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

struct BirdFlyGameConfig {
    static constexpr const char* PATH = "GameConfig/BirdFlyGameConfig";
    static constexpr const char* Firebase_Bird_Fly_Game_Config_Key = "Bird_Fly_Game_Config";

    int birdStartDelay = 120;           // seconds from the game scene's start to the first flight
    float birdTotalSpeed = 7;           // seconds of a full crossing
    float birdTotalSpeedWhenDied = 2;   // seconds of the exit after a tap or a spin
    int birdTimeRestart = 20;           // seconds to the next try after an untapped flight or a refused start
    int birdNewTimeRestart = 20;        // seconds to the next flight after a box opened or a spin chased the bird
    int birdXnValue = 2;                // video multiplier of bird rewards

    // The form in which remote data would carry these values.
    struct BirdFlyPersistentData {
        int birdStartDelay = 0;
        float birdTotalSpeed = 0;
        int birdTimeRestart = 0;
        int birdNewTimeRestart = 0;
        int birdXnValue = 0;

        // Empty when the text is not a JSON object (logged).
        static std::optional<BirdFlyPersistentData> FromJsonText(const std::string& text);
    };

    // The defaults with the object's values laid over them.
    static BirdFlyGameConfig FromJson(const nlohmann::json& object);
};
