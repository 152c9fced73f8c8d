// The popup stack: the drop rule, requests before a load finishes, closing once, each popup
// releasing its own entry and panel whatever the order, the release hook, queued opening, the panel
// fades and the scale-in.

#include "shell/BaseScene.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Templates.h"
#include "engine/core/Core.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/GameSetting.h"
#include "shell/Popup.h"
#include "tests/support/TestWorld.h"
#include "tests/support/UiDriver.h"

namespace {

using engine::GameObject;
using engine::Image;

// Popups from the same template look alike, so the label tells a test which request produced which
// one.
struct TestPopup : Popup {
    int label = 0;
};

// OpenPopup treats a type with this constant set as the one the waiting buttons depend on: if such
// a request opens nothing, WaittingToShowGrowPopup is cleared.
struct GrownPopup : Popup {
    static constexpr bool kIsTreeGrownPopup = true;
};

constexpr const char* kPath = "Popups/TestPopup";

// The fixture drives a real BaseScene through registered templates. A request is accepted first
// and loads in a later step, and only then do the popup and its panel join currentPopups and
// currentPanels. Most checks compare these two lists with the Panel objects still under the
// canvas, because a released panel leaves its list at once but lives on until its fade ends.
class BaseScenePopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject& canvas = testing_support::MakeRootCanvas(test);
        scene = &test.world().CreateObject("Scene").AddComponent<BaseScene>();
        scene->canvas = canvas;
        Register<TestPopup>(kPath);
        Register<GrownPopup>("Popups/GrownPopup");
        // This template loads properly but has no Popup on its root, which is a different failure
        // from a path that is not registered.
        test.world().templates().Register("Popups/NoPopup", engine::Prefab{"NoPopup", [](GameObject&) {}});
        test.Step();
    }

    // A template whose root is the popup, with a centred frame.
    template <class T>
    void Register(const std::string& path) {
        // The object's name is the path without its first seven characters, so "Popups/TestPopup"
        // gives "TestPopup". Paths passed here must start with "Popups/".
        test.world().templates().Register(path, engine::Prefab{path.substr(7), [](GameObject& root) {
                                                     root.AddComponent<T>();
                                                     testing_support::MakeRect(root, "Frame", {0, 0}, {600, 400});
                                                 }});
    }

    // Requests a test popup labelled `label`; the label is set when the popup reports itself opened.
    bool Request(int label, int* openedCalls = nullptr) {
        return scene->OpenPopup<TestPopup>(kPath, Callback<TestPopup&>([label, openedCalls](TestPopup& popup) {
                                               popup.label = label;
                                               if (openedCalls != nullptr) ++*openedCalls;
                                           }));
    }
    // Gives null for an index past the end, for an object that is gone and for a popup of another
    // type, so a test can probe an empty stack.
    TestPopup* PopupAt(size_t index) const {
        if (index >= scene->currentPopups.size()) return nullptr;
        GameObject* object = scene->currentPopups[index].Get();
        return object != nullptr ? object->GetComponent<TestPopup>() : nullptr;
    }
    size_t Popups() const { return scene->currentPopups.size(); }
    size_t Panels() const { return scene->currentPanels.size(); }
    // Panel objects still in the scene, fading or not.
    size_t PanelObjects() const {
        size_t count = 0;
        GameObject& canvas = *scene->canvas;
        for (size_t i = 0; i < canvas.childCount(); ++i) {
            // Children that are already destroyed are skipped, so a panel stops counting as soon
            // as it is gone.
            if (canvas.child(i).IsAlive() && canvas.child(i).name() == "Panel") ++count;
        }
        return count;
    }

    testing_support::TestWorld test;
    BaseScene* scene = nullptr;
};

