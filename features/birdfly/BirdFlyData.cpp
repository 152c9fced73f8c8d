#include "features/birdfly/BirdFlyData.h"

#include <array>
#include <string>
#include <utility>

#include "engine/assets/JsonAssets.h"
#include "engine/core/StaticState.h"
#include "engine/log/Log.h"
#include "framework/TuningReader.h"

namespace {

std::unique_ptr<BirdFlyData>& Loaded() {
    static std::unique_ptr<BirdFlyData> loaded;
    static engine::StaticState::Registration reset([] { loaded.reset(); });
    return loaded;
}

bool ReadItem(const nlohmann::json& entry, size_t position, BirdFlyItem& item) {
    const std::string owner = "BirdFly/BirdFlyData item " + std::to_string(position);
    if (!entry.is_object()) {
        engine::Log::Error(owner + " is not an object; left out");
        return false;
    }
    std::string type;
    TuningReader reader(owner, entry);
    reader.Read("type", type);
    reader.Read("weight", item.weight);
    reader.Read("icon", item.icon);
    reader.Read("rewardTittle", item.rewardTittle);
    reader.Read("rewardImage", item.rewardImage);
    reader.Read("rewardValue", item.rewardValue);
    reader.Read("rewardDescription", item.rewardDescription);
    reader.WarnAboutUnknownKeys();
    const std::optional<BirdFlyType> kind = BirdFlyTypeFromName(type);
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

std::optional<BirdFlyType> BirdFlyTypeFromName(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, BirdFlyType>, 5> kNames{{
        {"Gold", BirdFlyType::Gold},
        {"AddenSpin", BirdFlyType::AddenSpin},
        {"ActiveMiracleRain", BirdFlyType::ActiveMiracleRain},
        {"ActiveBeLikeBee", BirdFlyType::ActiveBeLikeBee},
        {"ActiveAntiBug", BirdFlyType::ActiveAntiBug},
    }};
    for (const auto& [word, type] : kNames) {
        if (word == name) return type;
    }
    return std::nullopt;
}

BirdFlyData& BirdFlyData::Instance() {
    std::unique_ptr<BirdFlyData>& loaded = Loaded();
    if (!loaded) {
        loaded = FromJson(engine::JsonAssets::Load(PATH), PATH);
        if (!loaded) loaded = std::make_unique<BirdFlyData>();
    }
    return *loaded;
}

std::unique_ptr<BirdFlyData> BirdFlyData::FromJson(const nlohmann::json& asset, std::string_view assetName) {
    if (!asset.is_object() || !asset.contains("birdFlyItem") || !asset["birdFlyItem"].is_array()) {
        engine::Log::Error("BirdFlyData: the asset \"" + std::string(assetName) + "\" is missing or has no \"birdFlyItem\" list");
        return nullptr;
    }
    auto data = std::make_unique<BirdFlyData>();
    size_t position = 0;
    for (const nlohmann::json& entry : asset["birdFlyItem"]) {
        BirdFlyItem item;
        if (ReadItem(entry, position++, item)) data->birdFlyItem.push_back(std::move(item));
    }
    return data;
}
