// The settings dialog as the player uses it: opened through the popup stack with the real
// template, sound player and theme controller, tapped by path.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "content/popups/PopupLook.h"
#include "content/popups/SettingLook.h"
#include "content/popups/SettingPopupTemplates.h"
#include "content/sound/SoundManagerClips.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Core.h"
#include "engine/log/Log.h"
#include "engine/render/DrawSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprites.h"
#include "engine/time/WallTime.h"
#include "framework/BoosterSoundListener.h"
#include "framework/EventDispacher.h"
#include "framework/EventName.h"
#include "framework/GameConfigManager.h"
#include "framework/GameSetting.h"
#include "framework/SoundManager.h"
#include "shell/BaseScene.h"
#include "shell/RateController.h"
#include "shell/SettingPopup.h"
#include "shell/ThemeController.h"
#include "tests/support/TestWorld.h"
#include "tests/support/UiDriver.h"

namespace {

namespace popups = content::popups;
using engine::GameObject;
using engine::Sprites;

// Ends with a slash so that the helpers below can append a button's path directly, as in
// "SoundRow/Switch".
constexpr const char* kFrame = "Canvas/SettingPopup/Frame/";

// Each test gets its own world, scene and sound player. The scene and sound pointers refer to
// components that live in that world, so they are usable only after SetUp has created them. The
// helpers advance the test clock themselves, which matters to tests that count seconds: Open takes
// 0.4 s and Tap 0.3 s.
class SettingPopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (withRenderer) {
            std::unique_ptr<engine::Renderer> renderer = engine::Renderer::CreateOffscreen(540, 960);
            ASSERT_NE(renderer, nullptr);
            test.world().GetSystem<engine::DrawSystem>().SetRenderer(std::move(renderer));
        }
        // Links are recorded instead of being handed to the system, and the tests read them back
        // through OpenedUrls.
        engine::Application::SetRecordUrlsOnly(true);
        // With a zero local offset, noon UTC is also noon local time, so the automatic theme
        // resolves to day. The clock is set before the theme controller is created, and the theme
        // cycle test depends on this hour.
        const auto noon = engine::WallTime::TicksFromCivil({2026, 7, 1, 12, 0, 0});
        test.clock().SetLocalOffsetSeconds(0);
        test.clock().SetUtcTicks(*noon);
        GameObject& canvas = testing_support::MakeRootCanvas(test);
        scene = &test.world().CreateObject("Scene").AddComponent<BaseScene>();
        scene->canvas = canvas;
        sound = &content::BuildSoundManager(test.world());
        test.world().CreateObject("Theme").AddComponent<ThemeController>();
        test.world().CreateObject("Boosters").AddComponent<BoosterSoundListener>();
        popups::RegisterSettingPopupTemplates(test.world().templates());
        // Listening starts before the first step, so a theme change raised while the scene starts
        // up would be recorded too. The list is never cleared and holds the themes in the order
        // they were raised.
        EventDispacher<int>::AddListener(EventName::Theme_Changed,
                                         Callback<int>([this](int theme) { themeEvents.push_back(theme); }));
        test.Step();
    }

    // Returns the dialog on top of the stack, or null when nothing was opened, so callers assert
    // on the result before they use it.
    SettingPopup* Open() {
        EXPECT_TRUE(scene->OpenPopup<SettingPopup>(SettingPopup::kPath, SettingPopup::CallOnOpen()));
        test.StepSeconds(0.4);  // loaded and scaled in
        return scene->currentPopups.empty() ? nullptr : scene->currentPopups.back()->GetComponent<SettingPopup>();
    }
    // The ASSERT leaves only this helper, not the calling test, so after a failed tap the caller
    // goes on to its own checks. The button path in the message tells which tap failed.
    void Tap(const std::string& button) {
        ASSERT_TRUE(testing_support::Tap(test, kFrame + button)) << button;
        test.StepSeconds(0.3);  // the bounce settles and the handler runs
    }
    // Callers compare the returned pointer with the one from Sprites::Find, so a match means the
    // very same sprite object, not just an equal picture.
    const engine::Sprite* SpriteOf(const std::string& button) {
        return test.Get<engine::Image>(kFrame + button).sprite();
    }
    // Counts every recorded play of the clip so far, so a test that wants only the plays of its
    // own taps takes the count beforehand and subtracts it.
    size_t Effects(const char* clip) {
        return test.world().GetSystem<engine::AudioSystem>().Record().Count(engine::AudioEventKind::OneShot, clip);
    }
    engine::Transform& RateStar() { return test.Get(std::string(kFrame) + "RateButton/Icon").transform(); }
    // Rotation is measured as the shorter way round to 0, since a tiny negative turn may read as
    // almost 360: 359.9995 gives min(359.9995, 0.0005) and counts as rest, while 359 gives 1 and
    // does not. Scale is judged by x alone.
    bool StarAtRest() {
        engine::Transform& star = RateStar();
        const float angle = star.localRotation();
        return std::fabs(star.localScale().x - 1.0f) < 1e-4f && std::min(angle, 360.0f - angle) < 1e-3f;
    }

    bool withRenderer = false;
    testing_support::TestWorld test;
    BaseScene* scene = nullptr;
    SoundManager* sound = nullptr;
    std::vector<int> themeEvents;
};