TEST_F(BaseScenePopupTest, OpensAfterTheLoadOverItsOwnFadingPanel) {
    int opened = 0;
    EXPECT_TRUE(Request(1, &opened));
    // Acceptance alone stacks nothing; the entry appears when the load finishes in the next step.
    EXPECT_EQ(Popups(), 0u);
    test.Step();
    ASSERT_EQ(Popups(), 1u);
    EXPECT_EQ(opened, 1);
    TestPopup& popup = *PopupAt(0);
    EXPECT_EQ(popup.label, 1);
    EXPECT_TRUE(popup.parentScene.Is(scene));

    ASSERT_EQ(Panels(), 1u);
    Image& panel = *scene->currentPanels[0];
    EXPECT_EQ(popup.panel(), &panel);
    EXPECT_EQ(panel.gameObject().name(), "Panel");
    EXPECT_EQ(panel.gameObject().parent(), scene->canvas.Get());
    const auto& rect = static_cast<const engine::RectTransform&>(panel.transform());
    // Anchors at opposite corners stretch the panel over the whole canvas, so it covers whatever
    // lies below it.
    EXPECT_EQ(rect.anchorMin(), engine::Vector2(0, 0));
    EXPECT_EQ(rect.anchorMax(), engine::Vector2(1, 1));
    EXPECT_TRUE(panel.raycastTarget());
    // Panel and popup each carry a canvas of their own. Without overrideSorting the named layer
    // would not apply and they would sort with their parent canvas.
    EXPECT_EQ(panel.GetComponent<engine::Canvas>()->sortingLayerName(), BaseScene::panelSortinglayer);
    EXPECT_TRUE(panel.GetComponent<engine::Canvas>()->overrideSorting());
    EXPECT_EQ(popup.GetComponent<engine::Canvas>()->sortingLayerName(), BaseScene::popUpSortinglayer);
    EXPECT_TRUE(popup.GetComponent<engine::Canvas>()->overrideSorting());

    EXPECT_FLOAT_EQ(panel.color().a, 0.0f);
    test.StepSeconds(0.1);
    EXPECT_NEAR(panel.color().a, BaseScene::kPanelAlpha / 2, 0.02f);
    // Together with the first 0.1 seconds this passes the 0.2 second fade, so the alpha must have
    // landed exactly on its target.
    test.StepSeconds(0.12);
    EXPECT_EQ(panel.color(), engine::Color::Black().WithAlpha(200.0f / 255.0f));
}

TEST_F(BaseScenePopupTest, PopupScalesInWithAnOvershootOnceItStarts) {
    Request(1);
    test.Step();
    TestPopup& popup = *PopupAt(0);
    // The popup is opened by this step but has not started yet, so the scale-in is still to come.
    EXPECT_FALSE(popup.HasStarted());
    float largest = 0.0f;
    // The largest scale is sampled on every frame because the overshoot is brief and a check at
    // the end alone would miss it.
    for (int frame = 0; frame < 18; ++frame) {
        test.Step();
        largest = std::max(largest, popup.transform().localScale().x);
    }
    EXPECT_GT(largest, 1.02f);  // out-back runs past one and settles
    test.Step(2);
    EXPECT_EQ(popup.transform().localScale(), engine::Vector3(1, 1, 1));
    EXPECT_FALSE(popup.closing);
}

TEST_F(BaseScenePopupTest, RequestWhileAPanelIsStackedIsDroppedAndReported) {
    Request(1);
    test.Step();
    int opened = 0;
    // The drop rule looks at stacked panels: popup 1 has one, so the second request is refused on
    // the spot. The steps that follow would reveal a request that was merely delayed.
    EXPECT_FALSE(Request(2, &opened));
    test.Step(5);
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(Popups(), 1u);
    EXPECT_EQ(Panels(), 1u);
}

TEST_F(BaseScenePopupTest, DroppedGrownPopupRequestClearsThePendingFlag) {
    Request(1);
    test.Step();
    GameSetting::WaittingToShowGrowPopup = true;
    // A dropped request of an ordinary type has to leave the flag alone, since the grown popup may
    // still be on its way.
    EXPECT_FALSE(scene->OpenPopup<TestPopup>(kPath));
    EXPECT_TRUE(GameSetting::WaittingToShowGrowPopup);  // only the grown popup releases it
    EXPECT_FALSE(scene->OpenPopup<GrownPopup>("Popups/GrownPopup"));
    EXPECT_FALSE(GameSetting::WaittingToShowGrowPopup);
}

