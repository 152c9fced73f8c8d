#pragma once
// LevelData: the level asset ("LevelData": levelMax) and, once loaded, the run-time state of the
// player's level. One instance per World, made on first use.
//
// Rules:
// - Loading: with "currentLevelIndexKey" stored, the level resumes at that index clamped to
//   1..levelMax, with the oxygen stored as text under "currentLevelOxigenKey" (read tolerantly:
//   missing text is 0; text that does not read logs "Can't get data ???" and gives 0). Without it
//   the game begins at level 1 with no oxygen.
// - AddOxigen adds to the bar while it is below its maximum, capped there; at the maximum, and for
//   amounts that are not finite, nothing happens.
// - NextLevel at levelMax does nothing and returns none. Otherwise, in this order: the level-up bonus
//   popup is requested, the index rises with an empty bar, "On_Level_Changed" (int) is raised, the
//   analytics event "UNLOCK_LEVEL_{0}" is named (the new index, four digits at least), the new index
//   and an oxygen of "0" are written to the store (not flushed), and the tree catalogue and the board
//   recompute their video-unlock offers. It returns the new level.
// - UpgradeToLevel(n) (developer jump) moves to min(n, levelMax) + the current index with an empty
//   bar, unless that reaches levelMax or n is below 1; it requests the popup, raises
//   "On_Level_Changed" and recomputes both offers, and saves and names nothing.
// - Save writes the oxygen as text (general format, 15 digits, current culture) and the index, then
//   flushes the preferences store.

#include <memory>
#include <string>

#include "board/Level.h"
#include "board/ModelHook.h"

class LevelData {
public:
    static constexpr const char* CurrentLevelIndexKey = "currentLevelIndexKey";
    static constexpr const char* CurrentLevelOxigenKey = "currentLevelOxigenKey";
    static constexpr const char* Path = "LevelData";
    static constexpr int kDefaultLevelMax = 3000;

    // What a level-up asks of the HUD: open "Popups/LevelUpBonusPopup" (dimmed) and, once it is open,
    // hand it the current level's MaxOxigen as its earning. Registered by the HUD (ModelHook: keep the
    // returned HookRegistration); empty = no HUD, no popup.
    struct Collaborators {
        ModelHook<void()> OpenLevelUpBonusPopup{"LevelData.OpenLevelUpBonusPopup"};

        void Clear() { OpenLevelUpBonusPopup.Clear(); }
    };
    static Collaborators collaborators;  // defined with the model

    // Loads the asset and the stored level on first use.
    static LevelData& Instance();

    int levelMax = kDefaultLevelMax;
    int currentLevelIndex = 1;
    Level currentLevel{1};

    void Begin(int levelIndex);
    void WakeUp();
    static int GetCurrentLevelIndex();
    static double GetCurrentOxigen();
    static double GetDoubleData(const std::string& key);
    static void SetDoubleData(const std::string& key, double number);

    int LevelMax() const { return levelMax; }
    Level& CurrentLevel() { return currentLevel; }
    const Level& CurrentLevel() const { return currentLevel; }
    bool CanUpgrade() const { return currentLevel.CanUpgrade(); }
    void AddOxigen(double addenOxigen);
    const Level* NextLevel();
    const Level* UpgradeToLevel(int level);
    void Save() const;

private:
    static std::unique_ptr<LevelData> Load();
    void AfterLevelChanged() const;
};
