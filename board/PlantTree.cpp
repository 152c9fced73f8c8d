/*
 * Works out what one planted copy earns and which level it has by comparing its seed with its
 * species' generation, and saves the seed and bug flag. The species is not in the record, so
 * binding leaves the tree pointer as it was.
 */
#include "board/PlantTree.h"

#include <algorithm>

#include "board/Tree.h"
#include "engine/log/Log.h"
#include "framework/GameConfigManager.h"
#include "framework/GameSetting.h"
#include "framework/RecordJsonReader.h"
#include "framework/RecordJsonWriter.h"

void PlantTree::PersistentData::WriteMembers(RecordJsonWriter& out) const {
    out.Write("seed", seed);
    out.Write("bug", bug);
}

void PlantTree::PersistentData::ReadMembers(RecordJsonReader& in) {
    in.Read("seed", seed);
    in.Read("bug", bug);
}

bool PlantTree::Planting() const {
    if (tree == nullptr) return false;
    // With the species at generation 2 the waiting copy has seed 3; the floor at 0 makes a
    // generation of -1 or lower wait for seed 0.
    return seed == std::max(tree->Seed() + 1, 0) && tree->Plantting();
}

int PlantTree::CurrentLevel() const {
    if (tree == nullptr) return 0;
    return seed < tree->Seed() ? tree->MaxLevel() : tree->CurrentLevel();
}

double PlantTree::BugFactor(int cutPercent) {
    // Worked out in float before widening; in double, a cut of 40 would give a slightly different
    // 0.6 and so different incomes.
    const float factor = 1.0f + static_cast<float>(cutPercent) / -100.0f;
    return static_cast<double>(factor);
}

double PlantTree::GetOxigen() const {
    if (tree == nullptr) return 0.0;
    const double base = tree->GetCurrentEffectiveDps(tree->CurrentLevel(), seed);
    if (GameSetting::antiBugActive || !bug) return base;
    return base * BugFactor(GameConfigManager::Config().incomeDescrease);
}

std::unique_ptr<AbstractPersistentData> PlantTree::GetPersistentData() const {
    auto data = std::make_unique<PersistentData>();
    data->seed = seed;
    data->bug = bug;
    return data;
}

void PlantTree::BindPersistentData(const AbstractPersistentData& data) {
    const auto* record = dynamic_cast<const PersistentData*>(&data);
    if (record == nullptr) {
        engine::Log::Error("PlantTree: ignoring a " + std::string(data.TypeName()) + " record");
        return;
    }
    seed = record->seed;
    bug = record->bug;
}
