#pragma once
// WeightedListReader: reads a design-data list of weighted items (each with a "type" name and a
// "weight", plus fields of its own) into a vector, checking each entry.
//
// Rules:
// - ListOf: the asset must be an object holding the list as an array; otherwise it logs
//   "<dataName>: the asset "<assetName>" is missing or has no "<listKey>" list" and gives null.
// - ReadEntries names entry i "<entryName> i" (i counts every entry, the ones left out too):
//   - an entry that is not an object is left out, logged;
//   - fields are read in the order "type", "weight", then the caller's own, then unknown keys
//     are warned about;
//   - an unknown type name leaves the entry out, logged;
//   - a weight below 0 is logged and taken as 0.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/TuningReader.h"

class WeightedListReader {
public:
    static const nlohmann::json* ListOf(const nlohmann::json& asset, std::string_view assetName,
                                        std::string_view dataName, const std::string& listKey);

    // typeFromName(std::string_view) -> std::optional<type>; readFields(TuningReader&, Item&).
    template <class Item, class TypeFromName, class ReadFields>
    static void ReadEntries(const nlohmann::json& list, const std::string& entryName, std::vector<Item>& items,
                            TypeFromName typeFromName, ReadFields readFields) {
        size_t position = 0;
        for (const nlohmann::json& entry : list) {
            const std::string owner = entryName + " " + std::to_string(position++);
            if (!IsObject(entry, owner)) continue;
            Item item;
            std::string type;
            TuningReader reader(owner, entry);
            reader.Read("type", type);
            reader.Read("weight", item.weight);
            readFields(reader, item);
            reader.WarnAboutUnknownKeys();
            const auto kind = typeFromName(type);
            if (!kind) {
                LogUnknownType(owner, type);
                continue;
            }
            item.type = *kind;
            ClampWeight(owner, item.weight);
            items.push_back(std::move(item));
        }
    }

    // The reward fields of a wheel segment or a bird reward, for ReadEntries' readFields.
    template <class Item>
    static void ReadRewardFields(TuningReader& reader, Item& item) {
        reader.Read("icon", item.icon);
        reader.Read("rewardTittle", item.rewardTittle);
        reader.Read("rewardImage", item.rewardImage);
        reader.Read("rewardValue", item.rewardValue);
        reader.Read("rewardDescription", item.rewardDescription);
    }

private:
    static bool IsObject(const nlohmann::json& entry, const std::string& owner);
    static void LogUnknownType(const std::string& owner, const std::string& type);
    static void ClampWeight(const std::string& owner, int& weight);
};
