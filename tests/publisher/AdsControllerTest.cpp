// The publisher's ad layer over the desktop SDK stand-in: when each stored action runs relative to
// the frame, the demo-ad mode, a video that is not ready, and actions that run once only.

#include "publisher/AdsController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "tests/publisher/PublisherFixture.h"

namespace {

using MyApp::Api::FailedEventArgs;
using MyApp::Utils::AdsController;

// Writes "update <frame>" into the journal in every Update, so an action's place in the journal
// tells whether it ran before the frame's updates (inside the report) or after them (end of frame).
class FrameProbe : public engine::Component {
public:
    // Points at the fixture's vector and is used without a null check, so it must be set before
    // the first step runs Update.
    std::vector<std::string>* journal = nullptr;
    void Update() override { journal->push_back("update " + std::to_string(engine::Time::FrameCount())); }
};

// Probe lines, close, click and reward notes end in the frame number they ran in; failure notes
// end in the message instead. Tests that place no probe can therefore compare the whole journal
// with the expected callback lines.
class AdsControllerTest : public testing_support::PublisherFixture {
protected:
    void Probe() { Place<FrameProbe>("Probe").journal = &journal; }
    // The frame number is read when the returned callback runs, not when Note is called, so the
    // line dates the action itself.
    Callback<> Note(std::string what) {
        return [this, what] { journal.push_back(what + " " + std::to_string(engine::Time::FrameCount())); };
    }
    // The amount comes before the frame, as in "reward 0 42", because Frame() matches on the end
    // of the line.
    Callback<int> NoteReward(std::string what) {
        return [this, what](int amount) {
            journal.push_back(what + " " + std::to_string(amount) + " " + std::to_string(engine::Time::FrameCount()));
        };
    }
    // A missing message is written as "null" and an empty one as nothing, so code 1 with an empty
    // message gives "failed 1 " with its trailing space.
    Callback<FailedEventArgs> NoteFailure(std::string what) {
        return [this, what](const FailedEventArgs& args) {
            journal.push_back(what + " " + std::to_string(args.Code) + " " + args.Message.value_or("null"));
        };
    }
    // The journal lines of one frame.
    std::vector<std::string> Frame(uint64_t frame) const {
        std::vector<std::string> lines;
        // The leading space keeps frame 7 from matching "update 17", whose last two characters are
        // "17" and not " 7".
        const std::string suffix = " " + std::to_string(frame);
        for (const std::string& line : journal) {
            // The size test comes first because the subtraction is unsigned: a line shorter than
            // the suffix would wrap to a huge position and make compare throw.
            if (line.size() > suffix.size() && line.compare(line.size() - suffix.size(), suffix.size(), suffix) == 0)
                lines.push_back(line);
        }
        return lines;
    }
    // Has to be read before test.Step(), since it names the frame that step is about to run.
    uint64_t NextFrame() const { return engine::Time::FrameCount() + 1; }

    std::vector<std::string> journal;
};

TEST_F(AdsControllerTest, InterstitialCloseAndClickRunInsideTheReportAndTheRewardAtTheEndOfItsFrame) {
    AdsController& ads = StartAds();
    Probe();
    ads.ShowInterstitial(Note("closed"), Note("clicked"));
    // 0.6 s outlasts the fixture's interstitialSeconds of 0.5.
    test.StepSeconds(0.6);
    device().ads().Click();
    uint64_t frame = NextFrame();
    test.Step();
    // Comparing vectors checks order too: "clicked" ahead of "update" shows that the action ran
    // inside the report, before the probe's Update.
    EXPECT_EQ(Frame(frame), (std::vector<std::string>{"clicked " + std::to_string(frame), "update " + std::to_string(frame)}));
    CloseCard();
    frame = NextFrame();
    test.Step();
    EXPECT_EQ(Frame(frame), (std::vector<std::string>{"closed " + std::to_string(frame), "update " + std::to_string(frame)}));

    // The card has to be up as soon as this returns, since the loop below dereferences Shown()
    // before its first step.
    ads.ShowRewardVideo(NoteReward("reward"), NoteFailure("failed"));
    while (!device().ads().Shown()->rewarded) test.Step();
    frame = engine::Time::FrameCount();  // the network reported in this frame's platform pass
    EXPECT_EQ(Frame(frame), (std::vector<std::string>{"update " + std::to_string(frame), "reward 0 " + std::to_string(frame)}))
        << "after the updates, with 0 whatever the SDK's amount";
    CloseCard();
    test.StepSeconds(0.2);
    // Closing after the reward must not count as a skip; the 0.2 s stepped before this leaves time
    // for a late failure to reach the journal.
    EXPECT_EQ(std::count_if(journal.begin(), journal.end(), [](const std::string& l) { return l.rfind("failed", 0) == 0; }), 0);
}

TEST_F(AdsControllerTest, AVideoFailureRunsInsideItsReportAndASkipRunsTheFailureOnceAtTheEndOfTheFrame) {
    AdsController& ads = StartAds();
    device().ads().SetFill(engine::AdFill::Failure);
    ads.ShowRewardVideo(NoteReward("reward"), NoteFailure("failed"));
    // The fixture's failAfterSeconds is 0.5, so the report has arrived by 0.6 s.
    test.StepSeconds(0.6);
    EXPECT_EQ(journal, (std::vector<std::string>{"failed 0 Video could not be played"}));

    journal.clear();
    device().ads().SetFill(engine::AdFill::Fill);
    // Longer than the 0.2 s load time, so another video can be ready for the second show.
    test.StepSeconds(0.3);
    ads.ShowRewardVideo(NoteReward("reward"), NoteFailure("failed"));
    test.StepSeconds(0.2);
    CloseCard();  // before the countdown ends: a skip
    test.StepSeconds(0.3);
    // One line in total means one failure and no reward. The size is asserted because the next
    // line indexes the journal, and only the start of that line is pinned, not the skip's message.
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0].rfind("failed 0", 0), 0u);
}

