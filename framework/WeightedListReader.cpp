/*
 * Finds the list that ReadEntries walks and supplies its non-template checks. ListOf and IsObject
 * tell the caller to stop or skip, while ClampWeight repairs the value in place.
 */
#include "framework/WeightedListReader.h"

#include "engine/log/Log.h"

const nlohmann::json* WeightedListReader::ListOf(const nlohmann::json& asset, std::string_view assetName,
                                                 std::string_view dataName, const std::string& listKey) {
    // The order matters: the const operator[] must not be used with an absent key, so contains is
    // asked first.
    if (!asset.is_object() || !asset.contains(listKey) || !asset[listKey].is_array()) {
        engine::Log::Error(std::string(dataName) + ": the asset \"" + std::string(assetName) + "\" is missing or has no \"" +
                           listKey + "\" list");
        return nullptr;
    }
    // Points into the caller's asset, so it is valid only while that lives.
    return &asset[listKey];
}

bool WeightedListReader::IsObject(const nlohmann::json& entry, const std::string& owner) {
    if (entry.is_object()) return true;
    engine::Log::Error(owner + " is not an object; left out");
    return false;
}

void WeightedListReader::LogUnknownType(const std::string& owner, const std::string& type) {
    engine::Log::Error(owner + " has the unknown type \"" + type + "\"; left out");
}

// A weight of -3 becomes 0 and the entry stays in the list.
void WeightedListReader::ClampWeight(const std::string& owner, int& weight) {
    if (weight >= 0) return;
    engine::Log::Error(owner + " has the weight " + std::to_string(weight) + "; taken as 0");
    weight = 0;
}
