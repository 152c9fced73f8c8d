// The developer tools: the test switches and what reads them (the ad manager, the analytics facade,
// the test canvases, the log), the frame counter's smoothing and Miracle Rain measure, and the cheat
// panels, whose typed numbers are refused when they are not sensible amounts.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "ads/AdsGameManager.h"
#include "ads/MyFirebase.h"
#include "engine/core/Core.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "framework/GameConfigManager.h"
#include "framework/GameController.h"
#include "shell/LocalNotificationCollaborators.h"
#include "shell/dev/CheatInput.h"
#include "shell/dev/FPS.h"
#include "shell/dev/TestControl.h"
#include "shell/dev/TestDailyReward.h"
#include "shell/dev/TestInGame.h"
#include "shell/dev/TestMenu.h"
#include "shell/dev/TestNextDayForReward.h"
#include "tests/support/TestWorld.h"
#include "tests/support/UiDriver.h"

namespace {

using engine::GameObject;

// Each parser returns either a value or a refusal text. The three differ in range: coins and
// levels must be above zero, while minutes may be zero or a fraction.
TEST(CheatInput, RefusesWhatIsNotASensibleAmount) {
    struct Case {
        const char* text;
        bool accepted;
        double value;
    };
    // Blanks around a number are ignored, but the rest of the text must be a number as a whole, so
    // "12abc" is refused and not read as 12. The upper limit is inclusive: 1e15 passes, and one
    // more coin does not.
    const Case coins[] = {{"2500", true, 2500},  {" 7 ", true, 7},     {"", false, 0},     {"   ", false, 0},
                          {"abc", false, 0},     {"12abc", false, 0},  {"-5", false, 0},   {"0", false, 0},
                          {"2.5", false, 0},     {"1e30", false, 0},   {"inf", false, 0},  {"nan", false, 0},
                          {"1000000000000000", true, 1e15},            {"1000000000000001", false, 0}};
    for (const Case& c : coins) {
        SCOPED_TRACE(c.text);
        const CheatValue parsed = CheatInput::ParseCoins(c.text);
        EXPECT_EQ(parsed.value.has_value(), c.accepted);
        if (c.accepted) {
            EXPECT_DOUBLE_EQ(*parsed.value, c.value);
        } else {
            // A refusal must carry a text, since the panels show it to whoever typed the number.
            EXPECT_FALSE(parsed.refusal.empty());
        }
    }
    // Levels have a much lower ceiling than coins: 10000 is already refused.
    EXPECT_EQ(CheatInput::ParseLevels("3").value, 3.0);
    EXPECT_FALSE(CheatInput::ParseLevels("0").value);
    EXPECT_FALSE(CheatInput::ParseLevels("-1").value);
    EXPECT_FALSE(CheatInput::ParseLevels("10000").value);
    // Zero is a valid delay here, unlike a zero amount of coins or levels.
    EXPECT_EQ(CheatInput::ParseMinutes("0").value, 0.0);
    EXPECT_EQ(CheatInput::ParseMinutes("0.5").value, 0.5);
    EXPECT_FALSE(CheatInput::ParseMinutes("-0.5").value);
    EXPECT_FALSE(CheatInput::ParseMinutes("x").value);
}

// A test control made the way a scene makes it: its values set before it wakes.
struct ControlScene {
    // The world is declared first because the two objects below are created in it.
    testing_support::TestWorld test;
    GameObject& console = test.world().CreateObject("Console");
    GameObject& counter = test.world().CreateObject("Fps");