class SettingPopupScreenshotTest : public SettingPopupTest {
protected:
    // The flag has to be set in the constructor, because GoogleTest constructs the fixture before
    // it calls SetUp, which reads the flag to decide whether to create the offscreen renderer.
    SettingPopupScreenshotTest() { withRenderer = true; }
};

TEST_F(SettingPopupTest, OpeningShowsTheStoredSettings) {
    struct Case {
        bool sound, music, vibration;
        int mode;
        const char* modeSprite;
    };
    const Case cases[] = {
        {true, true, true, 0, popups::kThemeAutoSprite},
        {false, true, false, 1, popups::kThemeDaySprite},
        {true, false, true, 2, popups::kThemeNightSprite},
        {false, false, false, 7, popups::kThemeAutoSprite},  // an unknown mode shows automatic
    };
    auto switchSprite = [](bool on) { return Sprites::Find(on ? popups::kSwitchOnSprite : popups::kSwitchOffSprite); };
    // The settings are written before the dialog opens, since this test is about what the dialog
    // reads on opening and not about reacting to later changes.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        GameSetting::SetSoundEnable(c.sound);
        GameSetting::SetMusicEnable(c.music);
        GameSetting::SetVibrationsEnable(c.vibration);
        GameSetting::SetThemeModeSetting(c.mode);
        SettingPopup* popup = Open();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(SpriteOf("SoundRow/Switch"), switchSprite(c.sound));
        EXPECT_EQ(SpriteOf("MusicRow/Switch"), switchSprite(c.music));
        EXPECT_EQ(SpriteOf("VibrationRow/Switch"), switchSprite(c.vibration));
        EXPECT_EQ(SpriteOf("ThemeRow/ModeButton"), Sprites::Find(c.modeSprite));
        popup->Close();
        // Gives the closing dialog time to go before the next case opens another one under the
        // same path, as SpriteOf finds its button by path alone.
        test.StepSeconds(0.3);
    }
}

