/*
 * Keeps what is planted in one slot and turns it into a record and back. On binding, each stored
 * species key is looked up in the tree catalogue. When that fails, the stored copy is set aside in
 * unknownTrees, and GetPersistentData writes it out again while the slot has no tree of its own. A
 * species absent from the catalogue therefore does not cost the player the saved tree.
 */
#include "board/BoardItemSlot.h"

#include "board/Tree.h"
#include "board/TreeManager.h"
#include "engine/log/Log.h"
#include "engine/text/NumberText.h"
#include "framework/RecordJsonReader.h"
#include "framework/RecordJsonWriter.h"

void BoardItemSlot::PersistentData::WriteMembers(RecordJsonWriter& out) const {
    out.WriteRecordMap("plantTree", plantTree);
}

void BoardItemSlot::PersistentData::ReadMembers(RecordJsonReader& in) {
    // Read as planted-copy records whether or not the values carry their type tag.
    std::map<std::string, std::unique_ptr<PlantTree::PersistentData>> copies;
    in.ReadRecordMap("plantTree", copies);
    // Stops before the clear below, so a failed read leaves the earlier copies in place.
    if (in.Failed()) return;
    plantTree.clear();
    for (auto& [key, copy] : copies) plantTree[key] = std::move(copy);
}

void BoardItemSlot::AddTree(std::shared_ptr<PlantTree> newTree) {
    plantTree = std::move(newTree);
    // The new tree replaces whatever was set aside. Otherwise the old copies would return to the
    // save once this tree is removed.
    unknownTrees.clear();
}

void BoardItemSlot::RemoveTree() {
    // Only the link to the species is cut. The shared PlantTree object stays, so others holding it
    // see its tree become null.
    if (plantTree) plantTree->tree = nullptr;
}

void BoardItemSlot::ChangedIndex(const std::string& newIndex) {
    if (const std::optional<int> parsed = engine::NumberText::ParseInt32(newIndex)) {
        // Text that does not parse is logged, and the slot keeps its former index.
        index = *parsed;
    } else {
        engine::Log::Error("BoardItemSlot: \"" + newIndex + "\" is not a slot index");
    }
}

void BoardItemSlot::KeepUnknown(const std::string& speciesKey, const AbstractPersistentData* stored) {
    const auto* copy = dynamic_cast<const PlantTree::PersistentData*>(stored);
    if (copy == nullptr) return;  // nothing readable to keep
    unknownTrees[speciesKey] = *copy;
    engine::Log::Error("BoardItemSlot " + Key() + ": species " + speciesKey +
                       " not found; its stored tree is kept and saved as it was");
}

std::unique_ptr<AbstractPersistentData> BoardItemSlot::GetPersistentData() const {
    auto data = std::make_unique<PersistentData>();
    // The branch below follows plantTree and its tree without a check, so Looked() has to be true
    // whenever either is null.
    if (!Looked()) {
        data->plantTree[plantTree->tree->Key()] = plantTree->GetPersistentData();
    } else {
        for (const auto& [speciesKey, copy] : unknownTrees) {
            // Copied, not moved, so the kept trees are still here for the next save.
            data->plantTree[speciesKey] = std::make_unique<PlantTree::PersistentData>(copy);
        }
    }
    return data;
}

void BoardItemSlot::BindPersistentData(const AbstractPersistentData& data) {
    const auto* record = dynamic_cast<const PersistentData*>(&data);
    if (record == nullptr) {
        engine::Log::Error("BoardItemSlot " + Key() + ": ignoring a " + std::string(data.TypeName()) + " record");
        return;
    }
    TreeManager* catalogue = TreeManager::Instance();
    // A slot shows one tree: if the record lists several species, the last one visited stays in
    // plantTree. An empty record leaves the slot as it was.
    for (const auto& [speciesKey, copyRecord] : record->plantTree) {
        Tree* species = nullptr;
        if (catalogue != nullptr) {
            species = catalogue->GetTree(speciesKey);
        } else {
            engine::Log::Error("BoardItemSlot: no tree catalogue to find " + speciesKey + " in");
        }
        auto copy = std::make_shared<PlantTree>(species);
        if (copyRecord) copy->BindPersistentData(*copyRecord);
        // The copy with a null species is still put in the slot. Only this call keeps its species
        // key, which the copy itself cannot supply when saving.
        if (species == nullptr) KeepUnknown(speciesKey, copyRecord.get());
        plantTree = std::move(copy);
    }
}
