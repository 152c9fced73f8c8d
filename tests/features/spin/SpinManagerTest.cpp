// The spin wheel's model: the target angle of every segment, how the result is chosen (first spin,
// fake card, no card to give), the turn, the free and video spins with their countdown, and what a
// result grants.

#include "features/spin/SpinManager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/LevelManager.h"
#include "board/TreeManager.h"
#include "engine/log/Log.h"
#include "features/spin/SpinCollaborators.h"
#include "tests/features/powerups/PowerUpFixture.h"

namespace {

using powerup_test::Scene;

SpinItem Segment(SpinType type, int weight) {
    SpinItem item;
    item.type = type;
    item.weight = weight;
    return item;
}

// One call of the popup hook, kept so that tests can check how many popups opened, in which order
// and with what.
struct Opened {
    SpinRewardItem result;
    bool spinFree;
};

class SpinTest : public ::testing::Test {
protected:
    SpinTest() {
        TreeManager::InitInstance();
        PowerUpManager::InitInstance();
        SpinCollaborators& hooks = SpinCollaborators::Get();
        popupHook = hooks.OpenRewardPopup.Register([this](const SpinRewardItem& result, bool spinFree) { opened.push_back({result, spinFree}); });
        // Reports a video as ready at once, inside the call, so no test has to wait for loading.
        videoReadyHook = hooks.CheckReloadVideo.Register([](std::function<void()> ready) { ready(); });
        // Only stores the two callbacks. The video stays open until a test calls one of them,
        // which lets the test choose how long it lasts and how it ends.
        showVideoHook = hooks.ShowVideo.Register([this](std::function<void(bool)> completion, std::function<void()> failure) {
            videoDone = std::move(completion);
            videoFailed = std::move(failure);
        });
        spin = &test.world().CreateObject("Spin").AddComponent<SpinManager>();
        test.Step();  // Start
        // The fake card draw would override the segment weights, so it is off unless a test turns
        // it on.
        GameSetting::SetFakeSpecialTree(false);
    }

    // A wheel of `count` segments of one type, all weight 0 but segment `winner`.
    void Wheel(int count, int winner, SpinType type = SpinType::AddenSpin) {
        wheel.spinItem.assign(static_cast<size_t>(count), Segment(type, 0));
        // A negative winner leaves every weight at 0; together with a count of 0 it gives the
        // empty wheel.
        if (winner >= 0) wheel.spinItem[static_cast<size_t>(winner)].weight = 1;
        spin->spinData = &wheel;
        // A pending first spin prefers a card over the weights, so it is cleared to let `winner`
        // decide.
        GameSetting::WriteBool(test.prefs(), SpinManager::FirstSpinKey, false);
    }
    // Runs the turn and the half second after it.
    void Settle() { test.StepSeconds(spin->timeToSpin + SpinManager::kResultDelay + 0.1); }
    // The default is true, so a false here can only come from a stored value.
    bool ShowAdsClaim() { return GameSetting::ReadBool(test.prefs(), SpinManager::ShowAdsClaimKey, true); }
    double CountdownLeft() { return spin->timer->isActive ? spin->timer->GetTimeLeftSeconds() : 0; }

