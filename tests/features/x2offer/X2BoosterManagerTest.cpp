// The timed x2 offer: its Show and Died steps on the countdown, the refusals, the tap, the popup's
// grant, and the wall clock's tricks.

#include <string>

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/time/WallTime.h"
#include "engine/ui/Text.h"
#include "features/x2offer/X2BoosterManager.h"
#include "features/x2offer/X2BoosterPopup.h"
#include "shell/Bootstrap.h"
#include "tests/features/birdfly/BirdFlyFixture.h"

namespace {

using State = X2BoosterManager::X2BoosterState;

// The offer with its badge, countdown text and two places, beside the bird's cut-down scene.
class X2Test : public bird_test::BirdFixture {
public:
    // Wires the offer completely before the step that ends this method, so that its first frame
    // already finds its references, its scene and its table.
    void BuildOffer(bool tutorialDone = true) {
        Build(tutorialDone);
        engine::World& world = test.world();
        world.templates().Register(X2BoosterManager::kPopupPath, engine::Prefab{"X2BoosterPopup", [](engine::GameObject& root) {
                                       root.AddComponent<X2BoosterPopup>();
                                   }});
        engine::GameObject& badge = world.CreateObject("Badge");
        text = &testing_support::MakeRect(*test.Find("Canvas"), "Time", {0, 0}, {100, 40}, false).AddComponent<engine::Text>();
        engine::GameObject& shown = world.CreateObject("Shown");
        shown.transform().SetPosition({4, 0, 0});
        engine::GameObject& hidden = world.CreateObject("Hidden");
        hidden.transform().SetPosition({7, 0, 0});
        offer = &world.CreateObject("X2BoosterManager").AddComponent<X2BoosterManager>();
        offer->imageRect = badge.transform();
        offer->timeText = *text;
        offer->showingPos = shown.transform();
        offer->hidingPos = hidden.transform();
        offer->baseScene = *scene;
        // The offer holds a pointer to this fixture member, so a test that edits data later
        // changes what the next attempt can draw.
        data.x2Boosters = {{PowerUpType::BeLikeBee, 1}};
        offer->x2BoosterData = &data;
        test.Step();
    }
    // The length the countdown was set to, converted from ticks to seconds. It is not the time
    // left, which lets a test tell which delay was chosen.
    double Span() const { return static_cast<double>(offer->timer->setTimeSpan) / static_cast<double>(engine::kTicksPerSecond); }
    float BadgeX() const { return offer->imageRect->position().x; }
    // A reference whose object is gone yields null and is passed over. The first live popup
    // decides the result, so null also comes back when that one is of another kind.
    X2BoosterPopup* Popup() const {
        for (const auto& popup : scene->currentPopups) {
            if (engine::GameObject* object = popup.Get()) return object->GetComponent<X2BoosterPopup>();
        }
        return nullptr;
    }

