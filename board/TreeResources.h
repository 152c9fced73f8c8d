#pragma once
// TreeResources: the tree catalogue asset ("TreeResource"), the species in catalogue order. It owns
// every species for the whole run; the catalogue at run time (TreeManager) and the board refer to them.
//
// The asset is {"trees": [species, ...]}; a species entry holds the design values of Tree (name,
// assetName, idString, levelUnlocked, unlockedFree, specialTree, giftTree, cardRequire, defaultIndexShowUI,
// cardRewardIcon), its "treeAvatars" ({icon, skeletonDataAsset, spawnOxigenPos}) and its "upgrader"
// ({id, maxLevel, index}). Members left out keep the class defaults; unknown members are logged.
//
// Load rules:
// - A missing or broken asset logs and gives none.
// - A species without avatars is left out (logged): it would have no look at any level.
// - A species without an assetName shows its name instead (logged).
// - A gift species is never special as well: one flagged both is logged and kept as a gift only.
// - The gift trees "OLLY", "C-PAIN" and "OCTUS" should exist; a missing one is logged (granting it
//   later logs and does nothing).
// - Init wakes every species, in list order.

#include <memory>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "board/Tree.h"

class TreeResources {
public:
    static constexpr std::string_view kPath = "TreeResource";

    std::vector<std::unique_ptr<Tree>> trees;

    // Loads the asset at `path` and wakes its species; none when the asset is missing or broken.
    static std::unique_ptr<TreeResources> Load(std::string_view path);
    static std::unique_ptr<TreeResources> FromJson(const nlohmann::json& asset, std::string_view assetName);
    // Releases a loaded catalogue when there is one; nothing calls it.
    static void UnloadResources(std::unique_ptr<TreeResources>& resources) { resources.reset(); }

    void Init();

    // Catalogue maintenance, run by the designers on the asset; the game never calls these.
    // Every species without a key gets a new GUID key.
    void InstanceID();
    // Normal species by index, then special ones by index, then gift ones by index (stable orders).
    void SortListTree();
    // Walking the list in order: levelUnlocked = 1 for index below 4, 10 for index 4, else the
    // previous entry's levelUnlocked + 5.
    void SortLevelUnlocked();
};
