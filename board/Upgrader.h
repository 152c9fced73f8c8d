#pragma once
// Upgrader: a levelled purchase. It holds a current level between 0 and `maxLevel`, prices every step
// from one level to the next (GetCost(level), supplied by each subclass), totals those prices, counts
// the steps a sum of coins can buy and performs steps. Tree species (TreeUpgrader) and the power-ups
// derive from it.
//
// Rules:
// - 0 <= currentLevel <= maxLevel after every operation of this class (the CurrentLevel setter alone
//   stores what it is given).
// - GetCost(level) is the price of the step from level to level + 1. GetCost() is the next step's
//   price, or 0 at the maximum.
// - GetTotalCost(total) adds the prices of min(total, levels left) steps from the current level, in
//   ascending order; 0 for total <= 0 or at the maximum. GetMaxLevelsCanUpgrade(money) counts the
//   steps whose running sum stays at or below money, stopping at the first step that would exceed it.
// - CanUpgrade(money, n): below the maximum and money >= GetTotalCost(n); a request for more steps
//   than remain is compared with the price of the remaining ones.
// - Upgrade() takes one step and raises OnUpgraded; at the maximum it returns 0 and raises nothing.
//   Upgrade(n) for n >= 1 takes min(n, levels left) steps and raises OnUpgraded even when no level
//   was left; n <= 0 takes no step, returns 0 and raises nothing. Both return the price of the steps,
//   taken before the level moved. The upgrader never touches the wallet: the owner charges the price.
// - Callers test CanUpgrade(coins, 1) before Upgrade(), or take n = min(GetMaxLevelsCanUpgrade(coins),
//   limit) >= 1 before Upgrade(n), so the price tested, shown and charged is the same sum.
// - Its record (Upgrader+PersistentData: currentLevel) lives inside the owner's record. Binding clamps
//   the stored level to 0..maxLevel and raises nothing; a record of another class is logged and
//   ignored.
// - Prices may overflow to +infinity for absurd levels; sums and comparisons then refuse the step.

#include <memory>
#include <string>
#include <string_view>

#include "framework/AbstractPersistentData.h"
#include "framework/Callback.h"
#include "framework/IDataPersistent.h"

class Upgrader : public IDataPersistent {
public:
    class PersistentData : public AbstractPersistentData {
    public:
        static constexpr std::string_view kTypeName = "Upgrader+PersistentData";

        int currentLevel = 0;

        std::string_view TypeName() const override { return kTypeName; }
        void WriteMembers(RecordJsonWriter& out) const override;
        void ReadMembers(RecordJsonReader& in) override;
    };

    static constexpr int kDefaultMaxLevel = 3000;

    // Design values (from the asset that embeds the upgrader).
    std::string id;
    int maxLevel = kDefaultMaxLevel;
    // Raised after a level change by both Upgrade operations and Reset, with this upgrader.
    Callback<Upgrader&> OnUpgraded;

    ~Upgrader() override = default;

    std::string Key() const override { return id; }
    std::unique_ptr<AbstractPersistentData> GetPersistentData() const override;
    void BindPersistentData(const AbstractPersistentData& data) override;

    // Start-of-run level for power-ups: 1, no event.
    virtual void Wakeup();
    virtual double GetCost(int level) const = 0;
    virtual int MaxAllowedLevel() const;
    virtual double GetTotalCost(int total) const;
    virtual int GetMaxLevelsCanUpgrade(double money) const;
    virtual double Upgrade();
    virtual double Upgrade(int total);
    // Level 0, then OnUpgraded.
    virtual void Reset();

    double GetCost() const;
    bool CanUpgrade(double money, int totalLevels) const;
    int CurrentLevel() const { return currentLevel; }
    void SetCurrentLevel(int level) { currentLevel = level; }
    // -1 at the maximum, else the level after the next step.
    int NextLevel() const;
    bool MaxUpgraded() const { return currentLevel == maxLevel; }
    // Steps left before the maximum (0 when at or above it).
    int LevelsLeft() const;

    // Rounds to the nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4); non-finite
    // values pass through. Every price and income of the game is rounded this way.
    static double RoundHalfToEven(double value);

protected:
    Upgrader() = default;
    Upgrader(const Upgrader&) = default;
    Upgrader& operator=(const Upgrader&) = default;

    // Applies a bound level: clamped to 0..maxLevel.
    void BindLevel(int storedLevel);

    int currentLevel = 0;
};