    X2BoosterManager* offer = nullptr;
    engine::Text* text = nullptr;
    X2BoosterData data;
};

TEST_F(X2Test, TheOfferShowsAfterTheStartDelayCountsDownTwentySecondsHidesAndComesBackTwentySecondsLater) {
    BuildOffer();
    // With a view reaching from -9.6 to 9.6, 85 % of the height is -9.6 + 0.85 * 19.2 = 6.72,
    // which equals 9.6 * 0.7.
    EXPECT_FLOAT_EQ(offer->imageRect->position().y, 9.6f * 0.7f) << "at 85 % of the screen's height";
    EXPECT_FLOAT_EQ(BadgeX(), 7.0f) << "hidden";
    EXPECT_DOUBLE_EQ(Span(), 120);
    Play(120.5);
    ASSERT_EQ(offer->currentState, State::Show);
    EXPECT_EQ(text->text(), "00:20");
    test.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(BadgeX(), 4.0f) << "slid in over half a second";
    Play(10);
    EXPECT_EQ(text->text(), "00:11") << "10 s left: the timer counts the second under way";
    Play(9.5);
    EXPECT_EQ(text->text(), "00:01");
    Play(1);
    EXPECT_EQ(offer->currentState, State::Died);
    test.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(BadgeX(), 7.0f);
    // The 120 s wait belongs to the start; after a show that ran out, the wait is 20 s.
    EXPECT_DOUBLE_EQ(Span(), 20);
    Play(20.5);
    EXPECT_EQ(offer->currentState, State::Show);
}

// The cases share one running offer. Each sets up one obstacle, lets the pending countdown expire
// and expects a fresh 20 s wait in place of a show. Then the obstacle is cleared and the following
// attempt must succeed, which proves that the obstacle caused the refusal.
TEST_F(X2Test, TheOfferStaysAwayWhileItIsRefusedAndRetriesEveryTwentySeconds) {
    struct Case {
        const char* name;
        void (*refuse)(X2Test&);
    };
    const Case cases[] = {
        {"the tutorial is not done", [](X2Test&) { TutorialManager::instance->SetTutorialDone(false); }},
        {"a spin result waits", [](X2Test&) { GameSceneLinks::Get().WaitingToShowRewardPopup = [] { return true; }; }},
        {"a power-up effect runs", [](X2Test&) { PowerUpManager::Instance()->Get(PowerUpType::AntiBug)->Activate(false); }},
        {"the asset offers nothing", [](X2Test& t) { t.data.x2Boosters.clear(); }},
    };
    BuildOffer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.refuse(*this);
        // Left gives what remains of the countdown, so the extra 0.1 s lands just past the
        // attempt, however much of the wait the previous case used up.
        Play(Left(*offer->timer) + 0.1);
        EXPECT_EQ(offer->currentState, State::Died);
        EXPECT_DOUBLE_EQ(Span(), 20);
        // Lifted again, the next attempt shows it; a tap hides it for the next case.
        TutorialManager::instance->SetTutorialDone(true);
        GameSceneLinks::Get().WaitingToShowRewardPopup = nullptr;
        // The anti-bug case leaves a real effect running. Its timer is stopped and the effect
        // switched off by hand, or it would go on refusing the offer. The timer may be null, hence
        // the check.
        TimedPowerup& antiBug = *PowerUpManager::Instance()->Get(PowerUpType::AntiBug);
        if (antiBug.activedTimer) antiBug.activedTimer->Invalidate();
        antiBug.DeActivate();
        data.x2Boosters = {{PowerUpType::BeLikeBee, 1}};
        Play(20.5);
        EXPECT_EQ(offer->currentState, State::Show);
        // The offer leaves through its own 20 s countdown here; 21 s is enough to reach Died, so
        // the next case starts from a hidden offer.
        Play(21);
    }
}

TEST_F(X2Test, ATapHidesTheOfferAtOnceOpensThePopupAndTheNextAttemptComesAfterTheNewRestart) {
    BuildOffer();
    // 30 differs from the 20 s wait after an untouched offer, so the span of 30 checked below
    // shows that a tap picks this setting.
    GameConfigManager::instance->gameconfig.x2BoosterNewTimeRestart = 30;
    Bootstrap& gate = test.world().CreateObject("Bootstrap").AddComponent<Bootstrap>();
    offer->OnX2BoosterButtonClick();
    EXPECT_EQ(Popup(), nullptr) << "hidden: the tap does nothing";
    Play(121);
    ASSERT_EQ(offer->currentState, State::Show);
    // Each refusal is tried alone: the bird's flag is cleared again before the gate is closed.
    bird->clicking = true;
    offer->OnX2BoosterButtonClick();
    bird->clicking = false;
    gate.StartWaitForCanClick("other");
    offer->OnX2BoosterButtonClick();
    // An accepted tap shows its popup some frames later, so without these steps a null popup would
    // prove nothing.
    test.Step(2);
    EXPECT_EQ(Popup(), nullptr) << "refused during a bird tap and while the tap gate is closed";
    // Long enough for the gate to open again. The next tap succeeds, which also shows that the
    // refused ones left the offer in Show.
    test.StepSeconds(0.2);
    offer->OnX2BoosterButtonClick();
    EXPECT_EQ(offer->currentState, State::Died);
    ASSERT_NE(offer->currentItem, nullptr);
    EXPECT_EQ(offer->currentItem->type, PowerUpType::BeLikeBee);
    EXPECT_DOUBLE_EQ(Span(), 30);
    test.Step(2);
    EXPECT_NE(Popup(), nullptr);
    test.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(BadgeX(), 7.0f);
}

