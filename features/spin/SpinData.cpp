#include "features/spin/SpinData.h"

#include <algorithm>
#include <string>

#include "engine/assets/JsonAssets.h"
#include "engine/core/StaticState.h"
#include "engine/log/Log.h"
#include "framework/TuningReader.h"

namespace {

std::unique_ptr<SpinData>& Loaded() {
    static std::unique_ptr<SpinData> loaded;
    static engine::StaticState::Registration reset([] { loaded.reset(); });
    return loaded;
}

bool ReadSegment(const nlohmann::json& entry, size_t position, SpinItem& item) {
    const std::string owner = "Spin/SpinData segment " + std::to_string(position);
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
    const std::optional<SpinType> kind = SpinTypeFromName(type);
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

SpinData& SpinData::Instance() {
    std::unique_ptr<SpinData>& loaded = Loaded();
    if (!loaded) {
        loaded = FromJson(engine::JsonAssets::Load(PATH), PATH);
        if (!loaded) loaded = std::make_unique<SpinData>();
    }
    return *loaded;
}

std::unique_ptr<SpinData> SpinData::FromJson(const nlohmann::json& asset, std::string_view assetName) {
    if (!asset.is_object() || !asset.contains("spinItem") || !asset["spinItem"].is_array()) {
        engine::Log::Error("SpinData: the asset \"" + std::string(assetName) + "\" is missing or has no \"spinItem\" list");
        return nullptr;
    }
    auto data = std::make_unique<SpinData>();
    size_t position = 0;
    for (const nlohmann::json& entry : asset["spinItem"]) {
        SpinItem item;
        if (ReadSegment(entry, position++, item)) data->spinItem.push_back(std::move(item));
    }
    const bool hasCard = std::any_of(data->spinItem.begin(), data->spinItem.end(),
                                     [](const SpinItem& item) { return item.type == SpinType::CollectCard; });
    if (!hasCard) engine::Log::Error("SpinData: the wheel has no CollectCard segment");
    return data;
}
