// The tree-grown and level-up bonus popups over the real popup stack, coin-fly effect, ad manager
// and desktop ad network: the amounts, collect, the x3 video (watched, skipped, failed), the gift
// offer and what follows the level-up popup.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

#include "ads/AdsGameManager.h"
#include "ads/ControlLoadingVideo.h"
#include "ads/LoadingVideo.h"
#include "ads/MyFirebase.h"
#include "board/BonusPopupOpener.h"
#include "board/LevelManager.h"
#include "board/LevelUpBonusPopUp.h"
#include "board/TreeGrownPopup.h"
#include "board/Seam.h"
#include "board/TreeGrownOpener.h"
#include "board/TreeManager.h"
#include "engine/assets/Templates.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "framework/StringExtension.h"
#include "framework/FlyViewManager.h"
#include "framework/GameController.h"
#include "framework/GameSetting.h"
#include "shell/BaseScene.h"
#include "shell/RateController.h"
#include "tests/publisher/PublisherFixture.h"

namespace {

using BaseCorvane::AdsGameManager;
using engine::UiFactory;

// One builder serves both popup types: the fields they share are set for either, and the gift
// parts are added for the level-up popup. Its instantiations are registered as templates in
// SetUp().
template <class T>
void BuildTestPopup(engine::GameObject& root) {
    T& popup = root.AddComponent<T>();
    popup.earningText = UiFactory::MakeText(root, "Amount", "", 40, {400, 80});
    popup.videoButton = UiFactory::MakeObject(root, "VideoButton");
    // The waits in the tests are built on this half second: a collected popup is still open after
    // 0.5 seconds and gone once the fade that follows is over.
    popup.waitTimeBeforeFade = 0.5f;
    // The branch has to be resolved at compile time, because with a plain if these members would
    // have to exist in the other popup type as well.
    if constexpr (std::is_same_v<T, LevelUpBonusPopUp>) {
        popup.bg2 = UiFactory::MakeObject(root, "Bg2");
        popup.btnSpecialReward = UiFactory::MakeImage(root, "Gift", {200, 100});
        popup.iconAdsSpecialReward = UiFactory::MakeImage(root, "GiftIcon", {50, 50});
    }
}

// Puts the real popup stack, coin effect and ad manager into a world and gives the tests short
// ways to set a level, open a popup and watch a video.
class BonusPopupTest : public testing_support::PublisherFixture {
protected:
    void SetUp() override {
        StartAds();
        // Written before the GameController is placed, so the tests start from a stored balance of
        // zero.
        test.prefs().SetString(GameSetting::Key_Money, "0");
        Place<MyFirebase>("Firebase");
        Place<GameController>("GameController");
        ads = &Place<AdsGameManager>("AdsGameManager");
        PlaceVideoOverlay();
        engine::GameObject& canvas = UiFactory::MakeCanvas(world(), "Canvas");
        // Serves as both the target of the flying coins and the text they update, for the opener
        // and for popups opened directly.
        engine::Text& counter = UiFactory::MakeText(canvas, "Coins", "0", 40, {300, 80});
        counter.rectTransform()->SetAnchoredPosition({0, 880});
        FlyViewManager& fly = UiFactory::MakeObject(canvas, "Fly").AddComponent<FlyViewManager>();
        // An empty object is enough as a coin: the tests look at the balance, not at the flight.
        fly.flyObj = engine::Prefab{"Coin", [](engine::GameObject&) {}};
        scene = &Place<BaseScene>("Scene");
        scene->canvas = canvas;
        opener = &Place<BonusPopupOpener>("Opener");
        opener->baseScene = *scene;
        opener->coinFlyTarget = counter.transform();
        opener->coinFlyText = counter;
        // Registered under the popup's own Path, the same key that OpenPopup() is given.
        world().templates().Register(LevelUpBonusPopUp::Path, {"LevelUpBonusPopup", BuildTestPopup<LevelUpBonusPopUp>});
        world().templates().Register(TreeGrownPopup::Path, {"TreeGrownPopup", BuildTestPopup<TreeGrownPopup>});
        Place<RateController>("RateController");
        // Counts requests for the gift popup instead of opening one. The registration is kept as a
        // member of the fixture whose counter it uses.
        giftHook = LevelUpBonusPopUp::collaborators.OpenVideoTreeGift.Register([this] { ++giftPopups; });
        test.Step();
    }

