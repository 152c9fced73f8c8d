/*
 * Keeps a level and turns the subclass's price per level into totals, affordable step counts and
 * level moves. The sums walk GetCost(level) upward from currentLevel and stop at LevelsLeft. Both
 * Upgrade forms work out the price, move the level and then raise OnUpgraded, so listeners see the
 * new level.
 */
#include "board/Upgrader.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/log/Log.h"
#include "framework/RecordJsonReader.h"
#include "framework/RecordJsonWriter.h"

void Upgrader::PersistentData::WriteMembers(RecordJsonWriter& out) const { out.Write("currentLevel", currentLevel); }

void Upgrader::PersistentData::ReadMembers(RecordJsonReader& in) { in.Read("currentLevel", currentLevel); }

std::unique_ptr<AbstractPersistentData> Upgrader::GetPersistentData() const {
    auto data = std::make_unique<PersistentData>();
    data->currentLevel = currentLevel;
    return data;
}

void Upgrader::BindPersistentData(const AbstractPersistentData& data) {
    // The pointer form of the cast gives null instead of throwing, so a record of another class
    // leaves the level as it was.
    const auto* record = dynamic_cast<const PersistentData*>(&data);
    if (record == nullptr) {
        engine::Log::Error("Upgrader " + id + ": ignoring a " + std::string(data.TypeName()) + " record");
        return;
    }
    BindLevel(record->currentLevel);
}

// The inner max keeps the upper bound at 0 or more, because std::clamp is undefined with reversed
// bounds. With maxLevel 10, a stored 12 becomes 10 and -3 becomes 0.
void Upgrader::BindLevel(int storedLevel) { currentLevel = std::clamp(storedLevel, 0, std::max(maxLevel, 0)); }

void Upgrader::Wakeup() { currentLevel = 1; }

int Upgrader::MaxAllowedLevel() const { return INT_MAX; }

int Upgrader::LevelsLeft() const { return currentLevel < maxLevel ? maxLevel - currentLevel : 0; }

double Upgrader::GetCost() const { return currentLevel < maxLevel ? GetCost(currentLevel) : 0.0; }

double Upgrader::GetTotalCost(int total) const {
    const int steps = std::min(total, LevelsLeft());
    double sum = 0.0;
    for (int step = 0; step < steps; ++step) sum += GetCost(currentLevel + step);
    return sum;
}

int Upgrader::GetMaxLevelsCanUpgrade(double money) const {
    const int left = LevelsLeft();
    double sum = 0.0;
    int steps = 0;
    // With step prices 10, 20 and 40 and money 35, the sums run 10, 30, 70; the third fails, so
    // the result is 2.
    while (steps < left) {
        sum += GetCost(currentLevel + steps);
        if (!(sum <= money)) break;  // also stops on a NaN price
        ++steps;
    }
    return steps;
}

bool Upgrader::CanUpgrade(double money, int totalLevels) const {
    // The level test is needed because the total at the maximum is 0, which even an empty wallet
    // would meet.
    return currentLevel < maxLevel && money >= GetTotalCost(totalLevels);
}

int Upgrader::NextLevel() const { return currentLevel == maxLevel ? -1 : currentLevel + 1; }

double Upgrader::Upgrade() {
    if (currentLevel >= maxLevel) return 0.0;
    const double price = GetCost(currentLevel);
    ++currentLevel;
    OnUpgraded(*this);
    return price;
}

double Upgrader::Upgrade(int total) {
    if (total <= 0) return 0.0;
    // Must come before the level moves, since GetTotalCost counts from currentLevel.
    const double price = GetTotalCost(total);
    currentLevel += std::min(total, LevelsLeft());
    OnUpgraded(*this);
    return price;
}

void Upgrader::Reset() {
    currentLevel = 0;
    OnUpgraded(*this);
}

double Upgrader::RoundHalfToEven(double value) {
    if (!std::isfinite(value)) return value;
    const double below = std::floor(value);
    const double fraction = value - below;
    if (fraction < 0.5) return below;
    if (fraction > 0.5) return below + 1.0;
    // Exactly half: the even neighbour wins. For -2.5 the floor is -3, which is odd, so the result
    // is -2.
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}
