#pragma once
// TreeUpgrader: the level and generation of one tree species, and its price curve.
//
// The generation `seed` counts plantings of a new generation: 0 never planted (locked), 1 the first,
// and each "Plant New" after the maximum level starts the next one at level 1. Every copy of the
// species on the board shares this level and generation; a copy planted earlier keeps its own
// generation (PlantTree).
//
// Arithmetic (double precision; RHE = Upgrader::RoundHalfToEven; K = skinCount * stepInLevel):
// - Effective level of the species' own generation: L' = L for seed <= 1, else min(maxLevel, L) +
//   seed * K (generation 2 starts at 2K, not K).
// - GetBaseCost(L) = RHE((index + 1)^3.75 * (L' + 15)^(0.01 L' + 1.25) * prices multiplier);
//   GetCost(L) = its ceiling. GetCost(0) is the species' unlock price: index 0 costs 30, then 33.
// - Both Upgrade operations charge the wallet (GameController::SpendCoin) with the price they return.
// - Plant starts the next generation: level 0, seed + 1, then one free step to level 1 (OnUpgraded
//   raised); it returns that step's uncharged price.
// - Its record (TreeUpgrader+TreePersistentData: seed, then currentLevel) binds the level clamped to
//   0..maxLevel and the generation as stored.

#include <memory>
#include <string_view>

#include "board/Upgrader.h"

class TreeUpgrader : public Upgrader {
public:
    class TreePersistentData : public Upgrader::PersistentData {
    public:
        static constexpr std::string_view kTypeName = "TreeUpgrader+TreePersistentData";

        int seed = 0;

        std::string_view TypeName() const override { return kTypeName; }
        void WriteMembers(RecordJsonWriter& out) const override;
        void ReadMembers(RecordJsonReader& in) override;
    };

    // Design value: the species' rank in the catalogue, which scales prices, income and plant time.
    int index = 0;
    // The generation (live state).
    int seed = 0;
    // Set at wake-up: the avatar count, and the levels shown by each avatar.
    int skinCount = 5;
    int stepInLevel = 10;

    std::unique_ptr<AbstractPersistentData> GetPersistentData() const override;
    void BindPersistentData(const AbstractPersistentData& data) override;

    using Upgrader::GetCost;
    double GetCost(int level) const override;
    using Upgrader::Upgrade;
    double Upgrade() override;
    double Upgrade(int total) override;

    // Start of run: level 0, generation 0, the avatar count, stepInLevel = maxLevel div skinCount.
    void TreeWakeUp(int avatarCount);
    double GetBaseCost(int level) const;
    double Plant();

    // K: the effective levels one generation adds.
    double GenerationSpan() const { return static_cast<double>(skinCount) * stepInLevel; }
    // L' of the species' own generation at `level`.
    double EffectiveLevel(int level) const;
    // Price of a step at effective level L', before the ceiling, for a species of rank `index`.
    static double BaseCostAt(int index, double effectiveLevel, double pricesMultiplier);

private:
    void ChargeWallet(double price) const;
};
