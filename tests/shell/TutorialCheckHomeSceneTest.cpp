// The home scene's restart of an unfinished first game.

#include "shell/TutorialCheckHomeScene.h"

#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "framework/GameSetting.h"
#include "framework/SoundManager.h"
#include "tests/support/TestWorld.h"

namespace {

// Each row seeds a store, lets the check run for one frame in its own world, and then reads what
// survived. The money and tree keys stand for saved progress as a whole: both go or both stay.
TEST(TutorialCheckHomeScene, AnUnfinishedGameIsErasedButForADeclinedTermsAnswer) {
    struct Case {
        const char* name;
        int done;   // stored "Tutorial_Done_Key", -1 = absent
        int terms;  // stored "TermOfServiceShowKey", -1 = absent
        bool erased;
        int termsAfter;  // -1 = absent
    };
    // A stored 0 for the terms outlives the erase, while a stored 1 goes with the rest and reads
    // as absent (-1). A done value of 0 counts as unfinished just like a missing key.
    const Case cases[] = {
        {"fresh install", -1, -1, true, -1},
        {"terms declined", 0, 0, true, 0},
        {"terms accepted", 0, 1, true, -1},
        {"finished", 1, 0, false, 0},
    };
    for (const Case& c : cases) {
        testing_support::TestWorld test;
        engine::Preferences& prefs = test.prefs();
        if (c.done >= 0) prefs.SetInt(GameSetting::Tutorial_Done_Key, c.done);
        if (c.terms >= 0) prefs.SetInt(GameSetting::TermOfServiceShowKey, c.terms);
        prefs.SetString(GameSetting::Key_Money, "1234");
        prefs.SetString(GameSetting::Tree_Save_Path, "{}");
        // Saved first, so that the crash below cannot be what loses these keys.
        prefs.Save();

        test.world().CreateObject("Check").AddComponent<TutorialCheckHomeScene>();
        test.Step();
        prefs.SimulateCrash();  // the reset was flushed

        EXPECT_EQ(prefs.HasKey(GameSetting::Key_Money), !c.erased) << c.name;
        EXPECT_EQ(prefs.HasKey(GameSetting::Tree_Save_Path), !c.erased) << c.name;
        EXPECT_EQ(prefs.GetInt(GameSetting::TermOfServiceShowKey, -1), c.termsAfter) << c.name;
    }
}

// The sound player copied its switches before the erase; it must not keep playing by switches the
// store no longer holds.
TEST(TutorialCheckHomeScene, TheSoundPlayerTakesUpTheSwitchesTheResetLeaves) {
    for (const bool done : {false, true}) {
        SCOPED_TRACE(done ? "finished" : "unfinished");
        testing_support::TestWorld test;
        GameSetting::WriteBool(test.prefs(), GameSetting::Tutorial_Done_Key, done);
        GameSetting::SetSoundEnable(false);
        GameSetting::SetMusicEnable(false);
        // The player is made while both switches are stored as off, so its own copies start as
        // false.
        SoundManager& sound = test.world().CreateObject("SoundManager").AddComponent<SoundManager>();
        test.Step();
        ASSERT_FALSE(sound.SoundEnable());

        test.world().CreateObject("Check").AddComponent<TutorialCheckHomeScene>();
        test.Step();
        // After an erase the switches are absent and read as on. With the tutorial done nothing is
        // erased, so the stored false stays in force.
        EXPECT_EQ(sound.SoundEnable(), !done);
        EXPECT_EQ(sound.MusicEnable(), !done);
    }
}

}  // namespace
