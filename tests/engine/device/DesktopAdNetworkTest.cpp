// The desktop ad network: what each fill setting makes the units report, and the order of a shown
// card's reports.

#include "engine/device/DesktopAdNetwork.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/device/DesktopDevice.h"
#include "engine/device/JavaBridge.h"
#include "tests/support/TestWorld.h"

namespace {

// Turns each callback into one line of text, the method name followed by its arguments, so a test
// can compare a whole sequence at once. Strings appear in quotes and numbers without, as in
// onAdRewarded "coins" 10.
class Listener : public engine::JavaProxy {
public:
    Listener() : engine::JavaProxy("com.merulin.base.OnAdListener") {}
    void Invoke(const std::string& method, const engine::JavaArgs& args) override {
        std::string line = method;
        for (const auto& arg : args) line += " " + arg.Describe();
        heard.push_back(line);
    }
    std::vector<std::string> heard;
};

class DesktopAdNetworkTest : public ::testing::Test {
protected:
    DesktopAdNetworkTest() {
        // These durations set the waits in the tests: a step of 0.6 s passes a load or an
        // interstitial of 0.5 s, and 1.1 s passes a video or a retry of 1.0 s.
        ads.settings().loadSeconds = 0.5f;
        ads.settings().videoSeconds = 1.0f;
        ads.settings().interstitialSeconds = 0.5f;
        ads.settings().retrySeconds = 1.0f;
    }
    // Brings a rewarded video to the loaded state and then forgets the load's reports, so a test
    // that calls this sees the reports from Show onwards.
    void LoadVideo() {
        ads.Load(engine::AdKind::RewardVideo, listener);
        test.StepSeconds(0.6);
        listener->heard.clear();
    }

    testing_support::TestWorld test;
    engine::DesktopAdNetwork& ads = test.world().GetSystem<engine::DesktopDevice>().ads();
    std::shared_ptr<Listener> listener = std::make_shared<Listener>();
};

TEST_F(DesktopAdNetworkTest, EachFillLoadsOrFailsAsARealNetworkWould) {
    struct Case {
        engine::AdFill fill;
        bool loads;
        std::string report;
        bool reachable;
    };
    // Failure loads like Fill, because its fault shows only when the video is played. NoFill and
    // Offline both fail to load, but Offline alone also makes the application report no network.
    const Case cases[] = {
        {engine::AdFill::Fill, true, "onAdLoaded", true},
        {engine::AdFill::Instant, true, "onAdLoaded", true},
        {engine::AdFill::Failure, true, "onAdLoaded", true},
        {engine::AdFill::NoFill, false, "onAdFailed \"No fill\"", true},
        {engine::AdFill::Offline, false, "onAdFailed \"No network connection\"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::AdFillName(c.fill));
        // Drops the unit left by the previous case before the fill changes, so that each case
        // loads from nothing.
        ads.Destroy(engine::AdKind::Interstitial);
        listener->heard.clear();
        ads.SetFill(c.fill);
        ads.Load(engine::AdKind::Interstitial, listener);
        test.StepSeconds(0.6);
        EXPECT_EQ(ads.IsLoaded(engine::AdKind::Interstitial), c.loads);
        ASSERT_FALSE(listener->heard.empty());
        EXPECT_EQ(listener->heard[0], c.report);
        EXPECT_EQ(engine::Application::InternetReachability() != engine::NetworkReachability::NotReachable, c.reachable);
    }
    // The last case leaves the fill at Offline. This wait exceeds the retry time of 1.0 s, so a
    // second failure joins the first without another call to Load.
    test.StepSeconds(1.1);
    EXPECT_EQ(listener->heard.size(), 2u) << "no fill retries by itself";
}

TEST_F(DesktopAdNetworkTest, AWatchedVideoRewardsAfterItsCountdownThenClosesAndReloads) {
    LoadVideo();
    ads.Show(engine::AdKind::RewardVideo);
    test.StepSeconds(0.5);
    ASSERT_TRUE(ads.Shown());
    // Half of the 1.0 s video has run. The next 0.6 s bring it to 1.1 s, past the end, and the
    // reward is given while the card is still open.
    EXPECT_FALSE(ads.Shown()->rewarded);
    test.StepSeconds(0.6);
    EXPECT_TRUE(ads.Shown()->rewarded);
    // A watched card stays up until it is closed. Closing also starts the next load, whose
    // onAdLoaded arrives within the 0.6 s that follow.
    EXPECT_TRUE(ads.Close());
    test.StepSeconds(0.6);
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"onAdOpened", "onAdStarted", "onAdRewarded \"coins\" 10",
                                                         "onAdCompleted", "onAdClosed", "onAdLoaded"}));
}

TEST_F(DesktopAdNetworkTest, ClosingBeforeTheEndSkipsTheRewardAndAFailingVideoNeverCloses) {
    LoadVideo();
    ads.Show(engine::AdKind::RewardVideo);
    test.StepSeconds(0.3);
    EXPECT_TRUE(ads.Close());
    // Lets the listener receive the reports of the close, but is far too short for the reload to
    // finish.
    test.Step();
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"onAdOpened", "onAdStarted", "onAdClosed"}));

    ads.SetFill(engine::AdFill::Failure);
    // Gives the reload that began with the close time to finish, so the next Show has a video to
    // play under the Failure setting.
    test.StepSeconds(0.6);
    listener->heard.clear();
    ads.Show(engine::AdKind::RewardVideo);
    test.StepSeconds(1.1);
    // Nobody called Close: the failing video took its card down itself, and onAdFailed stands in
    // place of onAdClosed as the last report.
    EXPECT_FALSE(ads.Shown());
    EXPECT_EQ(listener->heard,
              (std::vector<std::string>{"onAdOpened", "onAdStarted", "onAdFailed \"Video could not be played\""}));
}

TEST_F(DesktopAdNetworkTest, AnInterstitialClosesOnlyAfterItsCountdownAndReportsAClick) {
    ads.Load(engine::AdKind::Interstitial, listener);
    test.StepSeconds(0.6);
    listener->heard.clear();
    ads.Show(engine::AdKind::Interstitial);
    // No time has passed since Show, so the countdown of 0.5 s still refuses the close. A click is
    // accepted during that time and leaves the card open.
    EXPECT_FALSE(ads.Close());
    EXPECT_TRUE(ads.Click());
    test.StepSeconds(0.6);
    EXPECT_TRUE(ads.Close());
    test.Step();
    EXPECT_EQ(listener->heard,
              (std::vector<std::string>{"onAdOpened", "onAdOpening", "onAdLeftApplication", "onAdClosed"}));
}

TEST_F(DesktopAdNetworkTest, InstantReportsAWholeVideoAtOnce) {
    ads.SetFill(engine::AdFill::Instant);
    ads.Load(engine::AdKind::RewardVideo, listener);
    // No step lies between Load and this check: Instant has the unit loaded before Load returns.
    EXPECT_TRUE(ads.IsLoaded(engine::AdKind::RewardVideo));
    ads.Show(engine::AdKind::RewardVideo);
    // One step delivers everything, from the load to the reward and the close. The final
    // onAdLoaded belongs to the reload after the close, so the unit is ready again.
    test.Step();
    EXPECT_FALSE(ads.Shown());
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"onAdLoaded", "onAdOpened", "onAdStarted",
                                                         "onAdRewarded \"coins\" 10", "onAdCompleted", "onAdClosed",
                                                         "onAdLoaded"}));
}

}  // namespace