// Whatever stops a grown-popup request from opening, the buttons waiting for it come back to life.
TEST_F(BaseScenePopupTest, GrownPopupRequestThatOpensNothingClearsThePendingFlag) {
    test.world().templates().Register("Popups/NoGrown", engine::Prefab{"NoGrown", [](GameObject&) {}});
    struct Case {
        const char* name;
        const char* path;
        bool noCanvas;
        bool inactiveScene;
    };
    // The first two cases spoil the scene and the last two the template, so both a request that
    // cannot begin and a load that yields nothing are covered.
    const Case cases[] = {
        {"no canvas", "Popups/GrownPopup", true, false},
        {"inactive scene", "Popups/GrownPopup", false, true},
        {"unknown path", "Popups/Missing", false, false},
        {"template without a popup", "Popups/NoGrown", false, false},
    };
    engine::LogCapture log;
    const engine::Ref<GameObject> canvas = scene->canvas;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Canvas and active state are set afresh for each case, so a case fails for its own reason
        // and not for one left by the case before.
        scene->canvas = c.noCanvas ? engine::Ref<GameObject>() : canvas;
        scene->gameObject().SetActive(!c.inactiveScene);
        GameSetting::WaittingToShowGrowPopup = true;
        // The result is ignored, because a bad path can be accepted and fail later, during the
        // load. The flag is what matters here.
        scene->OpenPopup<GrownPopup>(c.path);
        test.Step(2);
        EXPECT_FALSE(GameSetting::WaittingToShowGrowPopup);
        EXPECT_EQ(Popups(), 0u);
    }
    scene->canvas = canvas;
    scene->gameObject().SetActive(true);
    GameSetting::WaittingToShowGrowPopup = true;
    // With everything restored the same request succeeds, which shows that the cases above failed
    // through their own setup.
    EXPECT_TRUE(scene->OpenPopup<GrownPopup>("Popups/GrownPopup"));
    test.Step();
    EXPECT_EQ(Popups(), 1u);
    EXPECT_TRUE(GameSetting::WaittingToShowGrowPopup);  // an opened grown popup clears it itself
}

TEST_F(BaseScenePopupTest, TwoRequestsBeforeTheLoadBothOpenInOrderEachOverItsOwnPanel) {
    EXPECT_TRUE(Request(1));
    // The second request is accepted because no panel is stacked yet. Requests still loading do
    // not count for the drop rule.
    EXPECT_TRUE(Request(2));
    test.Step();
    ASSERT_EQ(Popups(), 2u);
    ASSERT_EQ(Panels(), 2u);
    EXPECT_EQ(PopupAt(0)->label, 1);
    EXPECT_EQ(PopupAt(1)->label, 2);
    EXPECT_NE(PopupAt(0)->panel(), PopupAt(1)->panel());
    EXPECT_EQ(PopupAt(1)->panel(), scene->currentPanels[1].Get());
}

// Closing the lower of two popups first must not take the upper one's entry or panel, and closing
// the upper one then must leave nothing stacked (no panel left catching taps).
TEST_F(BaseScenePopupTest, OutOfOrderCloseReleasesEachPopupsOwnEntryAndPanel) {
    Request(1);
    Request(2);
    test.Step(2);
    TestPopup* lower = PopupAt(0);
    TestPopup* upper = PopupAt(1);
    Image* upperPanel = upper->panel();

    // Close updates both lists before it returns, so the checks need no step. The upper popup's
    // entry and panel move down to index 0.
    lower->Close();
    ASSERT_EQ(Popups(), 1u);
    EXPECT_EQ(PopupAt(0), upper);
    ASSERT_EQ(Panels(), 1u);
    EXPECT_EQ(scene->currentPanels[0].Get(), upperPanel);

    upper->Close();
    EXPECT_EQ(Popups(), 0u);
    EXPECT_EQ(Panels(), 0u);
    // The wait outlasts the 0.2 second fade of both panels; until then their objects would still
    // be counted.
    test.StepSeconds(0.3);
    EXPECT_EQ(PanelObjects(), 0u);
    EXPECT_TRUE(Request(3));
}

