// Using and granting the timed power-ups: the effect and its flags, the recharge that starts with it,
// restarts and multiples, the end of the effect, and both countdowns across a restart of the game.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "features/powerups/PowerUpCollaborators.h"
#include "shell/TutorialManager.h"
#include "tests/features/powerups/PowerUpFixture.h"

namespace powerup_test {
namespace {

using Timers = PowerUpTest;

// Drives the timed power-ups through their whole life on a test clock. Activate sets a flag in
// GameSetting and starts the effect countdown, StartWaiting starts the recharge, and moving the
// clock and running a frame lets the timer pump fire whatever has ended. The outcome is read in
// three places: the GameSetting values, the booster events counted by Scene, and the
// PowerUpCollaborators hooks that some tests register to listen in. The restart tests carry the
// saved countdowns into a second World, whose clock may stand later. The final test ties the end
// of the rain to the tutorial.
bool FlagOf(PowerUpType kind) {
    switch (kind) {
        case PowerUpType::MiracleRain: return GameSetting::miracleRainActive;
        case PowerUpType::AntiBug: return GameSetting::antiBugActive;
        case PowerUpType::BeLikeBee: return GameSetting::beLikeBeeActive;
    }
    return false;
}

// Each kind gets its own World, so the event counts start from zero. Both countdowns start
// together. With Miracle Rain at level 1, effect 5 s and recharge 305 s, the flag is on at 4.5 s
// and off at 5.5 s, and the recharge is still running at 304.5 s and over at 305.5 s.
TEST_F(Timers, AUseRunsTheEffectThenTheRechargeEndsTheFixedMinutesAfterIt) {
    for (PowerUpType kind : {PowerUpType::MiracleRain, PowerUpType::AntiBug, PowerUpType::BeLikeBee}) {
        testing_support::TestWorld world;
        Scene here(world);
        PowerUpManager::InitInstance();
        TimedPowerup& powerUp = *PowerUpManager::Instance()->Get(kind);
        SCOPED_TRACE(powerUp.name);
        const int effect = static_cast<int>(powerUp.ActivedTime());
        const int recharge = powerUp.RechargeSeconds();

        Use(powerUp);
        EXPECT_TRUE(FlagOf(kind));
        // Of the three kinds, only Be Like Bee raises the production multiplier.
        EXPECT_EQ(GameSetting::boosterProduction, kind == PowerUpType::BeLikeBee ? 3 : 1);
        EXPECT_EQ(here.activations, 1);
        EXPECT_TRUE(powerUp.EffectRunning() && powerUp.Recharging());

        world.AdvanceClock(effect - 0.5);
        world.Step();
        EXPECT_TRUE(FlagOf(kind));
        world.AdvanceClock(1);
        world.Step();
        EXPECT_FALSE(FlagOf(kind));
        EXPECT_EQ(GameSetting::boosterProduction, 1);
        EXPECT_EQ(here.deactivations, 1);
        EXPECT_TRUE(powerUp.Recharging());

        world.AdvanceClock(recharge - effect - 1);  // 0.5 s before the recharge ends
        world.Step();
        EXPECT_TRUE(powerUp.Recharging());
        world.AdvanceClock(1);
        world.Step();
        EXPECT_FALSE(powerUp.Recharging());
        // The end of the recharge sends no second deactivation event.
        EXPECT_EQ(here.deactivations, 1);
    }
}

TEST_F(Timers, GrantsRestartARunningEffectAtFullLengthAndLeaveTheRechargeEndAlone) {
    Use(AntiBug());
    Pass(40);
    // 301 - 40 = 261 s. The second StartWaiting below must not begin the recharge afresh.
    const double rechargeLeft = AntiBug().timer->GetTimeLeftSeconds();
    AntiBug().ActivateXn(2);  // a doubled grant from the spin wheel
    AntiBug().StartWaiting();
    // SpanSeconds gives the length the countdown was set to, not what is left of it: 2 * 61 = 122
    // s.
    EXPECT_EQ(SpanSeconds(*AntiBug().activedTimer), 122);  // not added to the 21 s left
    EXPECT_NEAR(AntiBug().timer->GetTimeLeftSeconds(), rechargeLeft, 0.01);
    EXPECT_EQ(scene.activations, 2);
    EXPECT_EQ(scene.deactivations, 0);  // the old countdown was stopped without firing

    Rain().Activate(false);
    Pass(3);
    // A repeated use starts over at 5 s; the 2 s still left are not added.
    Rain().Activate(false);
    EXPECT_EQ(SpanSeconds(*Rain().activedTimer), 5);
}

TEST_F(Timers, MultipliedGrantsRunNTimesTheEffect) {
    struct Case {
        PowerUpType kind;
        int level;
        int n;
        double seconds;
    };
    // The length is n times the effect at that level: Be Like Bee runs 12 s at level 3, so a
    // double grant gives 24 s. The rows share one registry, so the last one also replaces a rain
    // that is already running.
    const Case cases[] = {
        {PowerUpType::BeLikeBee, 3, 2, 24},
        {PowerUpType::AntiBug, 2, 2, 126},
        {PowerUpType::MiracleRain, 1, 3, 15},
        {PowerUpType::MiracleRain, 1, 0, 5},  // no time at all would leave the flag on for good: once instead
    };
    for (const Case& c : cases) {
        TimedPowerup& powerUp = *Registry().Get(c.kind);
        SetLevel(powerUp, c.level);
        engine::LogCapture log;
        powerUp.ActivateXn(c.n);
        EXPECT_EQ(SpanSeconds(*powerUp.activedTimer), c.seconds) << powerUp.name << " x" << c.n;
        // Of these rows, only the one with n below 1 may leave this message in the log.
        EXPECT_EQ(log.Contains("gives no time"), c.n < 1);
    }
}

TEST_F(Timers, BeLikeBeeEndingWhileAntiBugRunsOnlyDropsTheMultiplier) {
    std::vector<std::string> seen;  // what the tab controller's end hooks see
    const HookRegistration hook1 = PowerUpCollaborators::Get().ViewActivate.Register([](PowerUpType) {});
    // Notes the flags as they stand when the hook is called, which shows that the power-up's own
    // flag is cleared before the view hears of the end.
    const HookRegistration hook2 = PowerUpCollaborators::Get().ViewDeActivate.Register([&](PowerUpType kind) {
        seen.push_back(std::to_string(static_cast<int>(kind)) + (FlagOf(kind) ? " still on" : " off") +
                       (GameSetting::antiBugActive ? ", anti bug on" : ""));
    });
    Use(AntiBug());
    Use(Bee());
    // Past the 10 s of Be Like Bee, well within the 61 s of Anti Bug.
    Pass(10.5);
    EXPECT_EQ(GameSetting::boosterProduction, 1);
    EXPECT_FALSE(GameSetting::beLikeBeeActive);
    EXPECT_TRUE(GameSetting::antiBugActive);
    EXPECT_EQ(seen, std::vector<std::string>{"2 off, anti bug on"});
}

TEST_F(Timers, TheSceneIsToldInOrderWhenItIsThere) {
    // The hooks write into one list, so the order between them is checked as well as the calls
    // themselves.
    std::vector<std::string> calls;
    PowerUpCollaborators& hooks = PowerUpCollaborators::Get();
    const HookRegistration hook3 = hooks.BoardActivateAntiBug.Register([&] { calls.push_back("board anti bug"); });
    const HookRegistration hook4 = hooks.BoardDeActivateAntiBug.Register([&] { calls.push_back("board anti bug off"); });
    const HookRegistration hook5 = hooks.ViewActivate.Register([&](PowerUpType kind) { calls.push_back("view " + std::to_string(static_cast<int>(kind))); });
    const HookRegistration hook6 = hooks.ViewDeActivate.Register([&](PowerUpType kind) { calls.push_back("view off " + std::to_string(static_cast<int>(kind))); });
    const HookRegistration hook7 = hooks.ActivateParticle.Register([&](PowerUpType, float seconds) { calls.push_back("particle " + std::to_string(static_cast<int>(seconds))); });
    const HookRegistration hook8 = hooks.DeActivateParticle.Register([&](PowerUpType) { calls.push_back("particle off"); });
    const HookRegistration hook9 = hooks.StartWaitingIndicator.Register([&](PowerUpType kind) { calls.push_back("indicator " + std::to_string(static_cast<int>(kind))); });
    const HookRegistration hook10 = hooks.ResetCalculatorFps.Register([&] { calls.push_back("fps"); });
    const HookRegistration hook11 = hooks.EndCalculatorFps.Register([&] { calls.push_back("fps end"); });

    Use(AntiBug());
    Pass(61.5);
    // The indicator call comes from StartWaiting, after Activate has told the board, the view and
    // the particles. The end is reported to those three in the same order. 61 is the effect length
    // in seconds.
    EXPECT_EQ(calls, (std::vector<std::string>{"board anti bug", "view 1", "particle 61", "indicator 1", "board anti bug off",
                                               "view off 1", "particle off"}));
    calls.clear();
    Rain().Activate(false);
    Rain().ActivateXn(2);  // no frame-counter restart for a grant
    Pass(10.5);
    // The grant replaces the running effect without an end in between, so two starts are followed
    // by a single set of end calls. The second particle length is the doubled 5 s.
    EXPECT_EQ(calls, (std::vector<std::string>{"fps", "view 0", "particle 5", "view 0", "particle 10", "fps end", "view off 0",
                                               "particle off"}));
}

TEST_F(Timers, MiracleRainCanBeLengthenedBySeconds) {
    // The L suffix picks the overload that takes seconds; Activate(false) goes to the one that
    // takes a flag.
    Rain().Activate(20L);  // nothing running: a fresh effect of 20 s, without the event
    EXPECT_TRUE(GameSetting::miracleRainActive);
    EXPECT_EQ(scene.activations, 0);
    EXPECT_EQ(SpanSeconds(*Rain().activedTimer), 20);
    Pass(5);
    Rain().Activate(10L);
    EXPECT_NEAR(Rain().activedTimer->GetTimeLeftSeconds(), 26, 0.01);  // 15 left + 10, shown rounded up
    // The real end lies 25 s after the extension: 24.5 s stops just short of it, and the extra
    // second passes it.
    Pass(24.5);
    EXPECT_TRUE(GameSetting::miracleRainActive);
    Pass(1);
    EXPECT_FALSE(GameSetting::miracleRainActive);
}

TEST_F(Timers, RegistryAnswersAboutRunningAndRechargingPowerUps) {
    bool badge = false;
    int refreshes = 0;
    const HookRegistration hook12 = PowerUpCollaborators::Get().UpdatePowerupNotification.Register([&](bool show) { badge = show; });
    const HookRegistration hook13 = PowerUpCollaborators::Get().OnWatchVideoCompleted.Register([&] { ++refreshes; });
    PowerUpManager& registry = Registry();
    registry.CheckNotification();
    EXPECT_TRUE(badge);
    // The first query is about effects, the second about recharges. The second turns true below
    // once all three timed power-ups are recharging.
    EXPECT_FALSE(registry.AnyPowerupActive() || registry.AllPowerupRemaining());

    Use(Bee());
    Pass(2.5);
    registry.CheckNotification();
    EXPECT_FALSE(badge);  // one recharging hides it, though two are ready
    EXPECT_TRUE(registry.AnyPowerupActive());
    EXPECT_EQ(registry.BeLikeBeeRemainerTime(), 248);  // 247.5 s left, with the second under way
    EXPECT_EQ(registry.AntibugActivateTime(), 0);

    Use(AntiBug());
    Use(Rain());
    // A second that has begun counts in full, so the times still read as whole lengths: 60.75 s
    // gives 61 and 304.75 s gives 305.
    Pass(0.25);
    EXPECT_TRUE(registry.AllPowerupRemaining());
    EXPECT_EQ(registry.AntibugActivateTime(), 61);
    EXPECT_EQ(registry.MiracleRainRemainerTime(), 305);
    EXPECT_EQ(registry.AntiBugRemainerTime(), 301);

    // Clears the recharges but leaves the effects running, and calls the refresh hook once.
    registry.ResetWatchingTimer();  // the refill video
    EXPECT_FALSE(registry.AllPowerupRemaining());
    EXPECT_EQ(registry.MiracleRainRemainerTime() + registry.AntiBugRemainerTime() + registry.BeLikeBeeRemainerTime(), 0);
    EXPECT_TRUE(registry.AnyPowerupActive());  // effects run on
    EXPECT_EQ(refreshes, 1);
    // Miracle Rain has now run 1.25 s of its 5 s, so a cleared flag here would mean that the reset
    // had cut the effect short.
    Pass(1);
    EXPECT_TRUE(GameSetting::antiBugActive && GameSetting::miracleRainActive);
}

TEST_F(Timers, RunningCountdownsComeBackAfterARestart) {
    Use(AntiBug());
    Use(Rain());
    Pass(20);  // Miracle Rain's effect is over; Anti Bug's has 41 s to go
    const Saved saved = SaveForRestart();

    testing_support::TestWorld next;
    // Time with the game closed counts: 20 s before the save and 30 s after it leave 61 - 50 = 11
    // s of Anti Bug's effect.
    saved.Into(next, 30);
    Scene restarted(next);
    PowerUpManager::InitInstance();
    PowerUpManager& registry = *PowerUpManager::Instance();
    AntiBugPowerUp& antiBug = *registry.Get<AntiBugPowerUp>();
    EXPECT_TRUE(antiBug.EffectRunning());
    EXPECT_EQ(registry.AntibugActivateTime(), 12);  // 11 s left, with the second under way
    EXPECT_FALSE(GameSetting::antiBugActive);  // until the indicator row re-applies it
    // Passing true applies the effect to the restored countdown; passing false, as a use does,
    // starts a new one.
    antiBug.Activate(true);
    EXPECT_TRUE(GameSetting::antiBugActive);
    EXPECT_EQ(registry.AntibugActivateTime(), 12);  // re-applying keeps the countdown
    EXPECT_EQ(registry.MiracleRainRemainerTime(), 256);  // 305 - 50 s, rounded up
    EXPECT_EQ(registry.AntiBugRemainerTime(), 252);

    next.AdvanceClock(11.5);
    next.Step();
    EXPECT_FALSE(GameSetting::antiBugActive);
    // The one event is Anti Bug's. Miracle Rain's effect ended before the save and is not reported
    // again.
    EXPECT_EQ(restarted.deactivations, 1);
    // That makes 263.5 s since the restart, beyond the longer of the two remaining recharges, 255
    // s.
    next.AdvanceClock(252);
    next.Step();
    EXPECT_FALSE(antiBug.Recharging() || registry.Get<MiracleRainPowerUp>()->Recharging());
}

TEST_F(Timers, AnEffectThatEndedWhileTheGameWasClosedEndsOnceOnTheFirstFrame) {
    Use(Bee());
    const Saved saved = SaveForRestart();

    testing_support::TestWorld next;
    // Be Like Bee's effect lasts 10 s and its recharge 250 s, so after 60 s the first is over and
    // the second has 190 s left.
    saved.Into(next, 60);
    Scene restarted(next);
    PowerUpManager::InitInstance();
    BeLikeBeePowerUp& bee = *PowerUpManager::Instance()->Get<BeLikeBeePowerUp>();
    // Several frames, so that an end reported twice would show in the count.
    next.Step(3);
    EXPECT_EQ(restarted.deactivations, 1);
    EXPECT_EQ(restarted.activations, 0);
    EXPECT_FALSE(bee.EffectRunning() || GameSetting::beLikeBeeActive);
    EXPECT_TRUE(bee.Recharging());
}

}  // namespace
}  // namespace powerup_test

