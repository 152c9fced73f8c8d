/*
 * Checks the typed accessors over the stored preferences: flags, counters and the coin balance,
 * which is kept as text. The accessors are static and work on the preferences of the current test
 * world, so the tests set a raw value through `prefs` and read it through GameSetting, or the
 * other way round. How the balance is written depends on the current culture, which is shared
 * state that the fixture restores. A balance that can't be read counts as 0, and the next save
 * sets its text aside before replacing it.
 */
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/text/Culture.h"
#include "framework/GameSetting.h"
#include "tests/support/TestWorld.h"

namespace {

struct GameSettingTest : testing::Test {
    testing_support::TestWorld test;
    engine::Preferences& prefs = test.prefs();
    // Captured before the test body can switch cultures. TearDown puts it back so that later tests
    // do not write numbers with a decimal comma.
    engine::Culture saved = engine::Culture::Current();
    void TearDown() override { engine::Culture::SetCurrent(saved); }
};

TEST_F(GameSettingTest, BooleansAreTrueOnlyWhenTheStoredIntIsOne) {
    struct Flag {
        const char* key;
        bool (*read)();
    };
    const std::vector<Flag> flags = {{"SoundEnable", &GameSetting::SoundEnable},
                                     {"MusicEnable", &GameSetting::MusicEnable},
                                     {"VibrationEnable", &GameSetting::VibrationsEnable},
                                     {"TermOfServiceShowKey", &GameSetting::TermOfServiceShow},
                                     {"FakeSpecialTree", &GameSetting::FakeSpecialTree}};
    for (const Flag& flag : flags) {
        // The key is deleted first to see the default, then set to each value. The comparison is
        // with 1 exactly, so 2 and -1 read as false.
        prefs.DeleteKey(flag.key);
        EXPECT_TRUE(flag.read()) << flag.key << " defaults to true";
        for (const auto& [stored, expected] : std::vector<std::pair<int, bool>>{{1, true}, {0, false}, {2, false}, {-1, false}}) {
            prefs.SetInt(flag.key, stored);
            EXPECT_EQ(flag.read(), expected) << flag.key << " stored as " << stored;
        }
    }
    GameSetting::SetSoundEnable(false);
    // The fallback of 7 tells a stored 0 from a missing key.
    EXPECT_EQ(prefs.GetInt("SoundEnable", 7), 0);
    GameSetting::SetSoundEnable(true);
    EXPECT_EQ(prefs.GetInt("SoundEnable", 7), 1);
}

// The setters change the value in the preferences at once but leave flushing to the caller, so
// after the crash both reads are back at their defaults.
TEST_F(GameSettingTest, IntDefaultsAndSettersWriteWithoutAFlush) {
    EXPECT_EQ(GameSetting::LastTreeUnlockedIndex(), 1);
    EXPECT_EQ(GameSetting::LastBoardUnlockedIndex(), 1);
    EXPECT_EQ(GameSetting::TreeUnlockVideoCount(), 0);
    EXPECT_EQ(GameSetting::ThemeModeSetting(), 0);
    EXPECT_EQ(GameSetting::CurrentTheme(), 0);

    GameSetting::SetThemeModeSetting(2);
    GameSetting::SetBoardUnlockVideoCount(3);
    EXPECT_EQ(prefs.GetInt("ThemeModeKey"), 2);
    EXPECT_EQ(prefs.GetInt("Board_Unlock_Video_Count"), 3);
    prefs.SimulateCrash();  // nothing was flushed
    EXPECT_EQ(GameSetting::ThemeModeSetting(), 0);
    EXPECT_EQ(GameSetting::BoardUnlockVideoCount(), 0);
}

TEST_F(GameSettingTest, TheBalanceIsWrittenInFifteenDigitsAndReadTolerantly) {
    struct Written {
        double coin;
        bool decimalComma;
        std::string text;
    };
    // Fifteen significant digits are kept: 8359.253812205274 has sixteen and loses its final 4.
    // 1.5e16 needs seventeen digits before the point, so it is written with an exponent. The
    // decimal mark follows the culture in force at the time of the write.
    const std::vector<Written> writes = {
        {1234.5, false, "1234.5"},
        {1234.5, true, "1234,5"},
        {1.5e16, false, "1.5E+16"},
        {8359.253812205274, false, "8359.25381220527"},  // digits past the fifteenth are lost
        {0, false, "0"},
    };
    for (const Written& w : writes) {
        engine::Culture::SetCurrent(w.decimalComma ? engine::Culture::DecimalComma() : engine::Culture::Invariant());
        GameSetting::SetCoin(w.coin);
        EXPECT_EQ(prefs.GetString("Key_Money"), w.text);
    }

    struct Read {
        std::string text;
        bool decimalComma;
        double coin;
    };
    // A single comma or point is taken as the decimal mark whatever the culture, so a balance
    // survives a change of locale in both directions.
    const std::vector<Read> reads = {
        {"1234,5", true, 1234.5},   // stored under a decimal-comma culture, read under it
        {"1234.5", true, 1234.5},   // a locale change does not turn 1234.5 into 12345
        {"1234,5", false, 1234.5},
        {"1.5E+16", false, 1.5e16},
    };
    for (const Read& r : reads) {
        engine::Culture::SetCurrent(r.decimalComma ? engine::Culture::DecimalComma() : engine::Culture::Invariant());
        prefs.SetString("Key_Money", r.text);
        EXPECT_DOUBLE_EQ(GameSetting::GetCoin(), r.coin) << r.text;
    }
    prefs.DeleteKey("Key_Money");
    EXPECT_EQ(GameSetting::GetCoin(), 0) << "absent reads as \"0\"";
}

// Text that has both marks, such as "1,234.5", is refused rather than guessed at. Reading never
// repairs the stored text; it only logs and returns 0.
TEST_F(GameSettingTest, UnreadableOrNonFiniteBalancesFallBackWithALogLine) {
    engine::LogCapture log;
    for (const char* text : {"garbage", "1,234.5", "NaN", ""}) {
        prefs.SetString("Key_Money", text);
        // Cleared in each round so that every text has to produce its own log line.
        log.Clear();
        EXPECT_EQ(GameSetting::GetCoin(), 0) << text;
        EXPECT_TRUE(log.Contains("Can't get coin???")) << text;
        EXPECT_EQ(prefs.GetString("Key_Money"), text) << "the bad text stays until the next save";
    }
    prefs.SetString("Key_Money", "42");
    GameSetting::SetCoin(std::numeric_limits<double>::infinity());
    EXPECT_EQ(prefs.GetString("Key_Money"), "42") << "a non-finite balance never replaces the last good text";
}

TEST_F(GameSettingTest, AnUnreadableBalanceIsKeptAsideOnceBeforeTheNextSaveOverwritesIt) {
    struct Case {
        const char* name;
        // Takes the store step as a function because the cases differ in the stored type. A number
        // stored as an int or float is not accepted as a balance, although its text would parse.
        void (*store)(engine::Preferences& prefs);
        const char* keptText;
    };
    const Case cases[] = {
        {"text that is no number", [](engine::Preferences& p) { p.SetString("Key_Money", "12 coins"); }, "12 coins"},
        {"an integer", [](engine::Preferences& p) { p.SetInt("Key_Money", 500); }, "500"},
        {"a float", [](engine::Preferences& p) { p.SetFloat("Key_Money", 2.5f); }, "2.5"},
    };
    for (const Case& c : cases) {
        // Drops the copy left by the previous case, so the text found later must come from this
        // one.
        prefs.DeleteKey("Key_Money.bad");
        c.store(prefs);
        engine::LogCapture log;
        EXPECT_EQ(GameSetting::GetCoin(), 0) << c.name;
        EXPECT_TRUE(log.Contains("Can't get coin???")) << c.name;
        EXPECT_TRUE(log.Contains("Key_Money does not read")) << c.name;

        // The save finds "12 coins", for example, copies it to Key_Money.bad, logs that, and only
        // then writes "10". The second save finds a readable balance, so the kept text is neither
        // replaced nor logged again.
        GameSetting::SetCoin(10);
        EXPECT_EQ(prefs.GetString("Key_Money.bad"), c.keptText) << c.name;
        EXPECT_TRUE(log.Contains("kept under Key_Money.bad")) << c.name;
        EXPECT_EQ(prefs.GetString("Key_Money"), "10") << c.name;
        log.Clear();
        GameSetting::SetCoin(20);  // the balance reads now: nothing more is set aside
        EXPECT_EQ(prefs.GetString("Key_Money.bad"), c.keptText) << c.name;
        EXPECT_TRUE(log.Lines().empty()) << c.name;
    }
}

// The flags are static and would otherwise carry over from one test to the next. Constructing a
// world resets them, here even while the fixture's own world still exists.
TEST_F(GameSettingTest, RunFlagsStartAfreshWithEveryWorld) {
    GameSetting::boosterProduction = 3;
    GameSetting::antiBugActive = true;
    GameSetting::IsAllowClickButton = false;
    GameSetting::currentLevelUpBonus = 99;
    testing_support::TestWorld next;
    EXPECT_EQ(GameSetting::boosterProduction, 1);
    EXPECT_FALSE(GameSetting::antiBugActive);
    EXPECT_TRUE(GameSetting::IsAllowClickButton);
    EXPECT_EQ(GameSetting::currentLevelUpBonus, 0);
}

}  // namespace