    TestControl& Make(bool testAll, bool log = true) {
        console.SetActive(false);
        counter.SetActive(false);
        GameObject& object = test.world().CreateObject("TestControl");
        // Kept inactive while the fields are set, because the control applies its switches when it
        // wakes. Switching it on last makes it wake with the values the test chose.
        object.SetActive(false);
        auto& control = object.AddComponent<TestControl>();
        control.isTestAll = testAll;
        control.isLog = log;
        control.srcDebug = console;
        control.fps = counter;
        object.SetActive(true);
        return control;
    }
    // The log switch is shared by the whole program, so a test that turned it off has to turn it
    // on again for the tests that follow.
    ~ControlScene() { engine::Log::SetEnabled(true); }
};

TEST(TestControl, TheSwitchesShowTheDeveloperObjectsAndSetTheLog) {
    for (const bool testAll : {false, true}) {
        for (const bool log : {false, true}) {
            SCOPED_TRACE(testing::Message() << "testAll " << testAll << " log " << log);
            ControlScene scene;
            // Asked before Make, so no control exists yet. This also shows that the control of the
            // previous round left nothing behind.
            EXPECT_FALSE(TestControl::TestAll()) << "no test control: off";
            scene.Make(testAll, log);
            EXPECT_EQ(TestControl::TestAll(), testAll);
            EXPECT_EQ(scene.console.activeSelf(), testAll);
            EXPECT_EQ(scene.counter.activeSelf(), testAll);
            EXPECT_EQ(engine::Log::IsEnabled(), log);
            // Opened after Make, so that the error written next is the only line that can be
            // counted.
            engine::LogCapture capture;
            engine::Log::Error("an error");
            EXPECT_EQ(capture.Lines().size(), log ? 1u : 0u) << "with the log off nothing at all is written";
        }
    }
}

// Checks both directions of the single instance: a second control must not take over the slot when
// it appears or when it is removed, and the slot must empty once the live control itself is
// destroyed.
TEST(TestControl, ARemovedCopyLeavesTheLiveOneInPlace) {
    ControlScene scene;
    TestControl& live = scene.Make(true);
    GameObject& copy = scene.test.world().CreateObject("Copy");
    copy.AddComponent<TestControl>();
    // Gives the world a frame in which to finish removing the copy before the instance is checked.
    scene.test.Step();
    EXPECT_TRUE(TestControl::Instance.Is(&live));
    EXPECT_TRUE(TestControl::TestAll());
    // The live control had test mode on, so a false afterwards means that the answer comes from
    // the instance and is not remembered.
    scene.test.world().DestroyImmediate(live.gameObject());
    EXPECT_FALSE(TestControl::TestAll());
}

TEST(TestControl, TheAdManagerAndTheAnalyticsKeepTestModeOnlyWithTheSwitchOn) {
    for (const bool testAll : {false, true}) {
        SCOPED_TRACE(testAll);
        ControlScene scene;
        scene.Make(testAll);
        // The control is made before both readers, so its switch is in place when they start up.
        auto& ads = scene.test.world().CreateObject("AdsGameManager").AddComponent<BaseCorvane::AdsGameManager>();
        // Set before the first frame, in which the manager clears it unless the switch is on. A
        // testAd left on in a scene therefore has no effect by itself.
        ads.testAd = true;
        auto& analytics = scene.test.world().CreateObject("MyFirebase").AddComponent<MyFirebase>();
        scene.test.Step();
        EXPECT_EQ(ads.testAd, testAll);
        // Runs opposite to the switch: in test mode the analytics do not take values from the
        // remote config.
        EXPECT_EQ(analytics.GetValueFromRemoteConfig, !testAll);
    }
}

TEST(TestControl, TheTestCanvasesShowOnlyWhenTheirSwitchIsOn) {
    struct Case {
        bool control, testAll, testDaily;
        bool canvasShown, dailyShown;
    };
    // The daily view opens for either switch, while the canvas follows testAll alone. In the last
    // row only testDaily is on, so the daily view shows and the canvas does not.
    const Case cases[] = {{false, false, false, false, false}, {true, false, false, false, false},
                          {true, true, false, true, true},     {true, false, true, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.control << c.testAll << c.testDaily);
        ControlScene scene;
        // The daily switch is set after the control has woken. That is early enough, because its
        // reader wakes only when the holder is switched on below.
        if (c.control) scene.Make(c.testAll).isTestDaily = c.testDaily;
        GameObject& canvas = scene.test.world().CreateObject("CanvasTest");
        GameObject& daily = scene.test.world().CreateObject("ViewDaily");
        canvas.SetActive(false);
        daily.SetActive(false);
        GameObject& holder = scene.test.world().CreateObject("Holder");
        // Both readers decide as they wake, so the holder stays inactive until their targets are
        // linked.
        holder.SetActive(false);
        holder.AddComponent<TestInGame>().canvasTest = canvas;
        holder.AddComponent<TestDailyReward>().viewDaily = daily;
        holder.SetActive(true);
        EXPECT_EQ(canvas.activeSelf(), c.canvasShown);
        EXPECT_EQ(daily.activeSelf(), c.dailyShown);
    }
}

// The counter sits on the object of its own text and writes the current value there. The order of
// the members matters: the canvas needs the world, and the texts need the canvas.
struct CounterScene {
    testing_support::TestWorld test;
    GameObject& canvas = testing_support::MakeRootCanvas(test);
    engine::Text& text = engine::UiFactory::MakeText(canvas, "FPS", "", 30, {100, 40});
    engine::Text& high = engine::UiFactory::MakeText(canvas, "Max", "", 30, {100, 40});
    engine::Text& low = engine::UiFactory::MakeText(canvas, "Min", "", 30, {100, 40});
    FPS& counter = text.gameObject().AddComponent<FPS>();

