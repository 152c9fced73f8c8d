/*
 * Keeps the level and generation of one species, prices its steps and turns both into a save
 * record. A price runs from GetCost through GetBaseCost and EffectiveLevel into BaseCostAt, while
 * both Upgrade overloads let the base class step and then spend what it returns. TreeWakeUp zeroes
 * the state, so a saved record has to be bound after it.
 */
#include "board/TreeUpgrader.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "framework/GameConfigManager.h"
#include "framework/GameController.h"
#include "framework/RecordJsonReader.h"
#include "framework/RecordJsonWriter.h"

void TreeUpgrader::TreePersistentData::WriteMembers(RecordJsonWriter& out) const {
    out.Write("seed", seed);
    Upgrader::PersistentData::WriteMembers(out);
}

void TreeUpgrader::TreePersistentData::ReadMembers(RecordJsonReader& in) {
    in.Read("seed", seed);
    Upgrader::PersistentData::ReadMembers(in);
}

std::unique_ptr<AbstractPersistentData> TreeUpgrader::GetPersistentData() const {
    auto data = std::make_unique<TreePersistentData>();
    data->seed = seed;
    data->currentLevel = currentLevel;
    return data;
}

void TreeUpgrader::BindPersistentData(const AbstractPersistentData& data) {
    const auto* record = dynamic_cast<const TreePersistentData*>(&data);
    // A record of another type leaves level and generation as they were.
    if (record == nullptr) {
        engine::Log::Error("TreeUpgrader " + id + ": ignoring a " + std::string(data.TypeName()) + " record");
        return;
    }
    BindLevel(record->currentLevel);
    seed = record->seed;
}

void TreeUpgrader::TreeWakeUp(int avatarCount) {
    currentLevel = 0;
    seed = 0;
    skinCount = avatarCount;
    // Integer division drops the remainder: maxLevel 52 with 5 avatars gives 10. The test avoids
    // dividing by zero.
    stepInLevel = avatarCount == 0 ? 0 : maxLevel / avatarCount;
}

double TreeUpgrader::EffectiveLevel(int level) const {
    if (seed <= 1) return level;
    // With maxLevel 50 and a span of 50, level 3 of generation 2 gives 3 + 100 = 103.
    return std::min(maxLevel, level) + seed * GenerationSpan();
}

double TreeUpgrader::BaseCostAt(int index, double effectiveLevel, double pricesMultiplier) {
    const double rank = std::pow(index + 1.0, 3.75);
    // For index 0, level 0 and multiplier 1, rank is 1 and 15^1.25 is about 29.52, which rounds to
    // 30.
    const double curve = std::pow(effectiveLevel + 15.0, 0.01 * effectiveLevel + 1.25);
    return RoundHalfToEven(rank * curve * pricesMultiplier);
}

double TreeUpgrader::GetBaseCost(int level) const {
    return BaseCostAt(index, EffectiveLevel(level), GameConfigManager::Config().GameBalancingUpgradesPricesMultiplayer);
}

double TreeUpgrader::GetCost(int level) const { return std::ceil(GetBaseCost(level)); }

double TreeUpgrader::Upgrade() {
    const double price = Upgrader::Upgrade();
    ChargeWallet(price);
    return price;
}

double TreeUpgrader::Upgrade(int total) {
    const double price = Upgrader::Upgrade(total);
    ChargeWallet(price);
    return price;
}

double TreeUpgrader::Plant() {
    if (currentLevel > maxLevel) return 0.0;
    currentLevel = 0;
    ++seed;
    // The qualified call bypasses the override above, so this step does not reach ChargeWallet.
    return Upgrader::Upgrade();
}

void TreeUpgrader::ChargeWallet(double price) const {
    if (GameController* wallet = GameController::instance.Get()) {
        wallet->SpendCoin(price);
    } else {
        engine::Log::Error("TreeUpgrader " + id + ": no wallet to charge");
    }
}