TEST_F(BaseScenePopupTest, ClosingTwiceClosesOnce) {
    Request(1);
    Request(2);
    test.Step(2);
    TestPopup* upper = PopupAt(1);
    upper->Close();
    // The lower popup is still stacked, so a second Close that simply took the top entry would
    // remove popup 1 and its panel.
    upper->Close();
    EXPECT_EQ(Popups(), 1u);
    EXPECT_EQ(Panels(), 1u);
    EXPECT_EQ(PopupAt(0)->label, 1);
    EXPECT_EQ(PopupAt(0)->panel(), scene->currentPanels[0].Get());
}

TEST_F(BaseScenePopupTest, PopupThatFadedItsPanelLeavesBothStacksEmptyWhenItCloses) {
    Request(1);
    test.StepSeconds(0.3);
    TestPopup* popup = PopupAt(0);
    // FadePanel takes the panel off the stack and away from the popup at once, while the popup
    // itself stays open. The panel object lives on for the 0.5 seconds of the fade.
    popup->FadePanel(0.5f);
    EXPECT_EQ(Panels(), 0u);
    EXPECT_EQ(Popups(), 1u);
    EXPECT_EQ(popup->panel(), nullptr);
    test.StepSeconds(0.2);
    EXPECT_EQ(PanelObjects(), 1u);  // still fading
    popup->Close();
    EXPECT_EQ(Popups(), 0u);
    EXPECT_EQ(Panels(), 0u);
    // The two waits add up to 0.55 seconds, just past the fade, so the panel must vanish on its
    // own even though its popup closed during it.
    test.StepSeconds(0.35);
    EXPECT_EQ(PanelObjects(), 0u);
}

// A popup that opens while an earlier one fades its panel keeps its entry and panel when the
// earlier one closes.
TEST_F(BaseScenePopupTest, PopupOpenedWhileAnotherFadesKeepsItsPanel) {
    Request(1);
    test.Step();
    TestPopup* first = PopupAt(0);
    first->FadePanel(0.3f);
    // Popup 1 is still open, but its panel is no longer stacked, so the drop rule lets this
    // request through.
    EXPECT_TRUE(Request(2));
    test.Step();
    ASSERT_EQ(Popups(), 2u);
    // The first popup has no panel left to release. Taking the top one instead would leave popup 2
    // without its panel.
    first->Close();
    ASSERT_EQ(Popups(), 1u);
    EXPECT_EQ(PopupAt(0)->label, 2);
    ASSERT_EQ(Panels(), 1u);
    EXPECT_EQ(PopupAt(0)->panel(), scene->currentPanels[0].Get());
}

TEST_F(BaseScenePopupTest, NewPopupOpensRightAfterCloseWhileTheOldPanelStillFades) {
    Request(1);
    test.StepSeconds(0.3);
    PopupAt(0)->Close();
    EXPECT_TRUE(Request(2));
    test.Step();
    EXPECT_EQ(Popups(), 1u);
    // One is the old panel fading out and the other belongs to the new popup. After 0.25 seconds
    // the old one is gone.
    EXPECT_EQ(PanelObjects(), 2u);
    test.StepSeconds(0.25);
    EXPECT_EQ(PanelObjects(), 1u);
    EXPECT_EQ(Panels(), 1u);
}