namespace powerup_test {
namespace {

// Does nothing when shown or hidden and can always be shown, so the hand-over depends on the
// tutorial's own logic alone.
struct Step : TutorialStep {
    void Activate() override {}
    void DeActivate() override {}
    bool CanShow() override { return true; }
};

// The rain lasts 5 s at level 1, so after 5.5 s its end has reached the tutorial. With the tab bar
// shown the upgrade step begins; with it hidden the current step still ends but nothing follows
// it, hence None.
TEST(MiracleRainTutorial, TheEndOfTheRainHandsTheTutorialOnUnlessTheTabBarIsHidden) {
    for (bool tabBarHidden : {false, true}) {
        testing_support::TestWorld test;
        Scene scene(test);
        TutorialManager& tutorial = test.world().CreateObject("TutorialManager").AddComponent<TutorialManager>();
        // Both steps are registered, the one on show and the one after it, so the tutorial has
        // something to move on to.
        for (TutorialType type : {TutorialType::LookYourBoosterIsActive, TutorialType::UpgradeBooster}) {
            engine::GameObject& object = test.world().CreateObject("Step");
            object.SetActive(false);
            Step& step = object.AddComponent<Step>();
            step.type = type;
            tutorial.tutorialSteps.emplace_back(&step);
        }
        test.Step();
        tutorial.Activate(TutorialType::LookYourBoosterIsActive);
        PowerUpCollaborators& hooks = PowerUpCollaborators::Get();
        const HookRegistration view = hooks.ViewActivate.Register([](PowerUpType) {});
        const HookRegistration tabBar = hooks.TabBarHidden.Register([tabBarHidden] { return tabBarHidden; });
        PowerUpManager::InitInstance();
        PowerUpManager::Instance()->Get<MiracleRainPowerUp>()->Activate(false);
        test.AdvanceClock(5.5);
        test.Step();
        EXPECT_EQ(tutorial.currentTutorialType, tabBarHidden ? TutorialType::None : TutorialType::UpgradeBooster)
            << (tabBarHidden ? "hidden" : "shown");
    }
}

}  // namespace
}  // namespace powerup_test
