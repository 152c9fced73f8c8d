#pragma once
// PowerUpResource: the power-up definitions asset ("PowerUpResource"), the four power-ups in the row
// order of the power-up tab, Miracle Rain first. It owns the power-ups for the whole run.
//
// The asset is {"powerUps": [entry, ...]}; an entry names its class ("class": "MiracleRainPowerUp",
// "AntiBugPowerUp", "BeLikeBeePowerUp" or "ScareCrowPowerUp") and holds the design values "id" (a
// GUID text: the store key and the prefix of the timer keys), "name", "icon" and optionally
// "maxLevel" (default 3000).
//
// Load rules:
// - A missing or broken asset logs and gives none.
// - An entry of an unknown class, without an id, or with an id an earlier entry has is logged and
//   left out: two power-ups under one id would share one stored record and one pair of countdowns.
// - A list that does not start with Miracle Rain is logged (the tab and the tutorial take row 0 as
//   Miracle Rain's); the order is kept.
// - Init wakes every power-up, in list order.

#include <memory>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "features/powerups/AbstractPowerup.h"

class PowerUpResource {
public:
    static constexpr std::string_view PATH = "PowerUpResource";

    std::vector<std::unique_ptr<AbstractPowerup>> powerUps;

    // Loads the asset at `path` and wakes its power-ups; none when the asset is missing or broken.
    static std::unique_ptr<PowerUpResource> Load(std::string_view path);
    // Reads the entries without waking them.
    static std::unique_ptr<PowerUpResource> FromJson(const nlohmann::json& asset, std::string_view assetName);

    void Init();
    // Gives every power-up without an id a new one (a tool for the asset; the game never calls it).
    void InstanceID();
};