    testing_support::TestWorld test;
    Scene scene{test};
    SpinManager* spin = nullptr;
    SpinData wheel;
    std::vector<Opened> opened;
    // The registrations are declared after `opened`, so they are destroyed before the vector that
    // the popup hook writes to.
    HookRegistration popupHook;
    HookRegistration videoReadyHook;
    HookRegistration showVideoHook;
    std::function<void(bool)> videoDone;
    std::function<void()> videoFailed;
};

TEST_F(SpinTest, EverySegmentHasItsTargetAngle) {
    struct Case {
        int segments;
        int index;
        float target;
    };
    // The target is three full turns, 1080 degrees, plus the index times the segment's width in
    // whole degrees. With 8 segments the width is 45, so index 5 gives 1080 + 225 = 1305. With 7
    // segments 360 / 7 is cut to 51, so index 6 gives 1080 + 306 = 1386, not 1388.57.
    const Case cases[] = {{8, 0, 1080}, {8, 1, 1125}, {8, 5, 1305}, {8, 7, 1395}, {7, 1, 1131}, {7, 6, 1386}, {1, 0, 1080}};
    for (const Case& c : cases) {
        Wheel(c.segments, c.index);
        const std::optional<float> target = spin->SpinAngle();
        ASSERT_TRUE(target.has_value());
        EXPECT_EQ(*target, c.target) << c.segments << " segments, index " << c.index;
        // The chosen item is a pointer into the wheel's own vector, not a copy, so replacing the
        // segments leaves it invalid until the next draw.
        EXPECT_EQ(spin->currentSpinItem, &wheel.spinItem[static_cast<size_t>(c.index)]);
    }
}

TEST_F(SpinTest, TheFirstSpinStopsOnACardAndTheFakeDrawLeavesTheFirstSpinPending) {
    spin->spinData = &SpinData::Instance();  // the shipped wheel
    GameSetting::WriteBool(test.prefs(), SpinManager::FirstSpinKey, true);
    ASSERT_TRUE(spin->SpinAngle());
    EXPECT_EQ(spin->currentSpinItem->type, SpinType::CollectCard);
    // Searching backwards from position 0 can only match at the start, so this is a prefix check;
    // the rest of the text depends on the card drawn.
    EXPECT_EQ(spin->currentSpinItem->rewardDescription.rfind("+1 <color=#FEFFD7>", 0), 0u);
    EXPECT_FALSE(GameSetting::ReadBool(test.prefs(), SpinManager::FirstSpinKey, true));

    // The first draw used up the flag, so it is set again. At 100 percent the fake draw is
    // certain, and the flag surviving shows that this draw comes ahead of the first-spin rule and
    // does not consume it.
    GameSetting::WriteBool(test.prefs(), SpinManager::FirstSpinKey, true);
    GameSetting::SetFakeSpecialTree(true);
    GameConfigManager::instance->gameconfig.percentSpecialTreeFake = 100;
    ASSERT_TRUE(spin->SpinAngle());
    EXPECT_EQ(spin->currentSpinItem->type, SpinType::CollectCard);
    EXPECT_TRUE(GameSetting::ReadBool(test.prefs(), SpinManager::FirstSpinKey, false));
}

TEST_F(SpinTest, WithoutACardTreeTheWheelPicksAmongTheOtherSegments) {
    // The card segment holds 50 of the 51 weight points, so it would nearly always win if it
    // stayed in the draw. Without it only the extra spin has any weight, which makes the result
    // certain.
    wheel.spinItem = {Segment(SpinType::CollectCard, 50), Segment(SpinType::AddenSpin, 1), Segment(SpinType::ActiveBeLikeBee, 0)};
    spin->spinData = &wheel;
    struct Case {
        const char* name;
        int seed;  // the specials' generation: planted ones take no card, though their cards are not complete
        bool complete;
    };
    const Case cases[] = {{"every special complete: no card can be given", 0, true}, {"cards left, but no tree to take them", 1, false}};
    for (const Case& c : cases) {
        for (Tree* tree : TreeManager::Instance()->SpecialTrees()) {
            tree->upgrader.seed = c.seed;
            tree->SetCollectCard(c.complete ? tree->cardRequire : 0);
        }
        // Set for each case, so that even a first spin, which prefers a card, has to fall back to
        // the other segments.
        GameSetting::WriteBool(test.prefs(), SpinManager::FirstSpinKey, true);
        ASSERT_TRUE(spin->SpinAngle()) << c.name;
        EXPECT_EQ(spin->currentSpinItem->type, SpinType::AddenSpin) << c.name;
    }
}

TEST_F(SpinTest, AnEmptyWheelDoesNotSpin) {
    Wheel(0, -1);
    engine::LogCapture log;
    spin->Spin();
    test.Step();
    EXPECT_FALSE(spin->Spinning() || spin->WaitingToShowRewardPopup());
    EXPECT_EQ(spin->spinState, SpinManager::SpinState::ReadyToSpin);
    EXPECT_TRUE(log.Contains("Can't Spin"));
}

TEST_F(SpinTest, AFreeSpinTurnsToItsSegmentThenStartsTheReload) {
    Wheel(8, 3, SpinType::ActiveBeLikeBee);
    ASSERT_EQ(spin->spinState, SpinManager::SpinState::ReadyToSpin);
    spin->Spin();
    EXPECT_TRUE(spin->Spinning() && spin->WaitingToShowRewardPopup());
    test.StepSeconds(spin->timeToSpin / 2);
    EXPECT_GT(spin->WheelAngle(), 0);
    EXPECT_LT(spin->WheelAngle(), 1215);
    // The extra 0.05 s carries the turn past its end but stays well inside the result delay, so
    // the wheel can be seen at rest before the popup opens.
    test.StepSeconds(spin->timeToSpin / 2 + 0.05);
    EXPECT_FALSE(spin->Spinning());
    EXPECT_EQ(spin->WheelAngle(), 1215);  // 3 * 45 + 3 turns
    EXPECT_TRUE(opened.empty());          // the result waits half a second
    test.StepSeconds(SpinManager::kResultDelay);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].result.rewardType, SpinType::ActiveBeLikeBee);
    EXPECT_EQ(opened[0].result.rewardValue, 10);  // Be Like Bee's effect time at level 1
    EXPECT_TRUE(opened[0].spinFree);
    EXPECT_TRUE(spin->WaitingToShowRewardPopup());  // until the popup's claim
    EXPECT_EQ(spin->spinState, SpinManager::SpinState::RemainingWithVideo);
    EXPECT_TRUE(ShowAdsClaim());
    EXPECT_EQ(test.prefs().GetInt(SpinManager::VideoCountKey, -1), 1);
    test.AdvanceClock(0.5);
    EXPECT_NEAR(CountdownLeft(), 20.5, 0.01);  // 19.5 s, and the second under way

    spin->Spin();  // refused while the reload runs
    EXPECT_FALSE(spin->Spinning());
    // With the half second above this makes 20.5 s, past the 20 s reload; the step then lets the
    // timer notice that it has ended.
    test.AdvanceClock(20);
    test.Step();
    EXPECT_EQ(spin->spinState, SpinManager::SpinState::ReadyToSpin);
}

