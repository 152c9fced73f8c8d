#include "features/x2offer/X2BoosterData.h"

#include <array>
#include <optional>
#include <string>
#include <utility>

#include "engine/assets/JsonAssets.h"
#include "engine/core/StaticState.h"
#include "engine/log/Log.h"
#include "framework/TuningReader.h"

namespace {

std::unique_ptr<X2BoosterData>& Loaded() {
    static std::unique_ptr<X2BoosterData> loaded;
    static engine::StaticState::Registration reset([] { loaded.reset(); });
    return loaded;
}

std::optional<PowerUpType> TypeFromName(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, PowerUpType>, 3> kNames{{
        {"MiracleRain", PowerUpType::MiracleRain},
        {"AntiBug", PowerUpType::AntiBug},
        {"BeLikeBee", PowerUpType::BeLikeBee},
    }};
    for (const auto& [word, type] : kNames) {
        if (word == name) return type;
    }
    return std::nullopt;
}

bool ReadItem(const nlohmann::json& entry, size_t position, X2BoosterItem& item) {
    const std::string owner = "X2Booster/X2BoosterData entry " + std::to_string(position);
    if (!entry.is_object()) {
        engine::Log::Error(owner + " is not an object; left out");
        return false;
    }
    std::string type;
    TuningReader reader(owner, entry);
    reader.Read("type", type);
    reader.Read("weight", item.weight);
    reader.WarnAboutUnknownKeys();
    const std::optional<PowerUpType> kind = TypeFromName(type);
    if (!kind) {
        engine::Log::Error(owner + " has the unknown type \"" + type + "\"; left out");
        return false;
    }
    item.type = *kind;
    if (item.weight < 0) {
        engine::Log::Error(owner + " has the weight " + std::to_string(item.weight) + "; taken as 0");
        item.weight = 0;
    }
    return true;
}

}  // namespace

X2BoosterData& X2BoosterData::Instance() {
    std::unique_ptr<X2BoosterData>& loaded = Loaded();
    if (!loaded) {
        loaded = FromJson(engine::JsonAssets::Load(PATH), PATH);
        if (!loaded) loaded = std::make_unique<X2BoosterData>();
    }
    return *loaded;
}

std::unique_ptr<X2BoosterData> X2BoosterData::FromJson(const nlohmann::json& asset, std::string_view assetName) {
    if (!asset.is_object() || !asset.contains("x2Boosters") || !asset["x2Boosters"].is_array()) {
        engine::Log::Error("X2BoosterData: the asset \"" + std::string(assetName) + "\" is missing or has no \"x2Boosters\" list");
        return nullptr;
    }
    auto data = std::make_unique<X2BoosterData>();
    size_t position = 0;
    for (const nlohmann::json& entry : asset["x2Boosters"]) {
        X2BoosterItem item;
        if (ReadItem(entry, position++, item)) data->x2Boosters.push_back(item);
    }
    return data;
}
