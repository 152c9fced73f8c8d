// The bottom tab bar: opening, switching and closing panels (one open at a time, nothing while a
// slide runs), refused closes, the banner lift and its conversion, the move-trees offset, and the
// tab buttons following the tutorial's flags.

#include "shell/Tab.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "framework/EventDispacher.h"
#include "framework/EventName.h"
#include "shell/GameSceneLinks.h"
#include "tests/shell/GameSceneFixture.h"

namespace {

// Exercises the tab bar through button taps, direct calls and dispatched events, stepping the
// clock to look at it before, during and after its slides. The panel's state changes as soon as a
// tap is accepted, while the container arrives later, so many checks come in pairs around a step.
// The bar's own height is a separate matter: the banner lift and the move-trees offset both act on
// it and must add up. The two constants index the fixture's buttons and badges and are passed to
// its tap and open helpers.
constexpr size_t kTree = 0;
constexpr size_t kSpin = 2;

class TabTest : public shell_testing::GameSceneFixture {
public:
    float BarY() const { return static_cast<engine::RectTransform&>(tab->transform()).anchoredPosition().y; }
};

TEST_F(TabTest, AButtonSlidesItsPanelInAndTapsDuringTheSlideDoNothing) {
    Build();
    TapButton(kTree);
    EXPECT_TRUE(tab->IsAnimated());
    // The state already names the new panel while it is still sliding, so tabState alone doesn't
    // tell that a panel has arrived; IsAnimated does.
    EXPECT_EQ(tab->tabState, Tab::TabState::Tree);
    EXPECT_TRUE(tab->OpenTabTreeFirstTime());
    TapButton(kSpin);  // during the slide
    EXPECT_EQ(tab->tabState, Tab::TabState::Tree);
    test.StepSeconds(0.5);
    EXPECT_FALSE(tab->IsAnimated());
    EXPECT_EQ(OpenCount(), 1);
    EXPECT_TRUE(Open(kTree));
    EXPECT_TRUE(close->activeSelf());
    EXPECT_EQ(tab->containerRect.Get()->anchoredPosition().y, tab->shownPos.y);
}

TEST_F(TabTest, AnotherButtonSwitchesPanelsAtOnceAndTheOpenOneClosesItsPanel) {
    Build();
    TapButton(kTree);
    // The slide has to be over first, or the next tap would be ignored instead of switching.
    test.StepSeconds(0.6);
    TapButton(kSpin);
    EXPECT_FALSE(tab->IsAnimated()) << "switching does not slide";
    EXPECT_EQ(tab->tabState, Tab::TabState::Spin);
    EXPECT_TRUE(Open(kSpin));
    EXPECT_EQ(OpenCount(), 1);
    EXPECT_TRUE(tab->OpenTabTreeFirstTime()) << "a switch leaves it alone";
    EXPECT_EQ(sound->currentAudioClick, sound->click_Tab);

    // A second tap on the open panel's button means close, and unlike a switch this slides.
    TapButton(kSpin);
    EXPECT_TRUE(tab->IsAnimated());
    test.StepSeconds(0.6);
    EXPECT_EQ(tab->tabState, Tab::TabState::Hide);
    EXPECT_EQ(OpenCount(), 0);
    EXPECT_FALSE(close->activeSelf());
    EXPECT_EQ(tab->containerRect.Get()->anchoredPosition().y, tab->originPos.y);
}

TEST_F(TabTest, RefusedClosesCallNothingBack) {
    Build();
    int calls = 0;
    // One counter serves all the attempts below, so a final count of 1 proves that no refused
    // close kept the callback for later. Callers depend on this: after a false result they must
    // carry on themselves, as the menu does when it enters the move-trees mode.
    const Callback<> count(*tab, [&calls] { ++calls; });
    EXPECT_FALSE(tab->Close(count)) << "nothing open";

    tab->OnClick(Tab::TabState::Tree);
    EXPECT_FALSE(tab->Close(count)) << "while sliding in";
    // Each obstacle is removed before the next is tried, so every refusal has one cause: sliding,
    // then the wheel, then the can-close flag.
    test.StepSeconds(0.6);
    GameSceneLinks::Get().Spinning = [] { return true; };
    EXPECT_FALSE(tab->Close(count)) << "while the wheel spins";
    GameSceneLinks::Get().Spinning = nullptr;
    tab->SetCanClose(false);
    EXPECT_FALSE(tab->Close(count)) << "while it may not close";
    tab->SetCanClose(true);

    EXPECT_TRUE(tab->Close(count));
    EXPECT_FALSE(tab->Close(count)) << "while sliding out";
    test.StepSeconds(0.6);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(tab->tabState, Tab::TabState::Hide);
}

TEST_F(TabTest, OpenTabOnTheOpenPanelClosesIt) {
    Build();
    tab->OpenTab(Tab::TabState::Spin);
    test.StepSeconds(0.6);
    ASSERT_TRUE(Open(kSpin));
    // OpenTab toggles like the button does: asking for the panel that is already open closes it.
    tab->OpenTab(Tab::TabState::Spin);
    test.StepSeconds(0.6);
    EXPECT_EQ(tab->tabState, Tab::TabState::Hide);
}

TEST_F(TabTest, TheCloseButtonIsDebounced) {
    Build();
    tab->OnClick(Tab::TabState::Tree);
    // With the slide finished, only the debounce taken on the next line can explain the refused
    // close.
    test.StepSeconds(0.6);
    ASSERT_TRUE(Bootstrap::TryClick("Move"));
    tab->OnCloseButtonClick();
    EXPECT_FALSE(tab->IsAnimated()) << "refused within the debounce";
    test.StepSeconds(0.15);
    tab->OnCloseButtonClick();
    EXPECT_TRUE(tab->IsAnimated());
}

TEST_F(TabTest, ATappedButtonHidesItsOwnBadge) {
    Build();
    center->UpdateNotification(true, NotificationCenter::NotificationType::SpinNotification);
    ASSERT_TRUE(badges[kSpin]->activeSelf());
    TapButton(kSpin);
    // Checked without stepping: the badge goes with the tap itself, not when the panel has
    // arrived.
    EXPECT_FALSE(badges[kSpin]->activeSelf());
}

TEST_F(TabTest, TabButtonsFollowTheirTutorialFlags) {
    Build();
    tutorial->SetSpinButtonShow(false);
    EventDispacher<>::Dispatch(EventName::On_Button_Show);
    EXPECT_FALSE(buttons[kSpin]->button.Get()->interactable());
    // The tree button is checked too, to show that one tab's flag doesn't disable its neighbour.
    EXPECT_TRUE(buttons[kTree]->button.Get()->interactable());
    tutorial->SetSpinButtonShow(true);
    EventDispacher<>::Dispatch(EventName::On_Button_Show);
    EXPECT_TRUE(buttons[kSpin]->button.Get()->interactable());
}

TEST_F(TabTest, TheSpinPanelResetsTheWheelAndPlantingHighlightsGoOff) {
    Build();
    int resets = 0;
    int normals = 0;
    GameSceneLinks::Get().SpinResetWheel = [&resets] { ++resets; };
    GameSceneLinks::Get().PlantNormal = [&normals] { ++normals; };
    // No frame is stepped afterwards, so both hooks must run within the tap, and once each.
    TapButton(kSpin);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(normals, 1);
}

// Counts activations so that a test can tell a step that has not started yet from one started once
// or twice.
struct CountingStep : TutorialStep {
    int activations = 0;
    void Activate() override { ++activations; }
    void DeActivate() override {}
};

// A running tutorial whose current, showing step is "tap here to plant" (it waits for the tree tab).
CountingStep& PlantStepShowing(TabTest& t) {
    engine::GameObject& object = t.test.world().CreateObject("TapHereToPlant");
    CountingStep& step = object.AddComponent<CountingStep>();
    // The sequencer is given the step in its list, the same type as the current one, and the
    // showing flag. The type set here must match the one passed to SetCurrentTutorialType, or the
    // step is not the current one.
    step.type = TutorialType::TapHereToPlant;
    t.tutorial->tutorialSteps.emplace_back(step);
    t.tutorial->SetCurrentTutorialType(TutorialType::TapHereToPlant);
    t.tutorial->SetTutorialShow(true);
    return step;
}

TEST_F(TabTest, ASlidInPanelStartsItsTutorialStepWhenTheSlideEnds) {
    Build(/*tutorialDone=*/false);
    test.Step();  // the sequencer restores its stored step a frame after it starts
    CountingStep& step = PlantStepShowing(*this);
    tab->OnClick(Tab::TabState::Tree);
    // The slide takes about half a second: at 0.4 the panel is still moving and the step must
    // wait, at 0.55 it has arrived.
    test.StepSeconds(0.4);
    EXPECT_EQ(step.activations, 0);
    test.StepSeconds(0.15);
    EXPECT_EQ(step.activations, 1);
}

TEST_F(TabTest, ASwitchedToPanelStartsItsTutorialStepATenthOfASecondLater) {
    Build(/*tutorialDone=*/false);
    tab->OnClick(Tab::TabState::Spin);
    // Finishes the first slide, so the next click is a switch, and also gives the sequencer the
    // frame it needs to restore its stored step before the plant step replaces it.
    test.StepSeconds(0.6);
    CountingStep& step = PlantStepShowing(*this);
    tab->OnClick(Tab::TabState::Tree);
    // A switch has no slide to wait for, yet the step must not start within the first frame; the
    // further 0.1 seconds complete the delay.
    test.Step();
    EXPECT_EQ(step.activations, 0);
    test.StepSeconds(0.1);
    EXPECT_EQ(step.activations, 1);
}

struct LiftCase {
    int width;
    int height;
    float expectedLift;  // canvas units for a 160-pixel banner
};

class BannerLiftTest : public TabTest, public ::testing::WithParamInterface<LiftCase> {};

TEST_P(BannerLiftTest, TheBarRisesByTheBannerConvertedOnlyAtTheDefaultAspect) {
    Build();
    // The size has to be set before the banner event, as the conversion depends on the screen at
    // that moment.
    engine::Input::Current().SetScreenSize(GetParam().width, GetParam().height);
    const float origin = BarY();
    EventDispacher<float>::Dispatch(EventName::On_Admob_Show, 160.0f);
    // No step comes between the event and this check: the bar jumps up at once, while hiding the
    // banner slides it down. It is therefore still above its origin after 0.25 seconds and exactly
    // back after 0.55.
    EXPECT_NEAR(BarY(), origin + GetParam().expectedLift, 1e-3f) << "at once";
    EventDispacher<>::Dispatch(EventName::On_Admob_Hide);
    test.StepSeconds(0.25);
    EXPECT_GT(BarY(), origin);
    test.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(BarY(), origin);
}

// The first two screens have the default aspect, so the 160 pixels are scaled to a canvas 1080
// wide: 160 * 1080 / 720 = 240 and 160 * 1080 / 1440 = 120. The two longer screens, with aspects
// of 0.46 and 0.5, take the 160 unchanged.
INSTANTIATE_TEST_SUITE_P(Screens, BannerLiftTest,
                         ::testing::Values(LiftCase{720, 1280, 240.0f}, LiftCase{1440, 2560, 120.0f},
                                           LiftCase{1080, 2340, 160.0f}, LiftCase{1080, 2160, 160.0f}));

TEST_F(TabTest, ABannerShownDuringTheMoveTreesModeKeepsTheBarOffScreenAndLeavingReturnsItExactly) {
    Build();
    engine::Input::Current().SetScreenSize(720, 1280);
    const float origin = BarY();
    // The first argument is an offset from the bar's home, not a step from where it stands, which
    // is why passing 0 later brings it back.
    tab->MoveForMoveTrees(-500.0f, 0.5f);
    test.StepSeconds(0.6);
    EventDispacher<float>::Dispatch(EventName::On_Admob_Show, 160.0f);
    // Lift and mode offset add up: 240 - 500 leaves the bar 260 below its origin. If either
    // overwrote the other, the banner would pull the bar back into view, or hiding it would lose
    // the -500.
    EXPECT_FLOAT_EQ(BarY(), origin + 240.0f - 500.0f);
    EventDispacher<>::Dispatch(EventName::On_Admob_Hide);
    test.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(BarY(), origin - 500.0f);
    tab->MoveForMoveTrees(0.0f, 0.5f);
    test.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(BarY(), origin);
}

}  // namespace
