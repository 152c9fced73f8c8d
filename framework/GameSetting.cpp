/*
 * Reads and writes the player's settings, counters and coin balance in the preferences store of
 * the current World. The typed accessors at the end go through GetInt, SetInt, GetBool and
 * SetBool, which fetch the store through Prefs() on each call. The balance takes a path of its
 * own: it is kept as text, and both GetCoin and SetCoin first ask FindUnreadableBalance whether
 * the stored value can be read. The run flags live in static memory and are only reset here.
 */
#include "framework/GameSetting.h"

#include <cmath>
#include <optional>
#include <string>

#include "engine/core/StaticState.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/text/Culture.h"
#include "engine/text/NumberText.h"

namespace {

engine::StaticState::Registration resetFlags([] { GameSetting::ResetRunFlags(); });

// Looked up on each call and not cached, because the store belongs to the World and a kept pointer
// could outlive it. Null means no World, and callers then use their default or skip the write.
engine::Preferences* Prefs() {
    if (engine::World::HasCurrent()) return &engine::World::Current().preferences();
    engine::Log::Error("GameSetting: no running world, the preferences store is out of reach");
    return nullptr;
}

}  // namespace

void GameSetting::ResetRunFlags() {
    // These values repeat the initialisers in the header. A flag added there needs a line here
    // too, or it carries its value over into the next World.
    boosterProduction = 1;
    antiBugActive = false;
    miracleRainActive = false;
    beLikeBeeActive = false;
    isbannerShowed = false;
    FakeTimePlantZero = false;
    currentLevelUpBonus = 0;
    WaittingToShowGrowPopup = false;
    IsAllowClickButton = true;
}

namespace {

// What "Key_Money" holds, when it is not a readable balance: its text, or the value of another
// type written out, with a word on what is wrong. None when it reads (or is absent).
struct UnreadableBalance {
    std::string text;
    std::string what;
};

std::optional<UnreadableBalance> FindUnreadableBalance(const engine::Preferences& prefs) {
    const char* key = GameSetting::Key_Money;
    // An absent key is a normal first run and not a damaged balance, so GetCoin gives 0 without an
    // error line.
    if (!prefs.HasKey(key)) return std::nullopt;
    // A key of another type reads as the default, whichever default is asked for.
    if (const std::string* text = prefs.PeekString(key)) {
        if (engine::NumberText::ParseDoubleTolerant(*text)) return std::nullopt;
        return UnreadableBalance{*text, "the text \"" + *text + "\" is not a number"};
    }
    // Two probes are needed because a stored integer may equal one of the defaults. A stored 1
    // matches the first probe but gives 1 and not 2 in the second, so it counts as an integer. A
    // float returns 1 and then 2, matches both, and falls through.
    const bool isInt = prefs.GetInt(key, 1) != 1 || prefs.GetInt(key, 2) != 2;
    if (isInt) return UnreadableBalance{std::to_string(prefs.GetInt(key)), "it is stored as an integer, not as text"};
    return UnreadableBalance{engine::NumberText::FormatGeneral15(prefs.GetFloat(key), engine::Culture::Invariant()),
                             "it is stored as a float, not as text"};
}

}  // namespace

double GameSetting::GetCoin() {
    engine::Preferences* prefs = Prefs();
    if (prefs == nullptr) return 0;
    // Checked before the read, since GetString would turn a value of another type into the default
    // "0" without a word.
    if (const std::optional<UnreadableBalance> bad = FindUnreadableBalance(*prefs)) {
        engine::Log::Error("Can't get coin???");
        engine::Log::Error(std::string("GameSetting: ") + Key_Money + " does not read (" + bad->what + "); the balance is 0");
        return 0;
    }
    // Only an absent key or text that parses gets this far.
    return engine::NumberText::ParseDoubleTolerant(prefs->GetString(Key_Money, "0")).value_or(0);
}

void GameSetting::SetCoin(double coin) {
    // Comes before anything touches the store, so a refused balance changes neither the main key
    // nor the aside key.
    if (!std::isfinite(coin)) {
        engine::Log::Error("GameSetting: a balance of " + engine::NumberText::FormatGeneral15(coin) +
                           " is not saved; the stored balance is kept");
        return;
    }
    engine::Preferences* prefs = Prefs();
    if (prefs == nullptr) return;
    // Has to run before the write below destroys the old value. With "abc" stored, a save of 20
    // puts "abc" under Key_Money.bad and then "20" under Key_Money; the next save finds a readable
    // balance and leaves the copy alone.
    if (const std::optional<UnreadableBalance> bad = FindUnreadableBalance(*prefs)) {
        const std::string asideKey = std::string(Key_Money) + ".bad";
        prefs->SetString(asideKey, bad->text);
        engine::Log::Error(std::string("GameSetting: the unreadable ") + Key_Money + " is kept under " + asideKey);
    }
    // Written every few seconds: the text is formatted into one buffer kept for the run.
    static std::string balanceText;
    // Fifteen digits drop the binary rounding tail: the sum of 0.1 and 0.2 is written as 0.3.
    engine::NumberText::FormatGeneral15Into(coin, balanceText);
    prefs->SetString(Key_Money, balanceText);
}

