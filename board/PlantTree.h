#pragma once
// PlantTree: a copy of a tree species standing on the board (or lying in the tree box), of the
// generation it was planted in, with its bug flag. Shared by the slot, the board's views and the box;
// taking the species away (RemoveTree of its slot) leaves the copy without species, which everyone
// holding it then sees as empty.
//
// Rules:
// - GetOxigen, the coins and oxygen the copy yields per second (and per tap): the species' income for
//   a copy of this generation at the species' level (older generations earn as fully grown; special
//   and gift species take their factor). While Anti Bug is active that is all; otherwise a copy with a
//   bug earns it times f = 1 + cut / -100 computed in single precision (0.6000000238418579 with the
//   default cut of 40 %). A copy without species earns 0.
// - Planting: the copy waits for the generation its species is about to begin (seed = max(species
//   generation + 1, 0) while the species' planting flag is set).
// - CurrentLevel: the species' maxLevel for an older generation, else the species' level.
// - Its record (PlantTree+PersistentData) holds seed and bug.

#include <memory>
#include <string_view>

#include "framework/AbstractPersistentData.h"

class Tree;

class PlantTree {
public:
    class PersistentData : public AbstractPersistentData {
    public:
        static constexpr std::string_view kTypeName = "PlantTree+PersistentData";

        int seed = 0;
        bool bug = false;

        std::string_view TypeName() const override { return kTypeName; }
        void WriteMembers(RecordJsonWriter& out) const override;
        void ReadMembers(RecordJsonReader& in) override;
    };

    int seed = 0;
    Tree* tree = nullptr;  // the species (owned by the catalogue); none once taken away
    bool bug = false;

    PlantTree() = default;
    explicit PlantTree(Tree* species) : tree(species) {}
    PlantTree(Tree* species, int generation) : seed(generation), tree(species) {}

    bool Planting() const;
    int CurrentLevel() const;
    void AddBug(bool isBug) { bug = isBug; }
    void RemoveBug() { bug = false; }
    double GetOxigen() const;
    void OnUpdate() {}

    std::unique_ptr<AbstractPersistentData> GetPersistentData() const;
    void BindPersistentData(const AbstractPersistentData& data);

    // The income factor of a copy with a bug, for a cut in percent: 1 + cut / -100 in single precision.
    static double BugFactor(int cutPercent);
};
