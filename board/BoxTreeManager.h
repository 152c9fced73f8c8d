#pragma once
// BoxTreeManager: the tree box's model and store. Trees taken off the board lie here, newest first,
// until the player puts them back on a slot. A plain object with one instance, made on first use.
//
// Rules:
// - Instance() makes the store ("KEY_BoxTreeData"), loads it and logs "Load Box Tree Instance" at
//   error level. It needs the tree catalogue: asked for before TreeManager::InitInstance it logs
//   why and answers none.
// - Load (once): entries are read in the order of the position written in their key (the number after
//   "{0000}"), so a box saved newest first comes back newest first whatever the species keys are.
//   The species key is the part before the first "{0000}"; an entry whose species the catalogue does
//   not know is skipped with a log line, and so is an entry whose record is missing or not a tree.
//   Each entry becomes a copy of its species with the record's generation and bug flag.
// - PushPlantTreeToBox(tree): a new copy (species, generation, bug flag) goes to the front; the box
//   panel is told (collaborators.PushNewItem). A tree without species adds nothing. The board-side
//   removal is the tree view's.
// - RemovePlantTreeFromBox(tree): only that very copy leaves (the panel is told first,
//   collaborators.RemoveItem); a copy that is not in the box changes nothing.
// - Save(): the store is emptied and every boxed tree written under EntryKey(species, position), in
//   list order; false (logged) when the store could not be written. No flush: the save-all flushes.
// - TotalDps(): the sum of GetOxigen over the boxed trees (the board's total income counts them
//   through BoardManager::collaborators.BoxTreeDps, registered while the box lives).
// - The box panel hears of changes through `collaborators` (ModelHook: one owner each).

#include <memory>
#include <string>
#include <vector>

#include "board/BoxTreeStorage.h"
#include "board/HookRegistration.h"
#include "board/ModelHook.h"
#include "board/PlantTree.h"

class BoxTreeManager {
public:
    static constexpr const char* kKeySeparator = "{0000}";

    struct Collaborators {
        // The box panel adds a row at its top for a tree just boxed (BoxTreeUIManager::PushNewItem).
        ModelHook<void(const std::shared_ptr<PlantTree>&)> PushNewItem{"BoxTreeManager.PushNewItem"};
        // The box panel drops the row of a tree leaving the box (BoxTreeUIManager::RemoveItem).
        ModelHook<void(const std::shared_ptr<PlantTree>&)> RemoveItem{"BoxTreeManager.RemoveItem"};
        void Clear() {
            PushNewItem.Clear();
            RemoveItem.Clear();
        }
    };
    static Collaborators collaborators;  // defined with the model

    static BoxTreeManager* Instance();
    // Species key + "{0000}" + position, e.g. "k{0000}0" for the newest tree of species "k".
    static std::string EntryKey(const std::string& speciesKey, size_t position);

    std::shared_ptr<PlantTree> PushPlantTreeToBox(const PlantTree& tree);
    bool RemovePlantTreeFromBox(const std::shared_ptr<PlantTree>& tree);
    bool Save();
    const std::vector<std::shared_ptr<PlantTree>>& PlanttreeItems() const { return planttreeItems; }
    double TotalDps() const;
    bool Loaded() const { return loaded; }

    BoxTreeManager();

private:
    void Load();

    std::vector<std::shared_ptr<PlantTree>> planttreeItems;
    BoxTreeStorage storage;
    bool loaded = false;
    HookRegistration boxDpsHook;
};