// The default serves two cases: no World, and a key the store does not hold.
int GameSetting::GetInt(const char* key, int defaultValue) {
    engine::Preferences* prefs = Prefs();
    return prefs == nullptr ? defaultValue : prefs->GetInt(key, defaultValue);
}

void GameSetting::SetInt(const char* key, int value) {
    if (engine::Preferences* prefs = Prefs()) prefs->SetInt(key, value);
}

// The default passes through the same 1 or 0 form as a stored value. A stored 2 reads as false
// even when the default is true. The store is a parameter, so a caller that already has one needs
// no current World.
bool GameSetting::ReadBool(const engine::Preferences& preferences, const char* key, bool defaultValue) {
    return preferences.GetInt(key, defaultValue ? 1 : 0) == 1;
}

void GameSetting::WriteBool(engine::Preferences& preferences, const char* key, bool value) {
    preferences.SetInt(key, value ? 1 : 0);
}

bool GameSetting::GetBool(const char* key, bool defaultValue) {
    const engine::Preferences* prefs = Prefs();
    return prefs == nullptr ? defaultValue : ReadBool(*prefs, key, defaultValue);
}

void GameSetting::SetBool(const char* key, bool value) {
    if (engine::Preferences* prefs = Prefs()) WriteBool(*prefs, key, value);
}

// GameController copies this and the next three values into its fields in Awake. A direct write
// through the setters here is not seen by a wallet that is already awake.
int GameSetting::TreeUnlockVideoCount() { return GetInt(Tree_Unlock_Video_Count_Key, 0); }
void GameSetting::SetTreeUnlockVideoCount(int value) { SetInt(Tree_Unlock_Video_Count_Key, value); }
int GameSetting::LastTreeUnlockedIndex() { return GetInt(Last_Tree_Unlocked_Index_Key, 1); }
void GameSetting::SetLastTreeUnlockedIndex(int value) { SetInt(Last_Tree_Unlocked_Index_Key, value); }
int GameSetting::BoardUnlockVideoCount() { return GetInt(Board_Unlock_Video_Count_Key, 0); }
void GameSetting::SetBoardUnlockVideoCount(int value) { SetInt(Board_Unlock_Video_Count_Key, value); }
int GameSetting::LastBoardUnlockedIndex() { return GetInt(Last_Board_Unlocked_Index_Key, 1); }
void GameSetting::SetLastBoardUnlockedIndex(int value) { SetInt(Last_Board_Unlocked_Index_Key, value); }

bool GameSetting::SoundEnable() { return GetBool(SoundKey, true); }
void GameSetting::SetSoundEnable(bool value) { SetBool(SoundKey, value); }
bool GameSetting::MusicEnable() { return GetBool(MusicKey, true); }
void GameSetting::SetMusicEnable(bool value) { SetBool(MusicKey, value); }
bool GameSetting::VibrationsEnable() { return GetBool(VibrationKey, true); }
void GameSetting::SetVibrationsEnable(bool value) { SetBool(VibrationKey, value); }
// Stays true on a fresh store until SetTermOfServiceShow(false) is called.
bool GameSetting::TermOfServiceShow() { return GetBool(TermOfServiceShowKey, true); }
void GameSetting::SetTermOfServiceShow(bool value) { SetBool(TermOfServiceShowKey, value); }
int GameSetting::ThemeModeSetting() { return GetInt(ThemeModeKey, 0); }
// The number is stored without a range check, so readers must expect values outside the known
// modes.
void GameSetting::SetThemeModeSetting(int value) { SetInt(ThemeModeKey, value); }
int GameSetting::CurrentTheme() { return GetInt(CurrentThemeKey, 0); }
void GameSetting::SetCurrentTheme(int value) { SetInt(CurrentThemeKey, value); }
bool GameSetting::FakeSpecialTree() { return GetBool(FakeSpecialTreeKey, true); }
void GameSetting::SetFakeSpecialTree(bool value) { SetBool(FakeSpecialTreeKey, value); }