TEST_F(SpinTest, AnExtraSpinMakesTheFreeSpinAvailableAtOnce) {
    Wheel(8, 0, SpinType::AddenSpin);
    // A free spin with an ordinary result stores true here, so starting from false shows that an
    // extra spin leaves the value alone.
    GameSetting::WriteBool(test.prefs(), SpinManager::ShowAdsClaimKey, false);
    spin->Spin();
    Settle();
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(spin->spinState, SpinManager::SpinState::ReadyToSpin);
    EXPECT_FALSE(spin->WaitingToShowRewardPopup() || spin->timer->isActive);
    EXPECT_FALSE(ShowAdsClaim());  // unchanged by an extra spin
}

TEST_F(SpinTest, AVideoSpinPausesTheReloadAndResumesItWithItsWholeSeconds) {
    Wheel(8, 2, SpinType::ActiveAntiBug);
    spin->Spin();
    Settle();
    ASSERT_EQ(spin->spinState, SpinManager::SpinState::RemainingWithVideo);
    test.AdvanceClock(2.4);  // 17.6 s left: the countdown reads 18.6 s

    spin->SpinFromVideo();
    EXPECT_FALSE(spin->timer->isActive);
    EXPECT_FALSE(test.prefs().HasKey("SpinDatatimer"));
    test.AdvanceClock(30);  // the video plays; the reload stands still
    test.Step();
    videoDone(true);
    test.Step();
    EXPECT_TRUE(spin->Spinning());
    Settle();
    // The first entry is the free spin that started the reload, the second is the video spin.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_FALSE(opened[1].spinFree);
    EXPECT_FALSE(ShowAdsClaim());
    // The free spin set the count to 1, and the video spin uses it up.
    EXPECT_EQ(test.prefs().GetInt(SpinManager::VideoCountKey, -1), 0);
    EXPECT_EQ(spin->spinState, SpinManager::SpinState::RemainingWithVideo);
    test.AdvanceClock(0.5);
    EXPECT_NEAR(CountdownLeft(), 18.5, 0.01);  // 18 whole seconds again, less the half second just gone, + 1
}

TEST_F(SpinTest, AFailedVideoResumesTheReloadWithoutASpin) {
    struct Case {
        const char* name;
        double leftWhenTheVideoStarts;  // seconds of the reload
        SpinManager::SpinState after;
        double reload;                   // what the countdown reads half a second after (the second under way counted)
    };
    // With 10.2 s left the countdown reads 11.2 s and resumes from 11 whole seconds. Half a second
    // later 10.5 s remain, which reads as 11.5.
    const Case cases[] = {
        {"with time left", 10.2, SpinManager::SpinState::RemainingWithVideo, 11.5},
        // The reload ended a moment ago but has not ticked yet: nothing is left to wait for.
        {"at its very end", -0.5, SpinManager::SpinState::ReadyToSpin, 0},
    };
    for (const Case& c : cases) {
        testing_support::TestWorld world;
        Scene here(world);
        TreeManager::InitInstance();
        const HookRegistration hook4 = SpinCollaborators::Get().CheckReloadVideo.Register([](std::function<void()> ready) { ready(); });
        std::function<void()> failed;
        const HookRegistration hook5 = SpinCollaborators::Get().ShowVideo.Register([&](std::function<void(bool)>, std::function<void()> failure) { failed = failure; });
        const HookRegistration hook6 = SpinCollaborators::Get().OpenRewardPopup.Register([](const SpinRewardItem&, bool) {});
        SpinManager& wheelOwner = world.world().CreateObject("Spin").AddComponent<SpinManager>();
        world.Step();
        SpinData one;
        one.spinItem = {Segment(SpinType::ActiveAntiBug, 1)};
        wheelOwner.spinData = &one;
        GameSetting::WriteBool(world.prefs(), SpinManager::FirstSpinKey, false);
        wheelOwner.Spin();
        world.StepSeconds(wheelOwner.timeToSpin + SpinManager::kResultDelay + 0.1);
        // Leaves the wanted time on the 20 s reload: 10.2 s left means advancing 9.8 s, and -0.5
        // means 20.5 s. The world is not stepped here, so in the second case the timer is still
        // active when the video starts.
        world.AdvanceClock(20 - c.leftWhenTheVideoStarts);

        wheelOwner.SpinFromVideo();
        failed();
        world.Step();
        EXPECT_FALSE(wheelOwner.Spinning()) << c.name;
        EXPECT_EQ(wheelOwner.spinState, c.after) << c.name;
        world.AdvanceClock(0.5);
        EXPECT_NEAR(wheelOwner.timer->isActive ? wheelOwner.timer->GetTimeLeftSeconds() : 0, c.reload, 0.01) << c.name;
    }
}