TEST_F(BaseScenePopupTest, ClosedPanelFadesFromWhereItIsToNothingThenGoes) {
    Request(1);
    test.StepSeconds(0.1);  // the fade-in is half way
    Image* panel = PopupAt(0)->panel();
    // The reference turns false when the panel is destroyed, which ends the loop below without
    // reading a dead object.
    const engine::Ref<Image> watched(panel);
    float last = panel->color().a;
    PopupAt(0)->Close();
    const double closedAt = test.world().time().GameTime();
    while (watched) {
        test.Step();
        if (!watched) break;
        EXPECT_LE(watched->color().a, last + 1e-6f);  // the fade-in no longer writes
        last = watched->color().a;
        // This bound keeps the loop from running forever if the panel never goes away.
        ASSERT_LT(test.world().time().GameTime(), 1.0);
    }
    const double lasted = test.world().time().GameTime() - closedAt;
    // The fade takes its full 0.2 seconds although it begins at about half alpha. The upper limit
    // leaves two and a half frames for stepping.
    EXPECT_GE(lasted, 0.2 - 1e-6);
    EXPECT_LE(lasted, 0.2 + 2.5 / 60);
}

TEST_F(BaseScenePopupTest, OpenerThatClosesThePopupAtOnceClosesItNormally) {
    // The callback runs while the popup is being opened, so Close arrives before it has started.
    // Its entry and panel must still be released, or the next request would be dropped.
    scene->OpenPopup<TestPopup>(kPath, [](TestPopup& popup) { popup.Close(); });
    test.Step();
    EXPECT_EQ(Popups(), 0u);
    EXPECT_EQ(Panels(), 0u);
    EXPECT_TRUE(Request(2));
}

TEST_F(BaseScenePopupTest, PathsThatGiveNoPopupLeaveNothingStacked) {
    engine::LogCapture log;
    // Both requests are accepted, because a path is not resolved until the load.
    EXPECT_TRUE(scene->OpenPopup<TestPopup>("Popups/Missing"));
    EXPECT_TRUE(scene->OpenPopup<TestPopup>("Popups/NoPopup"));
    test.Step(2);
    EXPECT_EQ(Popups(), 0u);
    EXPECT_EQ(Panels(), 0u);
    // A panel left behind here would have no popup to close it and would go on catching taps.
    EXPECT_EQ(PanelObjects(), 0u);
    EXPECT_TRUE(log.Contains("has no Popup on its root"));
    EXPECT_TRUE(Request(1));
}

TEST_F(BaseScenePopupTest, PopupDestroyedWithoutCloseReleasesItsEntryAndPanel) {
    Request(1);
    test.Step();
    // Destroying the object bypasses Close, so the popup's own teardown has to release its entry
    // and panel.
    test.world().Destroy(PopupAt(0)->gameObject());
    test.Step();
    EXPECT_EQ(Popups(), 0u);
    EXPECT_EQ(Panels(), 0u);
    EXPECT_TRUE(Request(2));
}

// The release hook runs once however the popup goes, after its entry and panel are released.
TEST_F(BaseScenePopupTest, ReleaseHookRunsOnceWhenThePopupClosesOrIsDestroyed) {
    enum class End { CloseTwice, Destroy, ClearAll, CloseInOpener };
    for (const End end : {End::CloseTwice, End::Destroy, End::ClearAll, End::CloseInOpener}) {
        SCOPED_TRACE(static_cast<int>(end));
        int released = 0;
        // Starting from 99 separates a hook that never ran from one that saw no panels.
        size_t panelsSeen = 99;
        const auto hook = [&](TestPopup& popup) {
            popup.onReleased += [&] {
                ++released;
                panelsSeen = Panels();
            };
            // The hook is attached before this Close, so the release that follows can find it.
            if (end == End::CloseInOpener) popup.Close();
        };
        scene->OpenPopup<TestPopup>(kPath, Callback<TestPopup&>(hook));
        test.Step();
        // In the CloseInOpener case the popup has already gone during the step, so there is
        // nothing here to end.
        if (TestPopup* popup = PopupAt(0)) {
            if (end == End::CloseTwice) {
                popup->Close();
                popup->Close();
            } else if (end == End::Destroy) {
                test.world().Destroy(popup->gameObject());
            } else if (end == End::ClearAll) {
                scene->ClearAllPopup();
            }
        }
        test.Step();
        EXPECT_EQ(released, 1);
        EXPECT_EQ(panelsSeen, 0u);
        EXPECT_EQ(Popups(), 0u);
        // Lets the closed panel finish fading before the next round begins.
        test.StepSeconds(0.3);
    }
}