TEST_F(X2Test, AWatchedVideoRunsTheDrawnPowerUpForTwiceItsTimeOnceAndNoGrantsNothing) {
    BuildOffer();
    TimedPowerup& bee = *PowerUpManager::Instance()->Get(PowerUpType::BeLikeBee);
    Play(121);
    offer->OnX2BoosterButtonClick();
    test.Step(2);
    ASSERT_NE(Popup(), nullptr);
    Popup()->OnNoButtonClick();
    test.Step(2);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_FALSE(bee.activedTimer && bee.activedTimer->isActive) << "no grants nothing";

    Play(31);
    ASSERT_EQ(offer->currentState, State::Show);
    offer->OnX2BoosterButtonClick();
    test.Step(2);
    X2BoosterPopup* popup = Popup();
    ASSERT_NE(popup, nullptr);
    // Set directly in place of a finished video. The popup picks the flag up in a following frame,
    // where it grants the power-up and closes.
    popup->watchVideoCompleted = true;
    test.Step(2);
    EXPECT_EQ(Popup(), nullptr) << "granted and closed";
    ASSERT_TRUE(bee.activedTimer && bee.activedTimer->isActive);
    // The doubled time is cut to whole seconds: 7.6 s, for example, would double to 15.2 and run
    // for 15.
    EXPECT_DOUBLE_EQ(Seconds(*bee.activedTimer), static_cast<int>(bee.ActivedTime() * 2));
    EXPECT_TRUE(bee.timer && bee.timer->isActive) << "the recharge runs";
    test.prefs().SimulateCrash();
    EXPECT_TRUE(test.prefs().HasKey(bee.id + "activeTimer")) << "a kill right after the grant keeps it";
}

// The offer lasts 20 s and is disturbed after 5, so an unaffected countdown has 15 left. Setting
// the clock back a day must not add a day to that: the offer leaves after one full span of 20 s at
// the latest. Setting it forward puts the deadline in the past, so the next check hides the offer.
TEST(X2ClockTest, TheWallClockNeitherKeepsTheOfferOnScreenNorBringsAStoredCountdownBack) {
    const int64_t second = engine::kTicksPerSecond;
    struct Case {
        const char* name;
        bool storedDueSoon;     // the last run left a countdown ending in 5 s
        double shiftWhileShown; // seconds the wall clock jumps 5 s after the offer shows
        bool zoneShift;         // the time zone moves then
        double hiddenAfter;     // seconds from that moment until it hides
    };
    const Case cases[] = {
        {"a countdown left by the last run is dropped", true, 0, false, 15},
        {"the clock set back a day: the offer still leaves", false, -86400, false, 20},
        {"the clock set forward a day: the offer leaves at once", false, 86400, false, 0},
        {"a time-zone change moves nothing", false, 0, true, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TestWorld run;
        powerup_test::Scene services(run);
        run.prefs().SetInt("Tutorial_Done_Key", 1);
        run.world().CreateObject("TutorialManager").AddComponent<TutorialManager>();
        const std::string key = std::string(X2BoosterManager::Key) + "timer";
        if (c.storedDueSoon) {
            // The deadline and the span go under two keys, before the manager exists to read them.
            // Had the countdown been taken up, the first offer would come after about 5 s instead
            // of 120.
            run.prefs().SetString(key, std::to_string(engine::WallTime::ToBinaryUtc(run.clock().UtcNowTicks() + 5 * second)));
            run.prefs().SetString(key + "Timespan", std::to_string(20 * second));
        }
        X2BoosterManager& manager = run.world().CreateObject("X2BoosterManager").AddComponent<X2BoosterManager>();
        X2BoosterData offers;
        offers.x2Boosters = {{PowerUpType::AntiBug, 1}};
        manager.x2BoosterData = &offers;
        run.Step();
        double elapsed = 0;
        // Wall clock and frames advance together, a second each, so the jump below is the one
        // thing that sets them apart.
        auto tick = [&] {
            run.AdvanceClock(1);
            run.StepSeconds(1);
            elapsed += 1;
        };
        while (manager.currentState == State::Died && elapsed < 300) tick();
        EXPECT_NEAR(elapsed, 121, 1.5) << "the first offer comes after the full start delay";
        for (int i = 0; i < 5; ++i) tick();
        // Moves the clock without running a frame, so the manager meets the jump in the next tick.
        run.AdvanceClock(c.shiftWhileShown);
        if (c.zoneShift) run.clock().SetLocalOffsetSeconds(static_cast<int>(run.clock().LocalOffsetTicks() / second) + 5 * 3600);
        const double shownAt = elapsed;
        while (manager.currentState == State::Show && elapsed < shownAt + 100) tick();
        // The state is sampled once a second, so a hide is seen up to a tick late: 15 is expected
        // as 16, and an immediate hide as 1, the first tick after the jump.
        EXPECT_NEAR(elapsed - shownAt, c.hiddenAfter + 1, 1.5);
    }
}

}  // namespace
