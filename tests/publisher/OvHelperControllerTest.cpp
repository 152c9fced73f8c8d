// The publisher SDK bridge over the desktop stand-in: the exit dialog's answers and their timing,
// the app-information flags, the last-pause stamp, the double back press, the configuration flags
// and the kit's create-on-first-use singleton.

#include "publisher/OvHelperController.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/Core.h"
#include "publisher/AndroidBackButtonHandler.h"
#include "publisher/GameConfig.h"
#include "publisher/OvHelper.h"
#include "tests/publisher/PublisherFixture.h"
#include "tests/support/UiDriver.h"

namespace {

using MyApp::Utils::AndroidBackButtonHandler;
using MyApp::Utils::OvHelperController;

class OvHelperControllerTest : public testing_support::PublisherFixture {
protected:
    // The step lets the placed controller start. Tests that need it placed but not yet started
    // call Place directly.
    OvHelperController& StartController() {
        auto& controller = Place<OvHelperController>("OvHelper");
        test.Step();
        return controller;
    }
    engine::DesktopExitDialog& dialog() { return device().exitDialog(); }
};

TEST_F(OvHelperControllerTest, AConfirmedExitRunsItsActionAfterATenthOfARealSecondOrQuits) {
    OvHelperController& controller = StartController();
    int confirmed = 0;
    int cancelled = 0;
    controller.Exit([&] { ++confirmed; }, [&] { ++cancelled; });
    EXPECT_TRUE(dialog().IsOpen());
    engine::Time::SetTimeScale(0.0f);  // a real-time wait: it runs while the game is frozen
    dialog().Answer(true);
    test.Step(6);  // report at the start of the next frame, then 5 frames = 0.083 s
    EXPECT_EQ(confirmed, 0);
    // Seven frames of waiting are 0.117 s, past the 0.1 s delay that five frames had not reached.
    test.Step(2);
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(cancelled, 0);
    EXPECT_FALSE(world().QuitRequested());

    // No actions this time: had the first confirm action been kept, it would run again here and
    // the world would not quit.
    controller.Exit();
    dialog().Answer(true);
    // The same eight frames as before, as the quit waits out the same delay. The world is shut
    // down afterwards, so nothing can be played after this.
    test.Step(8);
    EXPECT_EQ(confirmed, 1) << "the action ran once and was cleared";
    EXPECT_TRUE(world().IsShutDown()) << "a confirm without an action quits";
}

TEST_F(OvHelperControllerTest, ACancelRunsItsActionInsideTheAnswer) {
    OvHelperController& controller = StartController();
    int cancelled = 0;
    controller.Exit({}, [&] { ++cancelled; });
    dialog().Answer(false);
    // One step is enough: a cancel does not wait the 0.1 s a confirm does.
    test.Step();
    EXPECT_EQ(cancelled, 1);
    // With no action given the count stays at 1, so the earlier cancel action was cleared, and a
    // cancel alone does not quit.
    controller.Exit();
    dialog().Answer(false);
    test.Step();
    EXPECT_EQ(cancelled, 1);
    EXPECT_FALSE(world().QuitRequested());
}

TEST_F(OvHelperControllerTest, FlagsReadTheAppInformationExactly) {
    struct Case {
        const char* key;
        const char* value;
        // The flags are static functions, so plain pointers do and no controller has to be placed.
        bool (*flag)();
        bool expected;
    };
    // The accepted text differs by key: "y" for demoAd and demo, "true" for cadpa. The upper-case
    // variants of demoAd and cadpa are refused.
    const Case cases[] = {
        {"demoAd", "y", &OvHelperController::IsDemoAd, true},   {"demoAd", "Y", &OvHelperController::IsDemoAd, false},
        {"demo", "y", &OvHelperController::IsDemo, true},       {"cadpa", "true", &OvHelperController::IsCADPA, true},
        {"cadpa", "True", &OvHelperController::IsCADPA, false}, {"more", "", &OvHelperController::IsMore, false},
    };
    for (const Case& c : cases) {
        // Replaces the whole map, so a key set by an earlier row cannot affect this one.
        device().appInfo = {{c.key, c.value}};
        EXPECT_EQ(c.flag(), c.expected) << c.key << "=" << c.value;
    }
    // The in-game banner is on for "cy1" and for an empty channel, and off for "cyGP".
    device().channel = "cy1";
    EXPECT_TRUE(OvHelperController::IsTranssion());
    EXPECT_TRUE(OvHelperController::IsInGameBannerAd());
    device().channel = "cyGP";
    EXPECT_FALSE(OvHelperController::IsInGameBannerAd());
    device().channel = "";
    EXPECT_TRUE(OvHelperController::IsInGameBannerAd());
}

TEST_F(OvHelperControllerTest, BadSdkAnswersFallBackSafely) {
    OvHelperController& controller = StartController();
    // Text that is not a whole number gives 0, not the 1 that a parser stopping at the dot would
    // return.
    device().versionCode = "1.2";
    EXPECT_EQ(controller.GetVersionCode(), 0);
    // The quote and the newline must be escaped, or the logged text would no longer be one valid
    // JSON object.
    controller.LogEvent("tap", std::map<std::string, std::string>{{"say", "a \"quote\"\n"}});
    ASSERT_EQ(device().loggedEvents.size(), 1u);
    EXPECT_EQ(device().loggedEvents[0], "tap {\"say\":\"a \\\"quote\\\"\\n\"}");
    EXPECT_EQ(controller.GetAppInfo("missing", "fallback"), "fallback");
}

TEST_F(OvHelperControllerTest, ThePauseStampIsWrittenOnlyOnceTheControllerHasStarted) {
    // Placed without a step, so the controller has not started when the first pause comes and that
    // pause must leave no key behind.
    Place<OvHelperController>("OvHelper");
    world().SetPaused(true);
    world().SetPaused(false);
    EXPECT_FALSE(world().preferences().HasKey(OvHelperController::LastTimeKey));
    test.Step();
    world().SetPaused(true);
    world().SetPaused(false);
    const std::string stamp = world().preferences().GetString(OvHelperController::LastTimeKey);
    // Eighteen digits fit a signed 64-bit integer, so the stoll below cannot overflow.
    EXPECT_EQ(stamp.size(), 18u) << "100-ns ticks since 1601";
    EXPECT_EQ(OvHelperController::Instance->GetLastTime(), std::stoll(stamp));
    // Nothing advances the test clock between the pause and this read, so the span is exactly 0.
    EXPECT_EQ(OvHelperController::Instance->GetOfflineTimeSpan().count(), 0);
}

TEST_F(OvHelperControllerTest, TheSecondBackReleaseWithinThreeSecondsOpensTheExitDialog) {
    StartController();
    Place<AndroidBackButtonHandler>("Back");
    struct Case {
        double gapSeconds;
        bool opens;
    };
    // The limit itself is outside the window: 2.999 s opens the dialog and 3.0 s does not.
    for (const Case c : {Case{2.999, true}, Case{3.0, false}}) {
        SCOPED_TRACE(c.gapSeconds);
        // The first pass leaves the dialog open; it has to be shut or the second pass would find
        // it open whatever its own presses did.
        if (dialog().IsOpen()) dialog().Answer(false);
        // Ten seconds outlast the three-second window, so a press from the previous pass cannot
        // serve as this pass's first.
        test.AdvanceClock(10);
        testing_support::Back(test);
        test.Step(2);
        EXPECT_EQ(device().toasts().History().back(), AndroidBackButtonHandler::HintText);
        test.AdvanceClock(c.gapSeconds);  // frames do not move the test's wall clock
        testing_support::Back(test);
        test.Step(2);
        EXPECT_EQ(dialog().IsOpen(), c.opens);
    }
    // A third release within the first press's 3 s opens the dialog again.
    dialog().Answer(false);
    // Starts a fresh window. The releases then come at 0, 1 and 2 s: the second opens the dialog,
    // the cancel closes it, and the third opens it without another first press.
    test.AdvanceClock(10);
    testing_support::Back(test);
    test.AdvanceClock(1);
    testing_support::Back(test);
    dialog().Answer(false);
    test.Step();
    test.AdvanceClock(1);
    testing_support::Back(test);
    EXPECT_TRUE(dialog().IsOpen());
}

TEST_F(OvHelperControllerTest, PublisherConfigurationFlagsComeFromTheSdkText) {
    // The switches are numbers where 0 is off and any other value tested here is on, so show_ad 3
    // reads as true; pack keeps its number.
    device().configText = R"({"bonus": 1, "pack": 40, "banner": 0, "show_ad": 3})";
    auto& config = Place<MyApp::Utils::GameConfig>("Config");
    // Half of the 0.1 s delay, so PACK still holds its default of 70; the next wait brings the
    // total to 0.15 s.
    test.StepSeconds(0.05);
    EXPECT_EQ(config.PACK, 70) << "read 0.1 s after it starts";
    test.StepSeconds(0.1);
    EXPECT_TRUE(config.BONUS);
    EXPECT_EQ(config.PACK, 40);
    EXPECT_FALSE(config.BANNER);
    EXPECT_TRUE(config.SHOW_AD);

    config.Apply("not json");
    EXPECT_EQ(config.PACK, 40) << "bad text keeps what was there";
    // Valid text replaces the whole configuration: pack is absent here, so it returns to 70
    // instead of staying at 40 as it did after the bad text.
    config.Apply(R"({"banner": 2})");
    EXPECT_EQ(config.PACK, 70);
    EXPECT_TRUE(config.BANNER);
}

TEST_F(OvHelperControllerTest, TheKitSingletonIsMadeOnFirstUseAndASecondCopyGoes) {
    MyApp::Utils::GameConfig& made = MyApp::Utils::GameConfig::Instance();
    EXPECT_EQ(made.gameObject().name(), "[Singleton]");
    // Living in the persistent scene, the object is not tied to the scene that was active when it
    // was first used.
    EXPECT_EQ(made.gameObject().scene(), &world().persistentScene());
    EXPECT_EQ(&MyApp::Utils::GameConfig::Instance(), &made);
    // The duplicate removes itself during the step below, so it is watched through a Ref, which
    // then turns false.
    engine::Ref<MyApp::Utils::GameConfig> copy(Place<MyApp::Utils::GameConfig>("Copy"));
    test.Step();
    EXPECT_FALSE(copy);
}

}  // namespace