TEST_F(BaseScenePopupTest, ReleaseHookOfAnOwnerThatIsGoneIsSkipped) {
    GameObject& owner = test.world().CreateObject("Owner");
    engine::Component& ownerPart = owner.AddComponent<engine::Component>();
    int released = 0;
    Request(1);
    test.Step();
    // The callback is tied to ownerPart, and once that component is destroyed the call is skipped
    // although the popup still holds the hook.
    PopupAt(0)->onReleased += Callback<>(ownerPart, [&released] { ++released; });
    test.world().Destroy(owner);
    test.Step();
    PopupAt(0)->Close();
    EXPECT_EQ(released, 0);
}

// Queued requests wait for the popup in their way, open one at a time, and die with their owner.
TEST_F(BaseScenePopupTest, QueuedRequestOpensOnceNoPanelIsStacked) {
    engine::Component& owner = test.world().CreateObject("Owner").AddComponent<engine::Component>();
    int opened = 0;
    const auto label = [&opened](int value) {
        return Callback<TestPopup&>([&opened, value](TestPopup& popup) {
            popup.label = value;
            ++opened;
        });
    };
    scene->QueuePopup<TestPopup>(owner, kPath, label(1));  // free: opens as a plain request would
    test.Step();
    ASSERT_EQ(Popups(), 1u);
    scene->QueuePopup<TestPopup>(owner, kPath, label(2));
    scene->QueuePopup<TestPopup>(owner, kPath, label(3));
    // Popup 1's panel is stacked throughout these ten frames, so both queued requests have to hold
    // back.
    test.Step(10);
    EXPECT_EQ(opened, 1);

    PopupAt(0)->Close();  // its panel still fades, but is no longer stacked
    // Three frames are enough for request 2 to open. Its new panel then blocks request 3, which is
    // why a single popup is expected.
    test.Step(3);
    ASSERT_EQ(Popups(), 1u);
    EXPECT_EQ(PopupAt(0)->label, 2);
    PopupAt(0)->FadePanel(0.2f);  // a popup that faded its panel no longer stands in the way
    test.Step(3);
    ASSERT_EQ(Popups(), 2u);
    // Popup 2 is still open at index 0, so the third one stacks above it.
    EXPECT_EQ(PopupAt(1)->label, 3);
    EXPECT_EQ(opened, 3);
}

TEST_F(BaseScenePopupTest, QueuedRequestWaitsForAPlainRequestStillLoading) {
    engine::Component& owner = test.world().CreateObject("Owner").AddComponent<engine::Component>();
    EXPECT_TRUE(Request(1));
    // Nothing is stacked yet, so a plain request would be accepted here. A queued one also waits
    // for loads in progress and then for the panel they bring.
    scene->QueuePopup<TestPopup>(owner, kPath, Callback<TestPopup&>([](TestPopup& popup) { popup.label = 2; }));
    test.Step(3);
    ASSERT_EQ(Popups(), 1u);
    EXPECT_EQ(PopupAt(0)->label, 1);
}

TEST_F(BaseScenePopupTest, QueuedRequestDiesWithItsOwner) {
    GameObject& ownerObject = test.world().CreateObject("Owner");
    engine::Component& owner = ownerObject.AddComponent<engine::Component>();
    Request(1);
    test.Step();
    const engine::RoutineHandle wait = scene->QueuePopup<TestPopup>(owner, kPath);
    EXPECT_TRUE(wait.IsRunning());
    // The owner goes first and the way is cleared afterwards, so a wait that had survived its
    // owner would open a popup in the steps below.
    test.world().Destroy(ownerObject);
    PopupAt(0)->Close();
    test.Step(5);
    EXPECT_EQ(Popups(), 0u);
    EXPECT_FALSE(wait.IsRunning());
}