TEST_F(SettingPopupTest, EachSwitchFlipsItsStoredSettingItsPlayerFlagAndItsLook) {
    // Pairs a switch with two readers: one for the stored setting and one for the sound player's
    // own flag. The second is null for vibration, which has no player flag to compare.
    struct Case {
        const char* button;
        bool (*stored)();
        bool (*player)(const SoundManager&);
    };
    const Case cases[] = {
        {"SoundRow/Switch", GameSetting::SoundEnable, [](const SoundManager& s) { return s.SoundEnable(); }},
        {"MusicRow/Switch", GameSetting::MusicEnable, [](const SoundManager& s) { return s.MusicEnable(); }},
        {"VibrationRow/Switch", GameSetting::VibrationsEnable, nullptr},
    };
    ASSERT_NE(Open(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // The first tap must switch off and the second on again, so the test relies on all three
        // settings being on when the dialog opens.
        for (bool expected : {false, true}) {
            Tap(c.button);
            EXPECT_EQ(c.stored(), expected);
            if (c.player != nullptr) {
                EXPECT_EQ(c.player(*sound), expected);
            }
            EXPECT_EQ(SpriteOf(c.button), Sprites::Find(expected ? popups::kSwitchOnSprite : popups::kSwitchOffSprite));
        }
    }
    EXPECT_EQ(scene->currentPopups.size(), 1u);  // switching keeps the dialog open
}

TEST_F(SettingPopupTest, MusicOffDuringAPowerUpStopsMusicAndBoosterLoopAndOnRestartsBoth) {
    // The night theme, its music and the active power-up are all in place before the dialog opens.
    // Switching music back on must therefore choose both clips from this state, which the clip
    // checks at the end confirm.
    GameSetting::SetCurrentTheme(ThemeController::kNight);
    sound->PlayBackgroundSoundNight();
    GameSetting::antiBugActive = true;
    sound->PlayAntiBugSound();
    ASSERT_NE(Open(), nullptr);

    Tap("MusicRow/Switch");
    // Together with the 0.3 s inside Tap, this leaves 2.4 s from the tap for the fade to end.
    test.StepSeconds(2.1);  // the music fades out
    EXPECT_FALSE(sound->backGroundSound->isPlaying());
    EXPECT_FALSE(sound->boosterAudioSource->isPlaying());

    Tap("MusicRow/Switch");
    // There is no extra wait here: both loops must be playing again within the 0.3 s that Tap lets
    // pass.
    EXPECT_TRUE(sound->backGroundSound->isPlaying());
    EXPECT_EQ(sound->backGroundSound->clip(), sound->music_Background_Night);
    EXPECT_TRUE(sound->boosterAudioSource->isPlaying());
    EXPECT_EQ(sound->boosterAudioSource->clip(), sound->booster_Anti_Active);
}

TEST_F(SettingPopupTest, ThemeModeCyclesDayNightAutomaticAndAppliesOnlyRealChanges) {
    ASSERT_NE(Open(), nullptr);  // noon, day shown, automatic mode
    ASSERT_EQ(GameSetting::CurrentTheme(), ThemeController::kDay);
    const size_t clicksBefore = Effects("button");
    // The events field holds the whole history up to that step, not just the step's own events,
    // because themeEvents keeps growing. The last step therefore expects {1, 0}: the earlier
    // change to night, then the return to day.
    struct Step {
        int mode;
        const char* sprite;
        int theme;
        std::vector<int> events;
    };
    const Step steps[] = {
        {1, popups::kThemeDaySprite, 0, {}},            // day is shown already: no change raised
        {2, popups::kThemeNightSprite, 1, {1}},         // night at once
        {0, popups::kThemeAutoSprite, 0, {1, 0}},       // automatic checks the clock at once: noon
    };
    // The steps depend on each other and on their order: each tap moves on from the mode the
    // previous one left, 0 to 1 to 2 and back to 0.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.mode);
        Tap("ThemeRow/ModeButton");
        EXPECT_EQ(GameSetting::ThemeModeSetting(), step.mode);
        EXPECT_EQ(SpriteOf("ThemeRow/ModeButton"), Sprites::Find(step.sprite));
        EXPECT_EQ(GameSetting::CurrentTheme(), step.theme);
        EXPECT_EQ(themeEvents, step.events);
    }
    EXPECT_EQ(Effects("button") - clicksBefore, 3u);  // one click per tap
}

TEST_F(SettingPopupTest, TheRateButtonDrawsAttentionUntilItIsUsedThenNeverAgain) {
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(StarAtRest());
    // Open has already used 0.4 s, so the star is checked 2.4 s after opening, shortly after its
    // animation has begun.
    test.StepSeconds(2.0);  // the attention animation starts 2 s after opening
    EXPECT_FALSE(StarAtRest());

    Tap("RateButton");
    EXPECT_FALSE(RateController::RateShow());
    // The default of -1 tells a stored 0 from a key that was never written, so the check passes
    // only if the choice was really saved.
    EXPECT_EQ(test.prefs().GetInt(RateController::Rate_Show_Key, -1), 0);
    // Stops the test on an empty list, since calling back() on it would be undefined.
    ASSERT_FALSE(engine::Application::OpenedUrls().empty());
    EXPECT_EQ(engine::Application::OpenedUrls().back(),
              "https://play.google.com/store/apps/details?id=com.example.grove");
    EXPECT_EQ(scene->currentPopups.size(), 1u);  // the dialog stays open
    test.StepSeconds(3);
    EXPECT_TRUE(StarAtRest());

    scene->currentPopups.back()->GetComponent<SettingPopup>()->Close();
    test.StepSeconds(0.3);
    // A newly opened dialog must take the decision from what was stored, not from the closed one.
    // The 4 s wait goes well past the 2 s at which the animation would start.
    ASSERT_NE(Open(), nullptr);
    test.StepSeconds(4);
    EXPECT_TRUE(StarAtRest());
}

TEST_F(SettingPopupTest, RatingBeforeTheAnimationStartsKeepsTheStarStill) {
    ASSERT_NE(Open(), nullptr);
    // The tap ends about 0.7 s after opening (0.4 s in Open and 0.3 s in Tap). The following 4 s
    // then pass the moment when the animation would have started.
    Tap("RateButton");  // within the first 2 s
    test.StepSeconds(4);
    EXPECT_TRUE(StarAtRest());
}

