#pragma once
// LevelManager: the facade through which the game reads and moves the player's level (LevelData).
// Made on first use; the first user is the tree catalogue's load at the start of the game scene.
// Everything the trees produce goes to AddOxigen as well as to the wallet.

#include "board/Level.h"
#include "board/LevelData.h"

class LevelManager {
public:
    static LevelManager& Instance();

    LevelData& levelData;

    explicit LevelManager(LevelData& data) : levelData(data) {}

    LevelData& GetLevelData() { return levelData; }
    Level& CurrentLevel() { return levelData.CurrentLevel(); }
    float PercentOxigen() const { return levelData.CurrentLevel().PercentOxigen(); }
    void AddOxigen(double addenOxigen) { levelData.AddOxigen(addenOxigen); }
    // The new level, or none at levelMax.
    const Level* NextLevel() { return levelData.NextLevel(); }
    const Level* UpgradeToLevel(int level) { return levelData.UpgradeToLevel(level); }
    // Third step of the save-all; flushes the preferences store.
    void Save() const { levelData.Save(); }
};