    CounterScene() {
        // Linked before the first frame, since the texts are needed once a measurement ends.
        counter.txtMax = high;
        counter.txtMin = low;
    }
};

TEST(FPS, SmoothsTheFrameTimeAndSkipsFramesOfZeroLength) {
    CounterScene scene;
    engine::Time::SetTimeScale(0.0f);  // frames of zero game time: nothing to divide by
    scene.test.Step(3);
    // The text is still empty after three frames, so a skipped frame also leaves the display
    // alone.
    EXPECT_EQ(scene.text.text(), "");
    engine::Time::SetTimeScale(1.0f);
    scene.test.Step();
    // One 1/60 s frame moves the smoothed time a tenth of the way: 1/600 s, shown as 600.
    EXPECT_EQ(scene.text.text(), "600");
    // Each frame closes a tenth of the remaining gap, so after 200 more frames the gap is around
    // 0.9 to the power 201 of its first size, which is below what a float can hold.
    scene.test.Step(200);
    // Rounded up from a hair above 60: the smoothed time approaches 1/60 s from below.
    EXPECT_THAT(scene.text.text(), testing::AnyOf("60", "61"));
}

TEST(FPS, MeasuresTheHighestAndLowestValueBetweenResetAndEnd) {
    CounterScene scene;
    // Lets the smoothing settle first. Otherwise the climb from the early high values would become
    // part of the measured range.
    scene.test.Step(200);
    scene.counter.ResetCalculatorFps();
    // The maximum starts low and the minimum high, so the first measured value replaces both. At a
    // steady 60 the range becomes 60 to 60.
    EXPECT_EQ(scene.counter._fpsMax, 0.0f);
    EXPECT_EQ(scene.counter._fpsMin, 1000.0f);
    scene.test.Step(10);
    // Opened just before the end of the measurement, so the three lines of the summary are all it
    // can hold.
    engine::LogCapture capture;
    scene.counter.EndCalculatorFps();
    // Read from the screen and not written out as a number, because rounding may give 60 or 61.
    // The summary must agree with whichever was shown.
    const std::string shown = scene.text.text();  // a steady 60 fps: every value the same
    EXPECT_EQ(scene.high.text(), "MAX : " + shown);
    EXPECT_EQ(scene.low.text(), "MIN : " + shown);
    ASSERT_EQ(capture.Lines().size(), 3u);
    EXPECT_EQ(capture.Lines()[0].text, "FPS\t _fpsMax = " + shown);
    EXPECT_EQ(capture.Lines()[1].text, "FPS\t _fpsMin = " + shown);
    EXPECT_EQ(capture.Lines()[2].text, "FPS=========================");
    scene.counter.ResetCalculatorFps();  // a second Miracle Rain starts afresh
    EXPECT_EQ(scene.counter._fpsMin, 1000.0f);
}

// A test menu with a real wallet behind it. Field is called while the members are still being
// built and uses the canvas, so the canvas must stay declared above the input fields.
struct MenuScene {
    testing_support::TestWorld test;
    GameObject& canvas = testing_support::MakeRootCanvas(test);
    GameController& wallet = test.world().CreateObject("GameController").AddComponent<GameController>();
    engine::InputField& coins = Field("Coins");
    engine::InputField& levels = Field("Levels");
    engine::Text& message = engine::UiFactory::MakeText(canvas, "Message", "", 30, {600, 40});
    TestMenu& menu = canvas.AddComponent<TestMenu>();