TEST_F(AdsControllerTest, StoredActionsRunOnceEvenWhenTheSdkRepeatsAReport) {
    AdsController& ads = StartAds();
    ads.ShowInterstitial(Note("closed"), {});
    test.StepSeconds(0.6);
    CloseCard();
    test.Step();
    ads.interstitial->client->OnAdClosed.Raise(nullptr);  // a stray close
    ads.ShowRewardVideo(NoteReward("reward"), NoteFailure("failed"));
    WatchToTheEnd();
    CloseCard();
    test.Step(3);
    ads.rewardVideo->client->OnAdRewarded.Raise(nullptr, {});  // a repeated reward
    ads.rewardVideo->client->OnAdFailed.Raise(nullptr, {});     // a failed reload afterwards
    test.Step();
    ASSERT_EQ(journal.size(), 2u);
    EXPECT_EQ(journal[0].rfind("closed", 0), 0u);
    EXPECT_EQ(journal[1].rfind("reward 0", 0), 0u);
    EXPECT_TRUE(device().toasts().History().empty()) << "a reward action was stored once, so no rewarded toast";
}

TEST_F(AdsControllerTest, DemoModeRewardsAfterATenthOfARealSecondWithoutAnAd) {
    device().appInfo["demoAd"] = "y";
    device().ads().SetFill(engine::AdFill::NoFill);
    AdsController& ads = Place<AdsController>("AdsController");
    test.Step();
    EXPECT_TRUE(ads.IsRewardVideoLoaded()) << "ready with nothing loaded";
    int closes = 0;
    ads.OnRewardVideoAdClosed = [&closes] { ++closes; };
    engine::Time::SetTimeScale(0.0f);  // real-time waits go on while the game is frozen
    const double start = engine::Time::RealtimeSinceStartup();
    // Negative stands for "not rewarded yet". Five frames are 0.083 s, so it must still be
    // negative then; eight frames are 0.133 s, so by then it holds the time. The 0.02 tolerance is
    // a little over one frame.
    double rewardedAt = -1;
    ads.ShowRewardVideo([&](int) { rewardedAt = engine::Time::RealtimeSinceStartup() - start; }, NoteFailure("failed"));
    test.Step(5);
    EXPECT_LT(rewardedAt, 0.0);
    test.Step(3);
    EXPECT_NEAR(rewardedAt, 0.1, 0.02);
    EXPECT_FALSE(device().ads().Shown());
    // 35 frames since the show are 0.583 s, just short of 0.1 + 0.5 s; the next five bring it to
    // 0.667 s, past the close.
    test.Step(27);
    EXPECT_EQ(closes, 0);
    test.Step(5);
    EXPECT_EQ(closes, 1) << "the close follows half a real second later";
    EXPECT_TRUE(journal.empty());

    device().appInfo["demoAd"] = "Y";
    // The same controller gives a new answer, so the flag is read at each call. Without the demo
    // mode the NoFill setting shows through and nothing is loaded.
    EXPECT_FALSE(ads.IsRewardVideoLoaded()) << "only a lower-case y is the demo mode";
}

TEST_F(AdsControllerTest, AVideoThatIsNotReadyToastsAndFailsAtOnce) {
    // Set before the controller starts, so its first load already comes back empty.
    device().ads().SetFill(engine::AdFill::NoFill);
    AdsController& ads = StartAds();
    engine::Application::SetSystemLanguage(engine::SystemLanguage::ChineseSimplified);
    ads.ShowRewardVideo(NoteReward("reward"), NoteFailure("failed"));
    // Checked before any step, so the failure ran inside ShowRewardVideo. The line ends in a space
    // because the message is empty rather than null.
    EXPECT_EQ(journal, (std::vector<std::string>{"failed 1 "}));
    test.Step();
    ASSERT_FALSE(device().toasts().History().empty());
    EXPECT_EQ(device().toasts().History().back(), "广告暂未准备好");
    engine::Application::SetSystemLanguage(std::nullopt);

    // The failure above also dropped the stored reward action, so this report finds none and shows
    // the toast instead.
    ads.rewardVideo->client->OnAdRewarded.Raise(nullptr, {});  // a reward nobody asked for
    test.Step(2);  // the toast goes through the UI thread
    EXPECT_EQ(device().toasts().History().back(), "Rewarded");
}

TEST_F(AdsControllerTest, TheBannerIsOneHundredSixtyHighOnceItsUnitExists) {
    // Placed by hand instead of through StartAds, which would step past the state before the unit
    // exists.
    AdsController& ads = Place<AdsController>("AdsController");
    EXPECT_EQ(ads.GetBannerHeight(), 0.0f);
    test.Step();
    EXPECT_EQ(ads.GetBannerHeight(), 160.0f);
    EXPECT_EQ(ads.GetBannerWidth(), 1024.0f);
    EXPECT_FALSE(ads.IsBannerLoaded());
    test.StepSeconds(0.3);
    EXPECT_TRUE(ads.IsBannerLoaded());
    ads.ShowBanner();
    EXPECT_TRUE(device().ads().BannerVisible());
    ads.HideBanner();
    EXPECT_FALSE(device().ads().BannerVisible());

    // A Ref turns false once its component is destroyed, where a plain C++ reference would dangle
    // after the step below.
    engine::Ref<AdsController> copy(Place<AdsController>("Copy"));
    test.Step();
    EXPECT_TRUE(AdsController::Instance.Is(&ads));
    EXPECT_FALSE(copy) << "a second controller removes itself";
}

}  // namespace
