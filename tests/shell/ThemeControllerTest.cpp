// The day/night decision: automatic mode follows the local hour (night 18:00 to 05:59), checked when
// the controller starts and every 5 s; the fixed modes ignore the clock; only a real change raises
// "Theme_Changed".

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Core.h"
#include "engine/time/WallTime.h"
#include "framework/EventDispacher.h"
#include "framework/EventName.h"
#include "framework/GameSetting.h"
#include "shell/ThemeController.h"
#include "tests/support/TestWorld.h"

namespace {

struct ThemeWorld {
    // Local wall clock at hour:minute:second on a summer day, two hours east of UTC.
    void SetLocalTime(int hour, int minute, int second = 0) {
        const auto local = engine::WallTime::TicksFromCivil({2026, 7, 1, hour, minute, second});
        test.clock().SetLocalOffsetSeconds(2 * 3600);
        test.clock().SetUtcTicks(*local - 2 * engine::kTicksPerHour);
    }
    void Start() {
        EventDispacher<int>::AddListener(EventName::Theme_Changed,
                                         Callback<int>([this](int theme) { events.push_back(theme); }));
        test.world().CreateObject("Theme").AddComponent<ThemeController>();
        test.Step();
    }
    testing_support::TestWorld test;
    std::vector<int> events;
};

TEST(ThemeController, StartingChecksTheHourInAutomaticModeOnly) {
    struct Case {
        int hour, minute, mode, stored;
        int expectedTheme;
        std::vector<int> events;
    };
    const Case cases[] = {
        {17, 59, 0, 0, 0, {}},   // still day
        {18, 0, 0, 0, 1, {1}},   // night begins
        {5, 59, 0, 1, 1, {}},    // still night
        {6, 0, 0, 1, 0, {0}},    // day begins
        {14, 0, 0, 1, 0, {0}},   // a stored night at noon turns day at once
        {0, 30, 0, 0, 1, {1}},   // after midnight is night
        {14, 0, 2, 0, 0, {}},    // fixed to night: the clock is ignored (the settings apply it)
        {22, 0, 1, 0, 0, {}},    // fixed to day
        {20, 0, 0, 5, 1, {1}},   // an unknown stored theme becomes the wanted one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hour << ":" << c.minute << " mode " << c.mode << " stored " << c.stored);
        ThemeWorld theme;
        theme.SetLocalTime(c.hour, c.minute);
        GameSetting::SetThemeModeSetting(c.mode);
        GameSetting::SetCurrentTheme(c.stored);
        theme.Start();
        EXPECT_EQ(GameSetting::CurrentTheme(), c.expectedTheme);
        EXPECT_EQ(theme.events, c.events);
    }
}

TEST(ThemeController, AutomaticModeNoticesTheEveningAtTheNextFiveSecondCheck) {
    ThemeWorld theme;
    theme.SetLocalTime(17, 59, 58);
    theme.Start();
    EXPECT_TRUE(theme.events.empty());

    theme.SetLocalTime(18, 0, 1);  // the wall clock passes 18:00 between two checks
    theme.test.StepSeconds(4.9);
    EXPECT_TRUE(theme.events.empty());
    theme.test.StepSeconds(0.2);
    EXPECT_EQ(theme.events, std::vector<int>{1});

    theme.test.StepSeconds(20);  // later checks agree with the stored night
    EXPECT_EQ(theme.events, std::vector<int>{1});

    GameSetting::SetThemeModeSetting(1);  // fixed to day: the checks stop looking at the clock
    theme.SetLocalTime(23, 0);
    theme.test.StepSeconds(10);
    EXPECT_EQ(theme.events, std::vector<int>{1});
}

TEST(ThemeController, ChangedThemeStoresAndAnnouncesEvenTheSameTheme) {
    ThemeWorld theme;
    theme.SetLocalTime(12, 0);
    theme.Start();
    ThemeController::instance->ChangedTheme(1);
    ThemeController::instance->ChangedTheme(1);
    EXPECT_EQ(GameSetting::CurrentTheme(), 1);
    EXPECT_EQ(theme.events, (std::vector<int>{1, 1}));
}

}  // namespace
