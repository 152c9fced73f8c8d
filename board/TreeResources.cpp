/*
 * Turns the catalogue JSON into Tree objects owned by a TreeResources. Load fetches the asset,
 * FromJson builds and filters the species, and Init wakes the accepted ones. ReadSpecies fills one
 * species from its entry, Accept then decides whether it stays, and CheckGiftTrees looks at the
 * finished list. Broken parts are logged and skipped or left at their defaults, so one bad entry
 * does not cost the whole catalogue.
 */
#include "board/TreeResources.h"

#include <algorithm>

#include "engine/assets/JsonAssets.h"
#include "engine/log/Log.h"
#include "framework/TuningReader.h"

namespace {

// TreeManager looks its gifts up by these same names, so a rename has to be made there, here and
// in the asset.
constexpr std::string_view kGiftNames[] = {"OLLY", "C-PAIN", "OCTUS"};

TreeAvatar ReadAvatar(const nlohmann::json& entry, const std::string& owner) {
    TreeAvatar avatar;
    if (!entry.is_object()) {
        engine::Log::Error("TreeResource: an avatar of " + owner + " is not an object");
        // The default avatar is still added to the species' list, so the avatars after it keep
        // their positions, and the species counts as having one.
        return avatar;
    }
    TuningReader reader(owner + " avatar", entry);
    reader.Read("icon", avatar.icon);
    reader.Read("skeletonDataAsset", avatar.skeletonDataAsset);
    reader.Read("spawnOxigenPos", avatar.spawnOxigenPos);
    reader.WarnAboutUnknownKeys();
    return avatar;
}

void ReadUpgrader(const nlohmann::json& entry, const std::string& owner, TreeUpgrader& upgrader) {
    // An absent upgrader arrives as a null JSON value, which fails this test too; the upgrader
    // then keeps its defaults.
    if (!entry.is_object()) {
        engine::Log::Error("TreeResource: the upgrader of " + owner + " is missing or not an object");
        return;
    }
    TuningReader reader(owner + " upgrader", entry);
    reader.Read("id", upgrader.id);
    reader.Read("maxLevel", upgrader.maxLevel);
    reader.Read("index", upgrader.index);
    reader.WarnAboutUnknownKeys();
}

std::unique_ptr<Tree> ReadSpecies(const nlohmann::json& entry, size_t position) {
    auto tree = std::make_unique<Tree>();
    const std::string owner = "TreeResource species " + std::to_string(position);
    // The nested members are removed from a copy because they are read separately, and
    // WarnAboutUnknownKeys would otherwise report them. The entry itself must stay whole for the
    // look-ups below.
    nlohmann::json designValues = entry;
    designValues.erase("treeAvatars");
    designValues.erase("upgrader");
    TuningReader reader(owner, designValues);
    reader.Read("name", tree->name);
    reader.Read("assetName", tree->assetName);
    reader.Read("idString", tree->idString);
    reader.Read("levelUnlocked", tree->levelUnlocked);
    reader.Read("unlockedFree", tree->unlockedFree);
    reader.Read("specialTree", tree->specialTree);
    reader.Read("giftTree", tree->giftTree);
    reader.Read("cardRequire", tree->cardRequire);
    reader.Read("defaultIndexShowUI", tree->defaultIndexShowUI);
    reader.Read("cardRewardIcon", tree->cardRewardIcon);
    reader.WarnAboutUnknownKeys();

    const std::string label = owner + " (" + tree->name + ")";
    if (tree->assetName.empty()) {
        engine::Log::Warning(label + " has no assetName; its name stands in");
        tree->assetName = tree->name;
    }
    const auto avatars = entry.find("treeAvatars");
    // A missing or non-array list leaves treeAvatars empty, which makes Accept reject the species.
    if (avatars != entry.end() && avatars->is_array()) {
        for (const nlohmann::json& avatar : *avatars) tree->treeAvatars.push_back(ReadAvatar(avatar, label));
    }
    const auto upgrader = entry.find("upgrader");
    ReadUpgrader(upgrader != entry.end() ? *upgrader : nlohmann::json(), label, tree->upgrader);
    return tree;
}

// Besides judging the species this may change it, so it has to run before the species is added to
// the list.
bool Accept(Tree& tree) {
    if (tree.treeAvatars.empty()) {
        engine::Log::Error("TreeResource: species " + tree.name + " has no avatars; it is left out");
        return false;
    }
    if (tree.giftTree && tree.specialTree) {
        engine::Log::Error("TreeResource: species " + tree.name + " is flagged gift and special; kept as a gift only");
        tree.specialTree = false;
    }
    return true;
}

// Runs on accepted species only, so a gift dropped for having no avatars is reported as missing
// too, as is one whose giftTree flag is not set.
void CheckGiftTrees(const TreeResources& resources) {
    for (std::string_view giftName : kGiftNames) {
        const bool found = std::any_of(resources.trees.begin(), resources.trees.end(), [&](const auto& tree) {
            return tree->giftTree && tree->name == giftName;
        });
        if (!found) engine::Log::Error("TreeResource: the gift tree " + std::string(giftName) + " is missing");
    }
}

}  // namespace