    MenuScene() {
        menu.coinInputField = coins;
        menu.levelInputField = levels;
        menu.messageText = message;
        // The fields are linked by now, so the panel can set them up in this frame, including the
        // limit of four characters on the level field.
        test.Step();
    }
    engine::InputField& Field(const char* name) {
        GameObject& object = engine::UiFactory::MakeImage(canvas, name, {300, 80}).gameObject();
        auto& field = object.AddComponent<engine::InputField>();
        // The input field displays through a separate text object, which is made as its child.
        field.SetTextComponent(&engine::UiFactory::MakeText(object, "Text", "", 30, {280, 80}));
        return field;
    }
};

TEST(TestMenu, TheCoinFieldAcceptsWholeAmountsAndRefusesTheRestVisibly) {
    MenuScene scene;
    EXPECT_EQ(scene.levels.characterLimit(), 4);
    scene.wallet.AddCoin(100);
    struct Case {
        const char* typed;
        bool add;
        double coinsAfter;
    };
    // The wallet carries over from row to row: 100 until the 250 is added, then 350, then 300
    // after spending 50, and the spend of 301 is refused. The "-5" must be refused as a whole; if
    // only its sign were dropped, the spend would leave 95.
    const Case cases[] = {{"abc", true, 100},  // letters never reach the field: empty, refused
                          {"-5", false, 100}, {"0", true, 100},  {"99999999999999999999", true, 100},
                          {"250", true, 350}, {"50", false, 300}, {"301", false, 300}};  // no spend below zero
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Cleared in every round, so that a message left by the previous press cannot satisfy the
        // check below.
        scene.message.SetText("");
        scene.coins.SetText(c.typed);
        if (c.add) {
            scene.menu.OnClickAddCoinButton();
        } else {
            scene.menu.OnClickSpendCoinButton();
        }
        EXPECT_DOUBLE_EQ(scene.wallet.GetCoin(), c.coinsAfter);
        EXPECT_FALSE(scene.message.text().empty()) << "every press answers on the panel";
    }
}

// Looks for the words "levels to add" in the message, which tells a refusal of the typed number
// apart from an answer about the levels themselves.
TEST(TestMenu, TheLevelFieldRefusesZeroAndEmptyBeforeTouchingTheLevels) {
    MenuScene scene;
    for (const char* typed : {"", "0", "-1"}) {
        SCOPED_TRACE(typed);
        scene.levels.SetText(typed);
        scene.menu.OnClickAddLevelButton();
        EXPECT_NE(scene.message.text().find("levels to add"), std::string::npos) << scene.message.text();
    }
}

// Holds everything the daily panel touches: the two fake day buttons, the reminder button, the
// message, the away field, and the config manager that receives the delay.
struct DailyPanelScene {
    testing_support::TestWorld test;
    GameObject& canvas = testing_support::MakeRootCanvas(test);
    GameObject& fake = engine::UiFactory::MakeObject(canvas, "Fake");
    GameObject& removeFake = engine::UiFactory::MakeObject(canvas, "RemoveFake");
    engine::Image& notify = engine::UiFactory::MakeImage(canvas, "Notify", {100, 100});
    engine::Text& message = engine::UiFactory::MakeText(canvas, "Message", "", 30, {600, 40});
    GameObject& fieldObject = engine::UiFactory::MakeImage(canvas, "Away", {300, 80}).gameObject();
    engine::InputField& field = fieldObject.AddComponent<engine::InputField>();
    GameConfigManager& tuning = test.world().CreateObject("GameConfigManager").AddComponent<GameConfigManager>();
    // A pointer because the panel is made in the constructor body. It is not owned here; the world
    // owns the component.
    TestNextDayForReward* panel = nullptr;

