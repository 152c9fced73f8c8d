#pragma once
// BoardItemSlot: one of the four slots of a board row; it holds at most one planted copy. The slot is
// empty (Looked) when it holds no copy or a copy without species.
//
// Its record (BoardItemSlot+PersistentData) has one member, `plantTree`: a map that is empty for an
// empty slot and otherwise holds one entry, species key -> PlantTree+PersistentData. Binding looks each
// key up in the tree catalogue and puts a new copy of that species in the slot; a key the catalogue
// does not know (or no catalogue at all) gives a copy without species, so the slot counts as empty,
// but the stored entry is kept as it was read and written back unchanged while the slot stays empty:
// a species missing for one run (or a board bound too early) never erases a planted tree. Putting a
// copy in the slot (AddTree) drops the kept entry.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "board/PlantTree.h"
#include "framework/AbstractPersistentData.h"

class BoardItemSlot {
public:
    class PersistentData : public AbstractPersistentData {
    public:
        static constexpr std::string_view kTypeName = "BoardItemSlot+PersistentData";

        std::map<std::string, std::unique_ptr<AbstractPersistentData>> plantTree;

        std::string_view TypeName() const override { return kTypeName; }
        void WriteMembers(RecordJsonWriter& out) const override;
        void ReadMembers(RecordJsonReader& in) override;
    };

    explicit BoardItemSlot(int slotIndex) : index(slotIndex) {}

    std::string Key() const { return std::to_string(index); }
    int Index() const { return index; }
    void SetIndex(int value) { index = value; }
    const std::shared_ptr<PlantTree>& GetPlantTree() const { return plantTree; }
    bool Looked() const { return !plantTree || plantTree->tree == nullptr; }

    void AddTree(std::shared_ptr<PlantTree> newTree);
    // Takes the species away from the copy in the slot: the slot, and everyone holding that copy, see
    // it empty.
    void RemoveTree();
    // Sets the index from its decimal text; text that is not a whole number is logged and ignored.
    void ChangedIndex(const std::string& newIndex);

    std::unique_ptr<AbstractPersistentData> GetPersistentData() const;
    void BindPersistentData(const AbstractPersistentData& data);

    // Whether the slot holds stored entries whose species was not found.
    bool KeepsUnknownTree() const { return !unknownTrees.empty(); }

private:
    void KeepUnknown(const std::string& speciesKey, const AbstractPersistentData* stored);

    int index;
    std::shared_ptr<PlantTree> plantTree;
    std::map<std::string, PlantTree::PersistentData> unknownTrees;  // species key -> the entry as read
};