std::unique_ptr<TreeResources> TreeResources::Load(std::string_view path) {
    std::unique_ptr<TreeResources> resources = FromJson(engine::JsonAssets::Load(path), path);
    // Waking happens inside Load, so TreeManager binds stored records to species that are already
    // awake.
    if (resources) resources->Init();
    return resources;
}

std::unique_ptr<TreeResources> TreeResources::FromJson(const nlohmann::json& asset, std::string_view assetName) {
    const std::string name(assetName);
    // The order of the tests matters: indexing a const JSON object with an absent key is
    // undefined, so contains must come first.
    if (!asset.is_object() || !asset.contains("trees") || !asset["trees"].is_array()) {
        engine::Log::Error("TreeResource: the asset \"" + name + "\" is missing or has no \"trees\" list");
        return nullptr;
    }
    auto resources = std::make_unique<TreeResources>();
    size_t position = 0;
    for (const nlohmann::json& entry : asset["trees"]) {
        if (!entry.is_object()) {
            engine::Log::Error("TreeResource: entry " + std::to_string(position) + " is not an object; left out");
        } else if (std::unique_ptr<Tree> tree = ReadSpecies(entry, position); Accept(*tree)) {
            resources->trees.push_back(std::move(tree));
        }
        // Rejected entries are counted as well, so log messages give the place in the asset. If
        // entry 1 is left out, entry 2 is still logged as species 2 although it sits at trees[1].
        ++position;
    }
    CheckGiftTrees(*resources);
    return resources;
}

void TreeResources::Init() {
    for (const auto& tree : trees) tree->Wakeup();
}

void TreeResources::InstanceID() {
    for (const auto& tree : trees) tree->InstanceID();
}

void TreeResources::SortListTree() {
    // Ranks the groups as normal 0, special 1 and gift 2; the index decides only between species
    // of the same group.
    auto group = [](const Tree& tree) { return tree.giftTree ? 2 : (tree.specialTree ? 1 : 0); };
    std::stable_sort(trees.begin(), trees.end(), [&](const auto& a, const auto& b) {
        if (group(*a) != group(*b)) return group(*a) < group(*b);
        return a->Index() < b->Index();
    });
}

void TreeResources::SortLevelUnlocked() {
    int previous = 1;
    for (const auto& tree : trees) {
        const int index = tree->Index();
        // Indexes 0 to 6 in order give 1, 1, 1, 1, 10, 15, 20. The step builds on the entry just
        // before in the list, whatever its group, so the result depends on the list being sorted
        // first.
        tree->levelUnlocked = index < 4 ? 1 : (index == 4 ? 10 : previous + 5);
        previous = tree->levelUnlocked;
    }
}
