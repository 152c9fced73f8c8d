// The game's ad manager over the real publisher layer and the desktop SDK stand-in: banner events,
// the interstitial's level and pacing gates, and rewarded videos behind the video-loading overlay.

#include "ads/AdsGameManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/ControlLoadingVideo.h"
#include "ads/LoadingVideo.h"
#include "board/LevelManager.h"
#include "framework/EventDispacher.h"
#include "framework/EventName.h"
#include "framework/GameSetting.h"
#include "tests/publisher/PublisherFixture.h"

namespace {

using BaseCorvane::AdsGameManager;
using BaseCorvane::ControlLoadingVideo;
using BaseCorvane::LoadingVideo;

// A button's owner: its callbacks are built from itself, so they die with it.
class VideoButtonOwner : public engine::Component {
public:
    int watched = 0;
    int failed = 0;
    void OnWatched(bool) { ++watched; }
    void OnFailed() { ++failed; }
    // Hands over both endings of the request: Continue for when a video is ready, OnFailed for
    // when none can be had.
    void Press() {
        AdsGameManager::Instance->CheckReloadVideo(Callback<>(*this, &VideoButtonOwner::Continue),
                                                   Callback<>(*this, &VideoButtonOwner::OnFailed));
    }
    void Continue() {
        // Returns without counting anything when no video is ready, so neither counter moves for a
        // call that shows nothing.
        if (!AdsGameManager::Instance->IsVideoReady()) return;
        AdsGameManager::Instance->ShowVideo(Callback<bool>(*this, &VideoButtonOwner::OnWatched),
                                            Callback<>(*this, &VideoButtonOwner::OnFailed));
    }
};

class AdsGameManagerTest : public testing_support::PublisherFixture {
protected:
    void SetUp() override {
        StartAds();
        manager = &Place<AdsGameManager>("AdsGameManager");
        engine::GameObject& overlayHolder = world().CreateObject("ControlLoadingVideo");
        overlay = &overlayHolder.AddComponent<ControlLoadingVideo>();
        engine::GameObject& root = world().CreateObject("Overlay", &overlayHolder);
        view = &root.AddComponent<LoadingVideo>();
        view->messageLoadingVideo = world().CreateObject("Loading", &root);
        view->messageLoadingVideoFailed = world().CreateObject("Failed", &root);
        view->messageLCheckNetwork = world().CreateObject("Offline", &root);
        // Just the root is hidden. The controller sits on the holder above it, which stays active,
        // so it can still bring the overlay up and time its messages.
        root.SetActive(false);
        overlay->overlayRoot = root;
        overlay->LoadingVideoScript = *view;
        // Short waits keep the tests quick: 1 s for loading, 1 s for failed, 2 s for offline. The
        // tests step 1.05 s at a time, which passes one whole second with a small margin.
        overlay->timeShowLoading = 1;
        overlay->timeShowLoadingFailed = 1;
        overlay->timeShowNotConnectNetwork = 2;
        owner = &Place<VideoButtonOwner>("Button");
        // Lets the new components start before a test body uses them.
        test.Step();
    }
    // Which message shows: "" when the overlay is down.
    std::string Message() const {
        if (!overlay->overlayRoot->activeSelf()) return "";
        for (const auto* message : {&view->messageLoadingVideo, &view->messageLoadingVideoFailed, &view->messageLCheckNetwork}) {
            if ((*message)->activeSelf()) return (*message)->name();
        }
        // The overlay is up with no message active. This has its own answer so that a test cannot
        // take it for a closed overlay.
        return "none";
    }
    // Asks for an interstitial, gives it 0.6 s to appear, closes it if it did and waits 0.3 s
    // more. A call takes about 0.9 s of test time whether or not an ad came up, and the delay test
    // below counts on that.
    void ShowInterstitialAndClose(Callback<> done, bool checkDelay) {
        if (checkDelay) {
            manager->ShowInterstitialWithCheckDelayTime(std::move(done));
        } else {
            manager->ShowInterstitial(std::move(done));
        }
        // The callback has been moved away by now, so done must not be used from here on.
        test.StepSeconds(0.6);
        if (device().ads().Shown()) CloseCard();
        test.StepSeconds(0.3);  // the close report, and the next ad loading
    }

