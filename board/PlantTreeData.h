#pragma once
// PlantTreeData: the payload of "On_Upgrade_Tree", raised by a species after an upgrade or a planting.
// Every planted-tree view hears it and reacts when key and generation match its copy.

#include <string>
#include <utility>

struct PlantTreeData {
    std::string key;         // the species key
    std::string avatar;      // rig name of the species' avatar for its current level
    int seed = 0;            // the species' generation
    bool upgradeX10 = false; // true after an upgrade by a count

    PlantTreeData() = default;
    PlantTreeData(std::string speciesKey, std::string avatarRig, int generation, bool byCount)
        : key(std::move(speciesKey)), avatar(std::move(avatarRig)), seed(generation), upgradeX10(byCount) {}
};
