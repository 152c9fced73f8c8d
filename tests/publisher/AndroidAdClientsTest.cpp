// The four Android ad clients: the exact Java calls they make, the position names, which SDK
// callback raises which event, and the pinned reward amount.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "publisher/BannerAdClient.h"
#include "publisher/FullScreenAdClient.h"
#include "publisher/InterstitialAdClient.h"
#include "publisher/RewardVideoAdClient.h"
#include "tests/publisher/PublisherFixture.h"

namespace {

using namespace MyApp;

// The bridge records outgoing Java calls as text, and Invoke on a client plays the SDK calling
// back, so both directions are tested without a Java runtime.
class AndroidAdClientsTest : public testing_support::PublisherFixture {
protected:
    // The static Helper calls made since the last look, as "method(args)".
    std::vector<std::string> HelperCalls() {
        // Other kinds of call, such as the activity read and the Helper constructor, are filtered
        // out, so the lists hold just the static Helper operations in the order they were made.
        std::vector<std::string> calls;
        for (const engine::JavaCall& call : bridge().Calls()) {
            if (call.kind == engine::JavaCallKind::Static && call.className == "com.merulin.base.Helper") {
                std::string text = call.member + "(";
                // The separator goes before each argument but the first: two arguments a and b
                // give "method(a, b)".
                for (size_t i = 0; i < call.args.size(); ++i) text += (i ? ", " : "") + call.args[i].Describe();
                calls.push_back(text + ")");
            }
        }
        // Clears the whole record, including the calls filtered out above, so the next list starts
        // from here. Calling this twice in a row gives an empty second list.
        bridge().ClearCalls();
        return calls;
    }
    // One text serves for the four clients, so each has to pass the same activity object, number
    // 1.
    const std::string activity = "<org.grove.engine.Activity#1>";
    // Names the Java interface, not the client behind it, so a match shows that a listener was
    // passed but not which one.
    const std::string listener = "proxy:com.merulin.base.OnAdListener";
};

TEST_F(AndroidAdClientsTest, BuildingAClientReadsTheActivityThenMakesAHelper) {
    auto client = std::make_shared<Android::InterstitialAdClient>();
    // Exactly two calls, which also shows that setting up the world recorded none. It is an ASSERT
    // because the lines below index the list.
    ASSERT_EQ(bridge().Calls().size(), 2u);
    EXPECT_EQ(bridge().Calls()[0].Describe(), "org.grove.engine.Player.currentActivity");
    EXPECT_EQ(bridge().Calls()[1].Describe(), "com.merulin.base.Helper.<init>()");
    EXPECT_EQ(client->activity.Describe(), activity);
}

TEST_F(AndroidAdClientsTest, EachClientMakesTheJavaCallsOfItsOperations) {
    auto banner = std::make_shared<Android::BannerAdClient>();
    auto interstitial = std::make_shared<Android::InterstitialAdClient>();
    auto fullScreen = std::make_shared<Android::FullScreenAdClient>();
    auto video = std::make_shared<Android::RewardVideoAdClient>();
    bridge().ClearCalls();

    // Create makes no Helper call. It keeps the position, which comes out later as BOTTOM in
    // loadBannerAd, while the "unused" text never reaches Java.
    banner->Create(Api::AdPosition::Bottom, "unused");
    banner->LoadAd();
    banner->IsLoaded();
    banner->ShowAd();
    // Passing a position adds a second argument; the call without one sends just the activity and
    // not the position given to Create.
    banner->ShowAd(Api::AdPosition::TopLeft);
    banner->HideAd();
    banner->Destroy();
    // The comparison covers order as well as content: seven operations, six calls, with Create the
    // silent one.
    EXPECT_EQ(HelperCalls(), (std::vector<std::string>{
                                 "loadBannerAd(" + activity + ", BOTTOM, " + listener + ")",
                                 "isBannerAdLoaded(" + activity + ")",
                                 "showBannerAd(" + activity + ")",
                                 "showBannerAd(" + activity + ", TOPLEFT)",
                                 "hideBannerAd(" + activity + ")",
                                 "destroyBannerAd(" + activity + ")",
                             }));

    interstitial->Create("unused");
    interstitial->LoadAd();
    interstitial->IsLoaded();
    interstitial->ShowAd();
    interstitial->Destroy();
    // Loads without a Create before it, unlike the banner and the interstitial above.
    fullScreen->LoadAd();
    fullScreen->IsLoaded();
    fullScreen->ShowAd();
    fullScreen->Destroy();
    // Leaves no trace in the expected list: no Helper call of its own, and "player" is not among
    // the arguments of loadRewardVideoAd.
    video->SetUserId("player");
    video->LoadAd();
    video->IsLoaded();
    video->ShowAd();
    video->Destroy();
    // Fourteen operations give twelve calls, since the interstitial's Create and SetUserId make
    // none. The banner's calls are gone because the previous HelperCalls() cleared the record.
    EXPECT_EQ(HelperCalls(), (std::vector<std::string>{
                                 "loadInterstitialAd(" + activity + ", " + listener + ")",
                                 "isInterstitialAdLoaded(" + activity + ")",
                                 "showInterstitialAd(" + activity + ")",
                                 "destroyInterstitialAd(" + activity + ")",
                                 "loadFullScreenAd(" + activity + ", " + listener + ")",
                                 "isFullScreenAdLoaded(" + activity + ")",
                                 "showFullScreenAd(" + activity + ")",
                                 "destroyFullScreenAd(" + activity + ")",
                                 "loadRewardVideoAd(" + activity + ", " + listener + ")",
                                 "isRewardVideoAdLoaded(" + activity + ")",
                                 "showRewardVideoAd(" + activity + ")",
                                 "destroyRewardVideoAd(" + activity + ")",
                             }));
}

TEST_F(AndroidAdClientsTest, PositionsGoToTheSdkByTheirUpperCaseName) {
    // The name is upper-cased with no separator between its words: TopLeft becomes TOPLEFT, not
    // TOP_LEFT.
    const std::pair<Api::AdPosition, const char*> cases[] = {
        {Api::AdPosition::NONE, "NONE"},          {Api::AdPosition::Top, "TOP"},
        {Api::AdPosition::Bottom, "BOTTOM"},      {Api::AdPosition::TopLeft, "TOPLEFT"},
        {Api::AdPosition::BottomRight, "BOTTOMRIGHT"}, {Api::AdPosition::LeftCenter, "LEFTCENTER"},
        {Api::AdPosition::BottomCenter, "BOTTOMCENTER"},
    };
    auto banner = std::make_shared<Android::BannerAdClient>();
    for (const auto& [position, field] : cases) {
        // Without this, at(0) below would keep finding the first pass's call and compare each
        // later position with "NONE".
        bridge().ClearCalls();
        banner->ShowAd(position);
        // Argument 0 is the activity and argument 1 the position. at() throws when the call or the
        // argument is absent, so a missing call cannot pass unnoticed.
        EXPECT_EQ(bridge().CallsOf("showBannerAd").at(0).args.at(1).Describe(), field);
    }
}

TEST_F(AndroidAdClientsTest, SdkCallbacksRaiseTheirEvents) {
    auto banner = std::make_shared<Android::BannerAdClient>();
    auto interstitial = std::make_shared<Android::InterstitialAdClient>();
    auto video = std::make_shared<Android::RewardVideoAdClient>();
    std::vector<std::string> heard;
    // The name is captured as a bare pointer, which holds because the names passed are string
    // literals; heard is captured by reference and must outlive the handlers' use.
    auto hear = [&heard](const char* name) { return [&heard, name](EventSender, const EventArgs&) { heard.push_back(name); }; };
    banner->OnAdClosed.Add(hear("banner closed"));
    banner->OnAdLeavingApplication.Add(hear("banner left"));
    // The SDK's callback names do not map one to one: on the interstitial onAdOpening raises
    // OnAdClicked, and onAdOpened raises OnAdOpened. The banner's onAdLeftApplication likewise
    // raises OnAdLeavingApplication.
    interstitial->OnAdClicked.Add(hear("interstitial clicked"));
    interstitial->OnAdOpened.Add(hear("interstitial opened"));
    video->OnAdStarted.Add(hear("video started"));
    video->OnAdCompleted.Add(hear("video completed"));
    // Starts as text, and the code as -1, so that a handler which never ran cannot be mistaken for
    // one that received a null reason and code 0.
    std::optional<std::string> failure = "unset";
    int failureCode = -1;
    video->OnAdFailed.Add([&](EventSender sender, const Api::FailedEventArgs& args) {
        // The sender is the client that raised the event, so a handler shared between clients can
        // tell them apart.
        EXPECT_EQ(sender, static_cast<EventSender>(video.get()));
        failure = args.Message;
        failureCode = args.Code;
    });

    // The common JavaProxy base lets one table drive clients of different types.
    const struct {
        engine::JavaProxy* client;
        const char* callback;
    } calls[] = {
        {banner.get(), "onAdOpening"},       {banner.get(), "onAdClosed"},    {banner.get(), "onAdLeftApplication"},
        {interstitial.get(), "onAdOpening"}, {interstitial.get(), "onAdOpened"}, {video.get(), "onAdOpening"},
        {video.get(), "onAdStarted"},        {video.get(), "onAdCompleted"},
    };
    // Eight callbacks leave six lines: onAdOpening also goes to the banner and the video, where no
    // handler added here listens for what it may raise.
    for (const auto& call : calls) call.client->Invoke(call.callback, {});
    // A default JavaValue plays a Java null; it must reach the handler as an empty optional, not
    // as an empty string.
    video->Invoke("onAdFailed", {engine::JavaValue()});

    EXPECT_EQ(heard, (std::vector<std::string>{"banner closed", "banner left", "interstitial clicked",
                                               "interstitial opened", "video started", "video completed"}));
    EXPECT_EQ(failure, std::nullopt) << "a null reason stays null";
    EXPECT_EQ(failureCode, 0);
}

TEST_F(AndroidAdClientsTest, TheFirstRewardAmountEverReportedIsReportedForGood) {
    auto video = std::make_shared<Android::RewardVideoAdClient>();
    std::vector<double> amounts;
    video->OnAdRewarded.Add([&](EventSender, const Api::Reward& reward) { amounts.push_back(reward.Amount); });
    // -1 is passed on as it is but not kept. 10 is reported and stored, and 25 then comes out as
    // 10, so the handler hears -1, 10, 10.
    video->Invoke("onAdRewarded", {"coins", -1.0f});
    video->Invoke("onAdRewarded", {"coins", 10.0f});
    video->Invoke("onAdRewarded", {"coins", 25.0f});
    EXPECT_EQ(amounts, (std::vector<double>{-1.0, 10.0, 10.0}));
    // The 0 default makes a missing key fail here, so this proves that the amount was written.
    EXPECT_FLOAT_EQ(world().preferences().GetFloat("r_amount", 0.0f), 10.0f);

    // A new client in the same world shares only the preferences with the first, so 99 coming out
    // as 10 shows that the amount is read from the store and not from the old client's memory.
    auto later = std::make_shared<Android::RewardVideoAdClient>();  // as after a restart
    later->OnAdRewarded.Add([&](EventSender, const Api::Reward& reward) { amounts.push_back(reward.Amount); });
    later->Invoke("onAdRewarded", {"coins", 99.0f});
    EXPECT_EQ(amounts.back(), 10.0);
}

}  // namespace
