#pragma once
// GameSetting: the player's small settings and counters in the preferences store, the keys other
// systems use, and the flags that live for one run.
//
// Rules:
// - Every setter writes the store at once and does not flush it (the save-all flushes).
// - Booleans are stored as the ints 1 and 0 and read as true only when the stored int is exactly 1.
// - The balance ("Key_Money") is text: written in general format with 15 significant digits in the
//   current culture ("1234.5", "1234,5" with a decimal comma, "1.5E+16" from 1e15 on), read back
//   tolerantly ('.' or ',' as the decimal point, no group separators, exponent allowed). A balance
//   that does not read (text that is no number, or a value of another type) logs "Can't get
//   coin???" with what is wrong and gives 0, every time it is read. It stays until the next save,
//   which first keeps it once under "Key_Money.bad" (logged; a value of another type as its text).
//   A non-finite balance is not written (logged), so the last good text survives.
// - The run-time flags take their start values with every new World and are never stored.
// - Without a current World the accessors give their defaults and the setters do nothing (logged).

#include <string>

namespace engine {
class Preferences;
}

class GameSetting {
public:
    // --- keys ---------------------------------------------------------------------------------
    static constexpr const char* SoundKey = "SoundEnable";
    static constexpr const char* MusicKey = "MusicEnable";
    static constexpr const char* VibrationKey = "VibrationEnable";
    static constexpr const char* ThemeModeKey = "ThemeModeKey";
    static constexpr const char* CurrentThemeKey = "CurrentThemeKey";
    static constexpr const char* TermOfServiceShowKey = "TermOfServiceShowKey";
    static constexpr const char* Key_Money = "Key_Money";
    static constexpr const char* FakeSpecialTreeKey = "FakeSpecialTree";
    static constexpr const char* Tree_Unlock_Video_Count_Key = "Tree_Unlock_Video_Count";
    static constexpr const char* Last_Tree_Unlocked_Index_Key = "Last_Tree_Unlocked_Index";
    static constexpr const char* Board_Unlock_Video_Count_Key = "Board_Unlock_Video_Count";
    static constexpr const char* Last_Board_Unlocked_Index_Key = "Last_Board_Unlocked_Index";
    static constexpr const char* Tutorial_Done_Key = "Tutorial_Done_Key";
    // Record stores, and the older save files they replace.
    static constexpr const char* Tree_Save_Path = "KEY_TreeData";
    static constexpr const char* Board_Save_Path = "KEY_BoardData";
    static constexpr const char* PowerUp_Save_Path = "KEY_PowerUpData";
    static constexpr const char* BoxTree_Save_Path = "KEY_BoxTreeData";
    static constexpr const char* OLD_Board_Save_Path = "/BoardData.json";
    static constexpr const char* OLD_Tree_Save_Path = "/TreeData.json";
    static constexpr const char* OLD_PowerUp_Save_Path = "/PowerUpData.json";

    // Seconds the tab panel takes to slide in or out.
    static constexpr float TabAnimOpenAndClose = 0.5f;

    // --- stored values ------------------------------------------------------------------------
    static double GetCoin();             // "Key_Money", default 0
    static void SetCoin(double coin);

    static int TreeUnlockVideoCount();   // default 0
    static void SetTreeUnlockVideoCount(int value);
    static int LastTreeUnlockedIndex();  // default 1
    static void SetLastTreeUnlockedIndex(int value);
    static int BoardUnlockVideoCount();  // default 0
    static void SetBoardUnlockVideoCount(int value);
    static int LastBoardUnlockedIndex(); // default 1
    static void SetLastBoardUnlockedIndex(int value);

    static bool SoundEnable();           // default true
    static void SetSoundEnable(bool value);
    static bool MusicEnable();           // default true
    static void SetMusicEnable(bool value);
    static bool VibrationsEnable();      // "VibrationEnable", default true
    static void SetVibrationsEnable(bool value);
    static bool TermOfServiceShow();     // default true
    static void SetTermOfServiceShow(bool value);
    static int ThemeModeSetting();       // default 0: 0 automatic, 1 day, 2 night
    static void SetThemeModeSetting(int value);
    static int CurrentTheme();           // default 0: 0 day, 1 night
    static void SetCurrentTheme(int value);
    static bool FakeSpecialTree();       // default true
    static void SetFakeSpecialTree(bool value);

    // --- run-time flags (never stored) ---------------------------------------------------------
    static inline double boosterProduction = 1;       // 3 while Be Like Bee is active
    static inline bool antiBugActive = false;
    static inline bool miracleRainActive = false;
    static inline bool beLikeBeeActive = false;
    static inline bool isbannerShowed = false;
    static inline bool FakeTimePlantZero = false;     // developer switch: every planting takes 1 s
    static inline double currentLevelUpBonus = 0;
    static inline bool WaittingToShowGrowPopup = false;
    static inline bool IsAllowClickButton = true;

    // Puts every run-time flag back to its start value (done for every new World).
    static void ResetRunFlags();

    // The stored form of every persisted flag of the game (settings, tutorial state): 1 or 0,
    // true only when the stored int is exactly 1.
    static bool ReadBool(const engine::Preferences& preferences, const char* key, bool defaultValue);
    static void WriteBool(engine::Preferences& preferences, const char* key, bool value);

private:
    static int GetInt(const char* key, int defaultValue);
    static void SetInt(const char* key, int value);
    static bool GetBool(const char* key, bool defaultValue);
    static void SetBool(const char* key, bool value);
};