TEST_F(BaseScenePopupTest, CloseCurrentPopupClosesTheTopOneOnly) {
    scene->CloseCurrentPopup();  // nothing open: nothing happens
    Request(1);
    Request(2);
    test.Step();
    scene->CloseCurrentPopup();
    ASSERT_EQ(Popups(), 1u);
    EXPECT_EQ(PopupAt(0)->label, 1);
    EXPECT_EQ(Panels(), 1u);
}

TEST_F(BaseScenePopupTest, FadePanelOfTheSceneTakesTheTopPanelFromWhoeverOwnsIt) {
    scene->FadePanel(0.2f);  // empty stacks: nothing happens
    Request(1);
    Request(2);
    test.Step();
    // This takes the panel of popup 2, the top one, and that popup's panel() turns null. Its later
    // Close therefore has nothing to release and leaves the lower panel alone.
    scene->FadePanel(0.2f);
    EXPECT_EQ(Panels(), 1u);
    EXPECT_EQ(PopupAt(1)->panel(), nullptr);
    PopupAt(1)->Close();
    EXPECT_EQ(Panels(), 1u);  // the lower popup's panel stays with it
    EXPECT_EQ(PopupAt(0)->panel(), scene->currentPanels[0].Get());
}

TEST_F(BaseScenePopupTest, ClearAllPopupDestroysEverythingAtOnce) {
    Request(1);
    Request(2);
    test.Step();
    const engine::Ref<GameObject> popup(PopupAt(0)->gameObject());
    scene->ClearAllPopup();
    EXPECT_EQ(Popups(), 0u);
    EXPECT_EQ(Panels(), 0u);
    // No step has passed, so the popup objects are destroyed inside the call, and the panels go
    // without a fade.
    EXPECT_FALSE(popup);
    EXPECT_EQ(PanelObjects(), 0u);
    test.Step();
    EXPECT_TRUE(Request(3));
}

TEST_F(BaseScenePopupTest, FadeOutOfZeroSecondsCompletesAtOnce) {
    Image& image = *testing_support::MakeRect(*scene->canvas, "Shade", {0, 0}, {10, 10}).GetComponent<Image>();
    image.SetColor(engine::Color::Black().WithAlpha(0.5f));
    int completed = 0;
    scene->FadeOut(image, 0.0f, Callback<>([&completed] { ++completed; }));
    // The callback has run before FadeOut returns; no step is needed for a fade without length.
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(image.color().a, 0.0f);
}

TEST_F(BaseScenePopupTest, PanelDestroyedWhileFadingInIsLeftAlone) {
    Request(1);
    test.Step();
    // The panel disappears under a fade that has just begun, while its popup stays open and
    // stacked.
    test.world().Destroy(PopupAt(0)->panel()->gameObject());
    test.StepSeconds(0.3);  // the fade-in stops quietly (checked under the sanitizers)
    EXPECT_EQ(Popups(), 1u);
}

TEST_F(BaseScenePopupTest, PanelCatchesTapsMeantForWhatLiesBelow) {
    // The button spans 600 to 800 in height while the popup's frame reaches only 200 from the
    // centre, so it is the panel that stops the second tap.
    GameObject& below = testing_support::MakeRect(*scene->canvas, "Below", {0, 700}, {300, 200});
    int clicks = 0;
    below.AddComponent<engine::Button>().onClick.AddListener([&clicks] { ++clicks; });
    // This first tap proves that the button can be reached, so the later refusal must come from
    // the popup's panel.
    testing_support::Tap(test, below);
    EXPECT_EQ(clicks, 1);
    Request(1);
    test.StepSeconds(0.3);
    EXPECT_FALSE(testing_support::Tap(test, below));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