    AdsGameManager* manager = nullptr;
    ControlLoadingVideo* overlay = nullptr;
    LoadingVideo* view = nullptr;
    VideoButtonOwner* owner = nullptr;
};

TEST_F(AdsGameManagerTest, BannerShowAndHideTellTheGameItsHeight) {
    std::vector<std::string> heard;
    struct Listener : engine::Component {};
    Listener& listener = Place<Listener>("Listener");
    EventDispacher<float>::AddListener(EventName::On_Admob_Show, Callback<float>(listener, [&](float height) {
                                           heard.push_back("show " + std::to_string(static_cast<int>(height)));
                                       }));
    EventDispacher<>::AddListener(EventName::On_Admob_Hide, Callback<>(listener, [&] {
                                      heard.push_back(std::string("hide, flag ") + (GameSetting::isbannerShowed ? "on" : "off"));
                                  }));
    bool moving = true;
    // The predicate is asked at the request, not copied once, so changing the local variable is
    // enough to let the second ShowBanner through.
    AdsGameManager::WatchMoveTreesMode(listener, [&moving] { return moving; });
    manager->ShowBanner();
    EXPECT_TRUE(heard.empty()) << "not while trees are being moved";
    moving = false;
    manager->ShowBanner();
    EXPECT_TRUE(GameSetting::isbannerShowed);
    EXPECT_TRUE(device().ads().BannerVisible());
    manager->HideBanner();
    EXPECT_FALSE(GameSetting::isbannerShowed);
    // The refused first request leaves no entry. The hide event is sent while the flag is still
    // on, and the flag is off once HideBanner has returned, so a listener that reads it during the
    // event sees the old state.
    EXPECT_EQ(heard, (std::vector<std::string>{"show 160", "hide, flag on"}));
}

TEST_F(AdsGameManagerTest, TheLevelGateOpensAboveTheTuningsAdLevel) {
    LevelData& level = LevelManager::Instance().GetLevelData();
    // The two indexes sit on either side of the gate: 4 is still closed and 5 is open.
    for (const auto& [index, open] : {std::pair{4, false}, std::pair{5, true}}) {
        level.currentLevelIndex = index;
        EXPECT_EQ(manager->CanShowAdsLevelUp(), open) << index;
    }
}

TEST_F(AdsGameManagerTest, AfterAPacedInterstitialTheGateStaysClosedForTheDelay) {
    // The delay of 3 s is long enough to outlast the three helper calls below, about 0.9 s each,
    // so the closed gate can be checked in between.
    manager->_delayTimeForShowInterstitial = 3;
    int done = 0;
    ShowInterstitialAndClose([&done] { ++done; }, true);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(manager->IsDelayShowInterstitial());

    ShowInterstitialAndClose([&done] { ++done; }, true);
    EXPECT_EQ(done, 2) << "runs at once";
    EXPECT_FALSE(device().ads().Shown());

    ShowInterstitialAndClose([&done] { ++done; }, false);
    EXPECT_EQ(done, 3) << "the back key's interstitial ignores the gate";

    // The first close came 2.1 s ago.
    test.StepSeconds(0.7);
    // 2.1 + 0.7 = 2.8 s after the first close, still short of the 3 s delay.
    EXPECT_FALSE(manager->IsDelayShowInterstitial());
    test.StepSeconds(0.3);
    // Now 3.1 s after the first close, so the gate is open. The back key's request ended about 1.3
    // s ago; had it restarted the delay, the gate would still be closed here.
    EXPECT_TRUE(manager->IsDelayShowInterstitial());
    ShowInterstitialAndClose([&done] { ++done; }, true);
    EXPECT_EQ(done, 4);
    EXPECT_FALSE(manager->IsDelayShowInterstitial()) << "shown again, and the gate closed again";
}

TEST_F(AdsGameManagerTest, WithoutAutomaticPacingOnlyTheBackKeyShowsOneAndARequestDuringAnAdRunsAtOnce) {
    manager->autoCountDelayShowInterstitial = false;
    int done = 0;
    // With automatic pacing off, the paced request shows no ad but still runs its callback, so a
    // caller waiting to go on is not left hanging.
    manager->ShowInterstitialWithCheckDelayTime([&done] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(device().ads().Shown());

    manager->ShowInterstitial([&done] { ++done; });
    test.Step();
    ASSERT_TRUE(device().ads().Shown());
    manager->ShowInterstitial([&done] { ++done; });  // a second request while the first is on screen
    // One count from the paced request and one from the request made during the ad. The callback
    // of the ad on screen has not run yet.
    EXPECT_EQ(done, 2);
    test.StepSeconds(0.6);
    CloseCard();
    test.Step();
    // The third count comes when the card closes, which shows that the request made during the ad
    // did not replace the first one's callback.
    EXPECT_EQ(done, 3);
    EXPECT_TRUE(manager->IsDelayShowInterstitial()) << "the gate only closes with automatic pacing";
}

TEST_F(AdsGameManagerTest, AWatchedVideoCompletesOnceAndASkippedOneFailsOnceWithNothingGranted) {
    owner->Press();
    EXPECT_EQ(Message(), "") << "a ready video never shows the overlay";
    WatchToTheEnd();
    test.Step();
    EXPECT_EQ(owner->watched, 1) << "granted before the player closes the card";
    CloseCard();
    // Time for the close report to arrive, so the checks below would catch a second grant or a
    // failure added by the close.
    test.StepSeconds(0.3);
    EXPECT_EQ(owner->watched, 1);
    EXPECT_EQ(owner->failed, 0);

    owner->Press();
    // The card is closed after 0.3 s without watching to the end, which makes this a skip: failed
    // goes to 1 and watched stays at 1.
    test.StepSeconds(0.3);
    CloseCard();
    test.StepSeconds(0.3);
    EXPECT_EQ(owner->watched, 1);
    EXPECT_EQ(owner->failed, 1);
}

TEST_F(AdsGameManagerTest, AnOwnerDestroyedWhileItsVideoPlaysReceivesNothing) {
    owner->Press();
    // The owner goes away between the press and the video's reports, so the reward and the close
    // both come when nobody is left to receive them. Its counters can no longer be read, so the
    // test checks that the card has gone.
    world().Destroy(owner->gameObject());
    WatchToTheEnd();
    CloseCard();
    test.StepSeconds(0.3);  // nothing may touch the destroyed owner (the sanitizer watches)
    EXPECT_FALSE(device().ads().Shown());
}

TEST_F(AdsGameManagerTest, WithNoFillTheOverlayShowsLoadingThenFailedThenRunsTheFailure) {
    // Set before the loaded video is dropped, so that a later load finds nothing to replace it
    // with.
    device().ads().SetFill(engine::AdFill::NoFill);
    device().ads().Destroy(engine::AdKind::RewardVideo);
    owner->Press();
    EXPECT_EQ(Message(), "Loading");
    VideoButtonOwner& other = Place<VideoButtonOwner>("Other");
    other.Press();  // ignored while the overlay is up
    test.StepSeconds(1.05);
    EXPECT_EQ(Message(), "Failed");
    device().ads().SetFill(engine::AdFill::Instant);
    // Loaded by hand during the failed message, to show that readiness at this stage no longer
    // changes the outcome. In the next test a video that arrives during the loading message is
    // shown.
    MyApp::Utils::AdsController::Instance->rewardVideo->LoadAd();
    ASSERT_TRUE(manager->IsVideoReady()) << "a video that turns up during the failed message";
    test.StepSeconds(1.05);
    EXPECT_EQ(Message(), "");
    EXPECT_EQ(owner->failed, 1) << "is not used: the overlay still closes with the failure";
    EXPECT_EQ(owner->watched, 0);
    EXPECT_FALSE(device().ads().Shown());
    // The second owner's request was dropped, not queued: its failure has not run even though the
    // overlay has closed for the first owner.
    EXPECT_EQ(other.failed, 0);
}

TEST_F(AdsGameManagerTest, AVideoThatLoadsDuringTheWaitIsShownAndOfflineShowsTheNetworkMessage) {
    device().ads().Destroy(engine::AdKind::RewardVideo);
    MyApp::Utils::AdsController::Instance->rewardVideo->LoadAd();  // loads in 0.2 s
    owner->Press();
    EXPECT_EQ(Message(), "Loading");
    // The load needs 0.2 s of the 1 s wait, so the video is ready by the time the wait is over.
    test.StepSeconds(1.05);
    EXPECT_EQ(Message(), "");
    EXPECT_TRUE(device().ads().Shown()) << "the continue action showed the video";
    CloseCard();
    test.StepSeconds(0.3);
    EXPECT_EQ(owner->failed, 1) << "closed at once: a skip";

    device().ads().SetFill(engine::AdFill::Offline);
    device().ads().Destroy(engine::AdKind::RewardVideo);
    owner->Press();
    // Offline goes straight to the network message, without the loading message first.
    EXPECT_EQ(Message(), "Offline");
    test.StepSeconds(1.05);
    EXPECT_EQ(Message(), "Offline");
    // The network message has 2 s: it was still up after 1.05 s and is gone after 2.1 s, with the
    // owner's failure counted by then.
    test.StepSeconds(1.05);
    EXPECT_EQ(Message(), "");
    EXPECT_EQ(owner->failed, 2);
}

// Uses a bare world with neither the publisher layer nor the overlay, so the requests must end
// through the callers' own callbacks without waiting for a step.
TEST(AdsGameManagerAloneTest, WithoutTheAdLayerEveryRequestEndsAtOnce) {
    testing_support::TestWorld test;
    AdsGameManager& manager = test.world().CreateObject("AdsGameManager").AddComponent<AdsGameManager>();
    VideoButtonOwner& owner = test.world().CreateObject("Button").AddComponent<VideoButtonOwner>();
    test.Step();
    int done = 0;
    manager.ShowInterstitialWithCheckDelayTime([&done] { ++done; });
    manager.ShowInterstitial([&done] { ++done; });
    EXPECT_EQ(done, 2);
    EXPECT_EQ(manager.GetBannerHeight(), 0.0f);
    manager.ShowBanner();
    EXPECT_FALSE(GameSetting::isbannerShowed);
    owner.Press();  // no video and no overlay
    EXPECT_EQ(owner.failed, 1);
    // Finds no ready video and returns without counting. The failure count goes from 1 to 2
    // through the direct ShowVideo call below.
    owner.Continue();
    manager.ShowVideo(Callback<bool>(owner, &VideoButtonOwner::OnWatched), Callback<>(owner, &VideoButtonOwner::OnFailed));
    EXPECT_EQ(owner.failed, 2);
    EXPECT_EQ(owner.watched, 0);
}

}  // namespace
