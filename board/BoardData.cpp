/*
 * Combines the board's tuning with the row count kept in the preferences store. Load reads the
 * tuning first, because its limits decide which stored counts are acceptable, and then either
 * restores the count or hands over to Begin. From then on UnlockedNewItem raises the count in
 * memory and writes it out at once. Without a World nothing is stored, but the counts in memory
 * still work.
 */
#include "board/BoardData.h"

#include <algorithm>
#include <string>

#include "engine/assets/JsonAssets.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "framework/TuningReader.h"

namespace {

// Returns null when no World is current, so each caller has to test the result. Load then takes
// the first-run path.
engine::Preferences* Prefs() {
    if (!engine::World::HasCurrent()) {
        engine::Log::Error("BoardData: no World, so no preferences store");
        return nullptr;
    }
    return &engine::World::Current().preferences();
}

BoardData ReadAsset() {
    BoardData data;
    const nlohmann::json asset = engine::JsonAssets::Load(BoardData::kPath);
    if (!asset.is_object()) {
        engine::Log::Error("BoardData: the asset \"BoardData\" is missing; the defaults apply");
        return data;
    }
    TuningReader reader(std::string(BoardData::kPath), asset);
    reader.Read("boardMax", data.boardMax);
    reader.Read("initialBoardCount", data.initialBoardCount);
    reader.WarnAboutUnknownKeys();
    // Begin copies initialBoardCount without a check of its own, so the limit has to be applied
    // here.
    if (data.initialBoardCount > data.boardMax) {
        engine::Log::Error("BoardData: initialBoardCount " + std::to_string(data.initialBoardCount) +
                           " is above boardMax; using " + std::to_string(data.boardMax));
        data.initialBoardCount = data.boardMax;
    }
    return data;
}

int WithinBoardMax(int count, int boardMax) {
    if (count <= boardMax) return count;
    engine::Log::Error("BoardData: row count " + std::to_string(count) + " is above boardMax; using " +
                       std::to_string(boardMax));
    return boardMax;
}

}  // namespace

BoardData BoardData::Load() {
    BoardData data = ReadAsset();
    engine::Preferences* prefs = Prefs();
    if (prefs != nullptr && prefs->HasKey(Board_Init_Key)) {
        const int stored = prefs->GetInt(Current_Board_Count_Key, 0);
        // A missing count reads as 0 and is raised like any other low value. Raising comes before
        // capping: with the default limits 5 and 3000, a stored 2 becomes 5 and a stored 9000
        // becomes 3000. The corrected number stays in memory only, as this path does not save.
        data.currentBoardCount = std::max(stored, data.initialBoardCount);
        if (stored < data.initialBoardCount) {
            engine::Log::Error("BoardData: stored row count " + std::to_string(stored) + " is below " +
                               std::to_string(data.initialBoardCount) + "; using " +
                               std::to_string(data.currentBoardCount));
        }
        data.currentBoardCount = WithinBoardMax(data.currentBoardCount, data.boardMax);
        return data;
    }
    data.Begin();
    return data;
}

void BoardData::Begin() {
    Board_First_Init = true;
    currentBoardCount = initialBoardCount;
    Save();
    if (engine::Preferences* prefs = Prefs()) prefs->SetInt(Board_Init_Key, 1);
}

void BoardData::Save() const {
    if (engine::Preferences* prefs = Prefs()) {
        prefs->SetInt(Current_Board_Count_Key, currentBoardCount);
        prefs->Save();
    }
}

bool BoardData::UnlockedNewItem() {
    // Tested before the increment, so with a limit of 3000 the count can go from 2999 to 3000 but
    // no further.
    if (currentBoardCount >= boardMax) {
        engine::Log::Error("BoardData: the board has its " + std::to_string(boardMax) + " rows; no row is added");
        return false;
    }
    ++currentBoardCount;
    Save();
    return true;
}