TEST_F(SpinTest, NoResultIsLeftPendingForGood) {
    // A video spin whose wheel cannot turn gives the reload back.
    Wheel(8, 2, SpinType::ActiveAntiBug);
    spin->Spin();
    Settle();
    // The fixture's popup hook only records the result and never claims it. Clearing the flag by
    // hand makes the check below speak for the video spin alone.
    spin->SetWaitingToShowRewardPopup(false);  // the popup's claim
    test.AdvanceClock(10.5);
    spin->SpinFromVideo();
    // The wheel is emptied while the video plays, so the completed video finds no segment to stop
    // on.
    Wheel(0, -1);
    videoDone(true);
    test.Step();
    EXPECT_FALSE(spin->Spinning() || spin->WaitingToShowRewardPopup());
    ASSERT_TRUE(spin->timer->isActive);
    EXPECT_EQ(spin->spinState, SpinManager::SpinState::RemainingWithVideo);

    // A result with no popup to show it does not keep the game waiting for its claim.
    popupHook.Reset();
    // Runs out the resumed reload, so that the next spin is a free one again.
    test.AdvanceClock(20);
    test.Step();
    Wheel(1, 0, SpinType::ActiveBeLikeBee);
    engine::LogCapture log;
    spin->Spin();
    Settle();
    EXPECT_FALSE(spin->WaitingToShowRewardPopup());
    EXPECT_TRUE(log.Contains("no reward popup"));
}

TEST_F(SpinTest, APowerUpResultRunsItsEffectAndRecharge) {
    struct Case {
        bool x2;
        double effect;
    };
    // Doubling turns 61 s into 122 s. The second case runs while the first effect is still active,
    // so 122 also shows that a new grant replaces the running time; adding to it would give 183.
    for (const Case& c : {Case{false, 61}, Case{true, 122}}) {
        Wheel(1, 0, SpinType::ActiveAntiBug);
        // Draws without turning the wheel. This has to come first, because ReceiveSpinValue grants
        // the item the draw selected.
        ASSERT_TRUE(spin->SpinAngle());
        spin->ReceiveSpinValue(c.x2);
        const AntiBugPowerUp& antiBug = *PowerUpManager::Instance()->Get<AntiBugPowerUp>();
        EXPECT_EQ(static_cast<double>(antiBug.activedTimer->setTimeSpan) / engine::kTicksPerSecond, c.effect);
        EXPECT_TRUE(antiBug.Recharging() && GameSetting::antiBugActive);
    }
}

TEST_F(SpinTest, TheBadgeAndTheBirdFollowTheWheel) {
    std::vector<bool> badge;
    int birdsSent = 0;
    SpinCollaborators& hooks = SpinCollaborators::Get();
    const HookRegistration hook7 = hooks.CanShowNotification.Register([] { return true; });
    const HookRegistration hook8 = hooks.SpinPanelOpen.Register([] { return false; });
    const HookRegistration hook9 = hooks.UpdateSpinNotification.Register([&](bool shown) { badge.push_back(shown); });
    const HookRegistration hook10 = hooks.BirdFlying.Register([] { return true; });
    const HookRegistration hook11 = hooks.DiedBySpin.Register([&] { ++birdsSent; });
    spin->UpdateUI();
    Wheel(2, 1);
    spin->Spin();
    // Comparing the whole list also rules out repeated or extra badge updates.
    EXPECT_EQ(badge, (std::vector<bool>{true, false}));  // shown while ready, hidden when the wheel starts
    EXPECT_EQ(birdsSent, 1);
}

}  // namespace
