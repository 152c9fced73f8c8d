/*
 * Keeps the boxed trees in a list, newest first, and converts it to and from keyed records.
 * Instance creates the box and loads it once the tree catalogue exists, since Load turns species
 * keys into species through it. After that, pushes and removals change the list and tell the panel
 * through the hooks, and the store is not updated until Save rewrites it from the list.
 */
#include "board/BoxTreeManager.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <utility>

#include "board/BoardManager.h"
#include "board/Tree.h"
#include "board/TreeManager.h"
#include "engine/core/StaticState.h"
#include "engine/log/Log.h"

BoxTreeManager::Collaborators BoxTreeManager::collaborators;

namespace {

std::unique_ptr<BoxTreeManager> theInstance;

engine::StaticState::Registration resetStatics([] {
    theInstance.reset();
    BoxTreeManager::collaborators.Clear();
});

// The position written after the separator; entries without one read as "after every other".
size_t PositionOf(const std::string& key, size_t separatorAt) {
    const size_t from = separatorAt + std::char_traits<char>::length(BoxTreeManager::kKeySeparator);
    size_t position = std::numeric_limits<size_t>::max();
    const char* first = key.data() + from;
    const char* last = key.data() + key.size();
    const auto [end, error] = std::from_chars(first, last, position);
    // The whole rest of the key must be a number: after the separator, "12" gives 12, while an
    // empty rest, "12x" or a number too large for size_t gives the maximum and sorts last.
    if (error != std::errc() || end != last) return std::numeric_limits<size_t>::max();
    return position;
}

}  // namespace

BoxTreeManager* BoxTreeManager::Instance() {
    if (!theInstance) {
        if (TreeManager::Instance() == nullptr) {
            engine::Log::Error("BoxTreeManager: asked for before the tree catalogue exists; the box is not loaded yet");
            // Nothing is stored in theInstance, so a later call tries again once the catalogue
            // exists.
            return nullptr;
        }
        theInstance = std::make_unique<BoxTreeManager>();
        theInstance->Load();
        engine::Log::Error("Load Box Tree Instance");
    }
    return theInstance.get();
}

BoxTreeManager::BoxTreeManager() {
    boxDpsHook = BoardManager::collaborators.BoxTreeDps.Register([this] { return TotalDps(); });
}

std::string BoxTreeManager::EntryKey(const std::string& speciesKey, size_t position) {
    // The position keeps keys apart when a species is boxed twice: "k" at places 0 and 2 becomes
    // "k{0000}0" and "k{0000}2".
    return speciesKey + kKeySeparator + std::to_string(position);
}

void BoxTreeManager::Load() {
    if (loaded) return;
    struct Entry {
        size_t position;
        std::string species;
        const PlantTree::PersistentData* record;
    };
    std::vector<Entry> entries;
    for (const auto& [key, record] : storage.Data()) {
        const size_t separatorAt = key.find(kKeySeparator);
        if (separatorAt == std::string::npos) {
            engine::Log::Error("BoxTreeManager: skipping the entry \"" + key + "\": its key names no species");
            continue;
        }
        // The cast gives null both for a missing record and for one of another type, so one check
        // covers both.
        const auto* tree = dynamic_cast<const PlantTree::PersistentData*>(record.get());
        if (tree == nullptr) {
            engine::Log::Error("BoxTreeManager: skipping the entry \"" + key + "\": it holds no tree record");
            continue;
        }
        entries.push_back({PositionOf(key, separatorAt), key.substr(0, separatorAt), tree});
    }
    // Positions compare as numbers, so 10 comes after 2. The sort is stable, so entries without a
    // readable position keep the store's order among themselves.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.position < b.position; });
    const TreeManager* catalogue = TreeManager::Instance();
    for (const Entry& entry : entries) {
        Tree* species = catalogue != nullptr ? catalogue->GetTree(entry.species) : nullptr;
        if (species == nullptr) {
            engine::Log::Error("BoxTreeManager: skipping a boxed tree of the unknown species \"" + entry.species + "\"");
            continue;
        }
        auto copy = std::make_shared<PlantTree>(species);
        copy->BindPersistentData(*entry.record);
        planttreeItems.push_back(std::move(copy));
    }
    loaded = true;
}

std::shared_ptr<PlantTree> BoxTreeManager::PushPlantTreeToBox(const PlantTree& tree) {
    if (tree.tree == nullptr) {
        engine::Log::Error("BoxTreeManager: a tree without species cannot go into the box");
        return nullptr;
    }
    auto copy = std::make_shared<PlantTree>(tree.tree, tree.seed);
    copy->bug = tree.bug;
    // Inserted before the hook is called, so the handler already finds the tree in the box.
    planttreeItems.insert(planttreeItems.begin(), copy);
    collaborators.PushNewItem(copy);
    return copy;
}

bool BoxTreeManager::RemovePlantTreeFromBox(const std::shared_ptr<PlantTree>& tree) {
    const auto found = std::find(planttreeItems.begin(), planttreeItems.end(), tree);
    if (tree == nullptr || found == planttreeItems.end()) return false;
    collaborators.RemoveItem(tree);
    // The panel's handler may not touch the list, but look the tree up again to be safe.
    const auto still = std::find(planttreeItems.begin(), planttreeItems.end(), tree);
    if (still != planttreeItems.end()) planttreeItems.erase(still);
    return true;
}

bool BoxTreeManager::Save() {
    // Every push moves the older trees one place, so their keys change: "k{0000}0" becomes
    // "k{0000}1". Without clearing, old keys would stay and load as extra trees.
    storage.Data().clear();
    for (size_t position = 0; position < planttreeItems.size(); ++position) {
        const PlantTree& tree = *planttreeItems[position];
        // A skipped tree leaves a gap in the positions, which does not matter because Load uses
        // them only for ordering.
        if (tree.tree == nullptr) continue;
        storage.Set(EntryKey(tree.tree->Key(), position), tree.GetPersistentData());
    }
    if (storage.Save()) return true;
    engine::Log::Error("BoxTreeManager: the tree box could not be saved");
    return false;
}

double BoxTreeManager::TotalDps() const {
    double total = 0.0;
    for (const auto& tree : planttreeItems) total += tree->GetOxigen();
    return total;
}