    void PlaceVideoOverlay() {
        engine::GameObject& holder = world().CreateObject("ControlLoadingVideo");
        auto& overlay = holder.AddComponent<BaseCorvane::ControlLoadingVideo>();
        engine::GameObject& root = world().CreateObject("Overlay", &holder);
        auto& view = root.AddComponent<BaseCorvane::LoadingVideo>();
        view.messageLoadingVideo = world().CreateObject("Loading", &root);
        view.messageLoadingVideoFailed = world().CreateObject("Failed", &root);
        view.messageLCheckNetwork = world().CreateObject("Offline", &root);
        // The overlay starts hidden, with its fields filled in while it is inactive.
        root.SetActive(false);
        overlay.overlayRoot = root;
        overlay.LoadingVideoScript = view;
        // One second per message. A failed load shows loading and then failure, two seconds in
        // all, which is why that test waits 2.2.
        overlay.timeShowLoading = 1;
        overlay.timeShowLoadingFailed = 1;
        overlay.timeShowNotConnectNetwork = 1;
    }

    // Index and Level object are stored separately, so both are written to keep them in agreement.
    // No oxigen is added, so this does not go through the level-up that opens a popup.
    void SetLevel(int index) {
        LevelData& data = LevelManager::Instance().GetLevelData();
        data.currentLevelIndex = index;
        data.currentLevel = Level(index);
    }

    // Opens the popup of type T with `earning` and steps until it is there.
    template <class T>
    T& Open(double earning) {
        // The grown popup is opened through the seam with its waiting flag set. For the level-up
        // popup the coin target and text are filled in by hand before OnOpen() receives the
        // amount.
        if constexpr (std::is_same_v<T, TreeGrownPopup>) {
            GameSetting::WaittingToShowGrowPopup = true;
            Seam<TreeGrownOpener>::Get()->OpenTreeGrownPopup(earning);  // as a planted tree asks
        } else {
            scene->OpenPopup<LevelUpBonusPopUp>(LevelUpBonusPopUp::Path, Callback<LevelUpBonusPopUp&>([&](LevelUpBonusPopUp& popup) {
                                                     popup.coinFlyTarget = opener->coinFlyTarget;
                                                     popup.coinFlyText = opener->coinFlyText;
                                                     popup.OnOpen(earning);
                                                 }));
        }
        test.Step(2);
        T* popup = world().FindObjectOfType<T>();
        // Throws instead of asserting, because a fatal gtest assertion needs a void function and
        // this one returns a reference.
        if (popup == nullptr) throw std::runtime_error("the popup did not open");
        return *popup;
    }

    double Balance() const { return GameController::instance->GetCoin(); }
    // Popups and panels are kept in separate lists, and either one counts as open.
    bool PopupOpen() const { return !scene->currentPopups.empty() || !scene->currentPanels.empty(); }

    // Watches the video to its reward and closes the card.
    void WatchVideo() {
        test.Step();
        // The video has to reach its end before the card is closed; closing it earlier counts as a
        // skip and pays nothing.
        WatchToTheEnd();
        test.Step();
        CloseCard();
        test.Step();
    }