TEST_F(SettingPopupTest, FeedbackAndFollowOpenTheirLinksAndCloseCloses) {
    ASSERT_NE(Open(), nullptr);
    engine::LogCapture log;
    const size_t clicksBefore = Effects("button");
    Tap("FeedbackButton");
    const std::string mail = "mailto:feedback@example.com?subject=Feedback&body=Feedback%20:%20";
    EXPECT_EQ(engine::Application::OpenedUrls().back(), mail);
    EXPECT_TRUE(log.Contains("SendEmail mailto = " + mail));
    EXPECT_TRUE(log.Contains("OnFeedbackClick"));

    Tap("FollowButton");
    EXPECT_EQ(engine::Application::OpenedUrls().back(), GameConfigManager::Config().followFacebook);
    EXPECT_TRUE(log.Contains("OnFollowClick"));
    EXPECT_EQ(Effects("button") - clicksBefore, 2u);

    // Taken after the dialog has opened, so any popup effect played by the opening is left out and
    // only the one from closing is counted.
    const size_t showsBefore = Effects("popup_show");
    Tap("CloseButton");
    EXPECT_TRUE(scene->currentPopups.empty());
    EXPECT_EQ(Effects("popup_show") - showsBefore, 1u);
    EXPECT_EQ(Effects("button") - clicksBefore, 2u);  // closing sounds the popup effect only
}

// Saves the dialog with sound off, music on and the theme fixed to night as a PNG (in the temporary
// folder, or where GROVE_SCREENSHOT_DIR says) and checks that the switches read at a glance.
TEST_F(SettingPopupScreenshotTest, SwitchesShowOnAndOffAtAGlance) {
    // Both settings are stored before opening so that the dialog is drawn with them. Music is left
    // untouched, and the colour checks below rely on it being on.
    GameSetting::SetSoundEnable(false);
    GameSetting::SetThemeModeSetting(2);
    ASSERT_NE(Open(), nullptr);
    test.StepSeconds(0.5);
    const char* folder = std::getenv("GROVE_SCREENSHOT_DIR");
    const std::filesystem::path path =
        std::filesystem::path(folder != nullptr ? folder : std::filesystem::temp_directory_path().string()) /
        "settings_popup.png";
    // An earlier run may have left a picture here. Once it is removed, the file's existence proves
    // that this run wrote it.
    std::filesystem::remove(path);
    auto& drawing = test.world().GetSystem<engine::DrawSystem>();
    drawing.RequestScreenshot(path.string());
    // The request is carried out by a later frame, so a step must run before the file is looked
    // for and the pixels are read.
    test.Step();
    ASSERT_TRUE(std::filesystem::exists(path)) << path;
    const engine::Bitmap frame = drawing.renderer().ReadPixels();
    ASSERT_EQ(frame.width, 540);
    // Canvas point (origin at the centre, 1920 high) to a pixel of the 540 x 960 frame.
    auto at = [&frame](float x, float y) {
        // Two canvas units make one pixel, and y is turned over because pixel rows count
        // downwards. For example, (230, 380) becomes column 270 + 115 = 385 and row 480 - 190 =
        // 290.
        return frame.Get(static_cast<int>(270 + x / 2), static_cast<int>(480 - y / 2));
    };
    constexpr float kSwitchX = 230;  // the middle of a switch's track, between knob and mark
    const engine::Color soundOff = at(kSwitchX, 380);
    const engine::Color musicOn = at(kSwitchX, 230);
    EXPECT_GT(musicOn.g, musicOn.r + 0.15f);  // green
    EXPECT_LT(std::fabs(soundOff.r - soundOff.g), 0.1f);  // grey
    // Green minus blue serves as a measure of colourfulness: it is near 0 for a grey track and
    // large for a green one. Comparing the two tracks guards against both being only slightly
    // tinted.
    EXPECT_GT(musicOn.g - musicOn.b, soundOff.g - soundOff.b + 0.2f);  // far more colourful than off
    const engine::Color night = at(kSwitchX + 60, -70);
    EXPECT_GT(night.b, night.r + 0.2f);  // the deep blue night chip
    EXPECT_LT(night.r + night.g, 0.6f);
    std::cout << "settings popup screenshot: " << path.string() << "\n";
}

}  // namespace