    DailyPanelScene() {
        GameObject& object = test.world().CreateObject("TestNextDayForReward");
        panel = &object.AddComponent<TestNextDayForReward>();
        panel->btnFake = fake;
        panel->btnRemoveFake = removeFake;
        panel->btnTestNotification = notify;
        panel->fieldOfflineEarning = field;
        panel->messageText = message;
        // The links are all set before this frame, in which the panel brings its buttons into
        // their first state.
        test.Step();
    }
};

TEST(TestNextDayForReward, TheFakeDayAndReminderSwitchesShowOnTheirButtons) {
    DailyPanelScene scene;
    // One button of the pair shows at a time. With no fake day at the start, there is nothing to
    // remove.
    EXPECT_FALSE(scene.removeFake.activeSelf());
    scene.panel->OnFake();
    EXPECT_TRUE(TestNextDayForReward::IsFake());
    EXPECT_TRUE(scene.removeFake.activeSelf());
    EXPECT_FALSE(scene.fake.activeSelf());
    scene.panel->OnRemoveFake();
    EXPECT_FALSE(TestNextDayForReward::IsFake());
    EXPECT_FALSE(scene.removeFake.activeSelf());
    EXPECT_TRUE(scene.fake.activeSelf());

    // The scheduler asks through this hook and does not know the panel. It is fetched once and
    // called after each press, so it has to read the live switch.
    const auto& reminders = LocalNotificationCollaborators::Get().IsTestNotification;
    EXPECT_FALSE(reminders());
    scene.panel->OnTestNotification();
    EXPECT_TRUE(reminders()) << "the reminder scheduler hears the switch";
    // Colours are compared in their packed 8-bit form, which keeps tiny float differences out of
    // the check. Red marks the switch as on, white as off.
    EXPECT_EQ(scene.notify.color().ToRgba32(), engine::Color(1, 0, 0).ToRgba32());
    scene.panel->OnTestNotification();
    EXPECT_FALSE(reminders());
    EXPECT_EQ(scene.notify.color().ToRgba32(), engine::Color::White().ToRgba32());
    // Both switches are turned on again before the panel is destroyed, so the two false answers
    // below can only come from its absence.
    scene.panel->OnFake();
    scene.panel->OnTestNotification();
    scene.test.world().DestroyImmediate(scene.panel->gameObject());
    EXPECT_FALSE(TestNextDayForReward::IsFake()) << "no panel: no fake day";
    EXPECT_FALSE(reminders()) << "no panel: no test reminder";
}

TEST(TestNextDayForReward, TheAwayDelayTakesMinutesAndRefusesTheRest) {
    DailyPanelScene scene;
    const float before = scene.tuning.TimeOfflineEarning();
    // "1e9" is a valid number but too large a delay, so the range is checked as well as the
    // format.
    for (const char* typed : {"", "soon", "-3", "1e9"}) {
        SCOPED_TRACE(typed);
        engine::LogCapture capture;
        scene.field.SetText(typed);
        scene.panel->SetOfflineEarning();
        EXPECT_TRUE(capture.Contains("Don't convert"));
        // A refused entry must leave the delay in use as it was, not reset it to zero.
        EXPECT_FLOAT_EQ(scene.tuning.TimeOfflineEarning(), before);
        EXPECT_FALSE(scene.message.text().empty());
    }
    engine::LogCapture capture;
    scene.field.SetText("2.5");
    scene.panel->SetOfflineEarning();
    EXPECT_TRUE(capture.Contains("Set time earning f = 2.5"));
    // The delay is kept in the unit it was typed in: 2.5 minutes are stored as 2.5, with no
    // conversion to seconds.
    EXPECT_FLOAT_EQ(scene.tuning.TimeOfflineEarning(), 2.5f);
}

}  // namespace