    AdsGameManager* ads = nullptr;
    BaseScene* scene = nullptr;
    BonusPopupOpener* opener = nullptr;
    HookRegistration giftHook;
    int giftPopups = 0;
};

// Adds enough oxigen to leave level 3 and lets the game open the popup by itself, unlike the tests
// that use Open().
TEST_F(BonusPopupTest, ALevelUpOpensTheBonusOfTheNewLevelAndCollectPaysItOnce) {
    SetLevel(3);
    LevelManager::Instance().AddOxigen(1e9);
    ASSERT_NE(LevelManager::Instance().NextLevel(), nullptr);
    test.Step(2);
    LevelUpBonusPopUp* popup = world().FindObjectOfType<LevelUpBonusPopUp>();
    ASSERT_NE(popup, nullptr);
    // The bonus follows the new level 4 and not the old level 3: 4 to the power 1.75 is about
    // 11.31, times 500 gives about 5657.
    const double bonus = 500 * std::pow(4.0, 1.75);
    EXPECT_EQ(popup->_earning, bonus);
    EXPECT_EQ(popup->earningText->text(), StringExtension::ToCurrency(bonus));

    popup->Collect();
    popup->Collect();
    // The reward is already taken, so the second collect and this video request must both be
    // ignored.
    popup->OnWatchVideoX3Completed();
    EXPECT_FALSE(device().ads().Shown()) << "no video once the reward is taken";
    // This covers the wait before the fade. The next 1.2 seconds leave room for the fade and the
    // flying coins before the balance is read.
    test.StepSeconds(0.5);
    EXPECT_TRUE(PopupOpen()) << "the popup waits, then fades";
    test.StepSeconds(1.2);
    EXPECT_FALSE(PopupOpen());
    EXPECT_DOUBLE_EQ(Balance(), bonus);
    EXPECT_FALSE(device().ads().Shown()) << "at level 4 no interstitial: the rate check runs instead";
}

// Runs the same video flow through both popup types, which must differ in nothing but the event
// they record.
TEST_F(BonusPopupTest, AWatchedVideoCountsTheAmountUpInTenStepsAndPaysThreeTimes) {
    SetLevel(8);
    struct Case {
        bool levelUp;
        const char* event;
    };
    for (const Case& c : {Case{true, "WATCH_VIDEO_FOR_X3_LEVEL_UP"}, Case{false, "WATCH_VIDEO_GROWN"}}) {
        // The second case starts with the first one's 3000 in the wallet, so the payment is
        // measured as a difference.
        const double start = Balance();
        BonusPopup& popup = c.levelUp ? static_cast<BonusPopup&>(Open<LevelUpBonusPopUp>(1000))
                                      : static_cast<BonusPopup&>(Open<TreeGrownPopup>(1000));
        EXPECT_FALSE(GameSetting::WaittingToShowGrowPopup);
        popup.OnWatchVideoX3Completed();
        popup.OnWatchVideoX3Completed();  // one request at a time
        std::vector<std::string> shown;
        test.Step();
        WatchToTheEnd();
        for (int frame = 0; frame < 60; ++frame) {
            test.Step();
            const std::string now = popup.earningText->text();
            // Keeps a text only when it changes, which turns sixty frames into the list of steps.
            // From 1000 to 3000 in ten steps is 200 a step, so the first text seen is 1200.
            if (shown.empty() || shown.back() != now) shown.push_back(now);
        }
        EXPECT_EQ(shown, (std::vector<std::string>{"1200", "1400", "1600", "1800", "2000", "2200", "2400", "2600", "2800",
                                                   "3000"}))
            << c.event;
        EXPECT_EQ(MyFirebase::RecordedEvents().back(), c.event);
        CloseCard();
        test.StepSeconds(3);
        EXPECT_FALSE(PopupOpen());
        // The tripled amount replaces the plain one: 3000 is paid, not 1000 and then 3000.
        EXPECT_EQ(Balance() - start, 3000) << c.event;
    }
    EXPECT_FALSE(device().ads().Shown()) << "no interstitial after a video reward";
}

// A refused request still has to clear the waiting flag, and does so within the call; the two
// steps after it rule out a popup that opens late.
TEST_F(BonusPopupTest, AGrownPopupAskedForOverAnotherPopupIsDroppedAndReleasesTheButtons) {
    Open<LevelUpBonusPopUp>(1000);
    GameSetting::WaittingToShowGrowPopup = true;
    Seam<TreeGrownOpener>::Get()->OpenTreeGrownPopup(500);
    EXPECT_FALSE(GameSetting::WaittingToShowGrowPopup);
    test.Step(2);
    EXPECT_EQ(world().FindObjectOfType<TreeGrownPopup>(), nullptr);
}

// Covers the two ways a video can end without a reward: closed before its end, and no ad
// available.
TEST_F(BonusPopupTest, ASkippedOrFailedVideoPaysNothingAndTheButtonsStillWork) {
    for (const bool skip : {true, false}) {
        LevelUpBonusPopUp& popup = Open<LevelUpBonusPopUp>(1000);
        if (!skip) {
            // Filling is turned off before the loaded ad is destroyed, so that no new one can take
            // its place.
            device().ads().SetFill(engine::AdFill::NoFill);
            device().ads().Destroy(engine::AdKind::RewardVideo);
        }
        popup.OnWatchVideoX3Completed();
        test.Step();
        if (skip) CloseCard();
        test.StepSeconds(2.2);  // a skip reports at once; no fill waits out the overlay's two messages
        EXPECT_FALSE(device().ads().Shown());
        // The video request blocks the buttons. Unless a failure releases them, the player could
        // not collect the plain amount below.
        EXPECT_TRUE(popup._isAllowClickButton) << (skip ? "skipped" : "failed");
        EXPECT_EQ(Balance(), 0);
        device().ads().SetFill(engine::AdFill::Instant);
        popup.Collect();
        test.StepSeconds(2.5);
        EXPECT_EQ(Balance(), 1000);
        // Takes the payment back out so the next round can again expect a balance of zero.
        GameController::instance->SpendCoin(1000);
    }
}

// The player collects while the video is still pending. The late reward finds the amount already
// taken, so 1000 is paid and not 3000 or 4000.
TEST_F(BonusPopupTest, AVideoRewardThatArrivesAfterCollectIsNotPaidAgain) {
    LevelUpBonusPopUp& popup = Open<LevelUpBonusPopUp>(1000);
    popup.OnWatchVideoX3Completed();
    popup.Collect();
    WatchVideo();
    test.StepSeconds(3);
    EXPECT_EQ(Balance(), 1000);
}

// Level 6 lies above the level 4 that showed no interstitial, and both values of the rate flag
// must lead to the same ad.
TEST_F(BonusPopupTest, APlainCollectAboveTheAdLevelIsFollowedByAnInterstitialWhateverTheRateFlag) {
    SetLevel(6);
    for (const bool rateShow : {true, false}) {
        GameSetting::WriteBool(test.prefs(), RateController::Rate_Show_Key, rateShow);
        engine::LogCapture log;
        LevelUpBonusPopUp& popup = Open<LevelUpBonusPopUp>(1000);
        popup.Collect();
        // After 0.8 seconds the popup is still on its way out and no ad may cover it; 0.6 more,
        // 1.4 in total, is enough for the ad to show.
        test.StepSeconds(0.8);
        EXPECT_FALSE(device().ads().Shown()) << "not before the popup has faded";
        test.StepSeconds(0.6);
        ASSERT_TRUE(device().ads().Shown()) << rateShow;
        EXPECT_EQ(device().ads().Shown()->kind, engine::AdKind::Interstitial);
        // The flag does decide which branch runs: the log line appears when it is false and is
        // absent when it is true.
        EXPECT_EQ(log.Contains("Đã ấn button rate"), !rateShow);
        test.StepSeconds(3.2);
        CloseCard();
        test.StepSeconds(0.3);
        ads->_isDelayShowInterstitial = true;  // skip the pacing delay
    }
}

// The offer needs both conditions, level 5 reached and the gift unclaimed; the first two cases
// each miss one of them.
TEST_F(BonusPopupTest, TheGiftOfferShowsFromItsLevelUntilClaimedAndItsVideoClosesThePopupUnpaid) {
    TreeManager::InitInstance();
    struct Case {
        int level;
        bool claimed;
        bool offered;
    };
    for (const Case& c : {Case{4, false, false}, Case{5, true, false}, Case{5, false, true}}) {
        SetLevel(c.level);
        GameSetting::WriteBool(test.prefs(), LevelUpBonusPopUp::KEY_SPECIAL_REWARD_POPUP_LEVEL_UP, c.claimed);
        LevelUpBonusPopUp& popup = Open<LevelUpBonusPopUp>(1000);
        EXPECT_EQ(popup.bg2->activeSelf(), c.offered) << c.level;
        EXPECT_EQ(popup.btnSpecialReward->gameObject().activeSelf(), c.offered) << c.level;
        if (!c.offered) {
            // Closing without collecting pays nothing, so the balance check at the end still holds
            // for these cases.
            popup.Close();
            test.StepSeconds(0.5);
            continue;
        }
        EXPECT_TRUE(popup.btnSpecialReward->raycastTarget());
        popup.OnSpecialRewardClick();
        WatchVideo();
        EXPECT_FALSE(PopupOpen()) << "closed at once";
        // The amount is parked in GameSetting before the popup goes, so that it is not lost while
        // the gift is shown.
        EXPECT_EQ(GameSetting::currentLevelUpBonus, 1000);
        EXPECT_EQ(giftPopups, 0);
        // Just beyond the delay of 0.1 seconds; the check before it proves that the request does
        // not come together with the closing.
        test.StepSeconds(0.15);
        EXPECT_EQ(giftPopups, 1) << "the gift popup is asked for 0.1 s later";
        test.StepSeconds(2);
        EXPECT_EQ(Balance(), 0) << "the bonus waits for the reopened popup";
    }
}

}  // namespace
