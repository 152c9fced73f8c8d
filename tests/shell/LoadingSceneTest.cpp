// The loading overlay: its staged bar, activation at the end of an animation pass, the finish on the
// new scene's start, and the title screen's play button starting exactly one load.

#include "shell/LoadingScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/anim/Rigs.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Core.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "shell/HomeSceneMenu.h"
#include "shell/LoadingEvent.h"
#include "tests/support/TestWorld.h"
#include "tests/support/UiDriver.h"

namespace {

using engine::RectTransform;

// A width of 1000 makes the fractions easy to read: 97 % is 970 units.
constexpr float kFrameWidth = 1000.0f;
// With passes of one second, the ends of the animation passes fall on whole seconds after the load
// starts.
constexpr float kPassSeconds = 1.0f;

// Builds the overlay by hand and registers two target scenes, one with the start marker and one
// without. The tests then script the load progress and compare the bar, the flags and the build
// counters at chosen times.
class LoadingSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RigData rig;
        rig.name = "TestLoading";
        rig.animations.push_back({"loading", kPassSeconds, false, {}});
        engine::World& world = test.world();
        // The LoadingEvent in this scene is what lets the overlay finish; "Silent" lacks it.
        // builds counts how often the scene was really activated, not merely loaded.
        world.scenes().Register("Started", [this](engine::World& w) {
            ++builds;
            w.CreateObject("Marker").AddComponent<LoadingEvent>();
        });
        world.scenes().Register("Silent", [](engine::World& w) { w.CreateObject("Nothing"); });

        engine::GameObject& canvas = testing_support::MakeRootCanvas(test, "LoadingCanvas");
        engine::GameObject& group = testing_support::MakeRect(canvas, "Group", {0, 0}, {1080, 1920}, false);
        engine::GameObject& frame = testing_support::MakeRect(group, "Frame", {0, 0}, {kFrameWidth, 40});
        engine::GameObject& fill = testing_support::MakeRect(frame, "Fill", {0, 0}, {0, 40});
        auto& fillRect = static_cast<RectTransform&>(fill.transform());
        // Both anchors on the same point make sizeDelta the plain size, so FillWidth() reads the
        // width directly. Together with the left pivot, the bar grows rightwards from the frame's
        // left edge.
        fillRect.SetAnchors({0, 0.5f}, {0, 0.5f});
        fillRect.SetPivot({0, 0.5f});
        engine::GameObject& animObject = testing_support::MakeRect(group, "Anim", {0, 200}, {200, 200}, false);
        auto& anim = animObject.AddComponent<engine::SkeletonAnimation>();
        anim.Initialize(engine::Rigs::Register(rig));

        // The loader sits on the canvas and not on the group, so hiding the group does not switch
        // off the component that has to show it again.
        loader = &canvas.AddComponent<LoadingScene>();
        loader->loadingGroup = group;
        loader->progressContainerTrans = static_cast<RectTransform&>(frame.transform());
        loader->progressImageTrans = fillRect;
        loader->loadingAnim = anim;
        group.SetActive(false);
        test.Step();
    }

    float FillWidth() const { return loader->progressImageTrans.Get()->sizeDelta().x; }
    const std::string& ActiveScene() { return test.world().scenes().activeSceneName(); }

    testing_support::TestWorld test;
    LoadingScene* loader = nullptr;
    int builds = 0;
    // Counts builds of the game scene that the title menu loads; used by the play button test
    // alone.
    int gameBuilds = 0;
};

TEST_F(LoadingSceneTest, AJumpFromBelowTheFirstStageToTheLastFillsTo97PercentInTwoSeconds) {
    // One value is used per frame, which lets a test decide which stages are skipped.
    test.world().scenes().SetProgressScript({0.1f, 0.1f, 0.9f});
    loader->LoadScene("Silent");
    test.Step(3);  // progress reaches 0.9 in the third frame: stage 5 starts there
    EXPECT_FLOAT_EQ(FillWidth(), 0.0f) << "stages 1 to 4 never run";
    // Halfway through the two-second tween the bounds are loose on purpose: they show that the bar
    // moves gradually without fixing its easing.
    test.StepSeconds(1.0);
    EXPECT_GT(FillWidth(), 0.2f * kFrameWidth);
    EXPECT_LT(FillWidth(), 0.9f * kFrameWidth);
    // This reaches 1.95 s and the next step 2.05 s, so the end of the tween is pinned to within
    // 0.05 s of two seconds.
    test.StepSeconds(0.95);
    EXPECT_LT(FillWidth(), 0.97f * kFrameWidth) << "not before 2.0 s";
    test.StepSeconds(0.1);
    EXPECT_FLOAT_EQ(FillWidth(), 0.97f * kFrameWidth);
    EXPECT_TRUE(loader->waitingForActivateScene);
}

TEST_F(LoadingSceneTest, EveryStageRunsOnceAndTheBarEndsAt97Percent) {
    // 0.15 more each frame: every stage is passed, some while an earlier stage's tween still runs.
    loader->LoadScene("Silent");
    float widest = 0.0f;
    for (int frame = 0; frame < 240; ++frame) {
        test.Step();
        // The tolerance of 0.001 on a bar 1000 wide absorbs float rounding, while a visible step
        // back still fails.
        EXPECT_GE(FillWidth() + 1e-3f, widest) << "the bar never goes back (frame " << frame << ")";
        widest = std::max(widest, FillWidth());
    }
    EXPECT_FLOAT_EQ(FillWidth(), 0.97f * kFrameWidth);
}

TEST_F(LoadingSceneTest, TheSceneActivatesAtTheEndOfThePassInWhichTheBarReached97Percent) {
    // Stage 4 runs in the first frame, stage 5 in the second (0.4 s, as stage 4 ran).
    test.world().scenes().SetProgressScript({0.8f, 0.9f});
    loader->LoadScene("Started");
    // The pass started with the load; the bar reaches 97 % after about 0.42 s, mid-pass.
    test.StepSeconds(0.5);
    ASSERT_TRUE(loader->waitingForActivateScene);
    // Now at 0.95 s, just short of the pass end at 1.0 s; the step after the checks crosses it and
    // reaches 1.05 s.
    test.StepSeconds(0.45);
    EXPECT_FLOAT_EQ(FillWidth(), 0.97f * kFrameWidth) << "the slower stage-4 tween no longer pulls the bar back";
    EXPECT_EQ(builds, 0) << "not before the pass ends";
    test.StepSeconds(0.1);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(ActiveScene(), "Started");
}

TEST_F(LoadingSceneTest, ABarAt97PercentBeforeAPassEndsWaitsForThatEndNotTheNext) {
    // Stage 5 takes 2.0 s (stage 4 never ran): the bar is full at 2.0 s, in the third pass.
    test.world().scenes().SetProgressScript({0.0f, 0.9f});
    loader->LoadScene("Started");
    // The bar has been full for about half a second, yet the scene must still wait. The next step
    // reaches 3.1 s, past the end of this pass but far from the end of a fourth.
    test.StepSeconds(2.5);
    EXPECT_EQ(builds, 0);
    test.StepSeconds(0.6);
    EXPECT_EQ(builds, 1) << "activated at the end of the third pass (3.0 s)";
}

TEST_F(LoadingSceneTest, TheNewScenesStartFillsTheBarThenHidesTheOverlayAndAllowsPlay) {
    test.world().scenes().SetProgressScript({0.8f, 0.9f});
    loader->LoadScene("Started");
    // The scene was activated at about 1.0 s, so the closing fill is under way but not done.
    test.StepSeconds(1.1);
    ASSERT_EQ(builds, 1);
    EXPECT_FALSE(loader->isClick);
    test.StepSeconds(0.1);
    EXPECT_GT(FillWidth(), 0.97f * kFrameWidth) << "filling to the full width";
    EXPECT_TRUE(loader->loadingGroup.Get()->activeSelf());
    // At about 1.35 s the overlay has finished and reset itself for the next load: an empty bar, a
    // hidden group and play allowed.
    test.StepSeconds(0.15);
    EXPECT_FLOAT_EQ(FillWidth(), 0.0f);
    // The reset may touch only the width; a lost height would leave the bar invisible on the next
    // load.
    EXPECT_FLOAT_EQ(loader->progressImageTrans.Get()->sizeDelta().y, 40.0f);
    EXPECT_FALSE(loader->loadingGroup.Get()->activeSelf());
    EXPECT_TRUE(loader->isClick);
}

TEST_F(LoadingSceneTest, ASceneWithoutItsStartMarkerLeavesTheOverlayUp) {
    test.world().scenes().SetProgressScript({0.9f});
    loader->LoadScene("Silent");
    // Stage 5 takes two seconds and the pass it ends in closes at 3.0 s, so by 3.5 s the scene is
    // active and only the missing marker can be holding the overlay.
    test.StepSeconds(3.5);
    EXPECT_EQ(ActiveScene(), "Silent");
    EXPECT_TRUE(loader->loadingGroup.Get()->activeSelf());
    EXPECT_FALSE(loader->isClick);
}

TEST_F(LoadingSceneTest, ASecondOverlayDestroysItselfAndKeepsTheFirst) {
    LoadingScene& copy = test.world().CreateObject("Copy").AddComponent<LoadingScene>();
    // The component is about to be destroyed, so it is watched through a Ref, which turns false;
    // the plain reference must not be used after the step.
    const engine::Ref<LoadingScene> copyRef(copy);
    test.Step();
    EXPECT_FALSE(copyRef);
    EXPECT_TRUE(LoadingScene::instance.Is(loader));
}

TEST_F(LoadingSceneTest, PlayDoesNothingUntilALoadHasFinishedAndOneTapStartsOneLoad) {
    HomeSceneMenu& menu = test.world().CreateObject("Menu").AddComponent<HomeSceneMenu>();
    test.world().scenes().Register(HomeSceneMenu::GameScene, [this](engine::World&) { ++gameBuilds; });
    menu.TapToPlay();
    test.Step();
    EXPECT_FALSE(loader->asy) << "no load before the overlay has finished one";

    // Set by hand in place of a complete first load, which is what normally allows play.
    loader->isClick = true;
    menu.TapToPlay();
    // Keeping the first load's handle lets the test tell "the same load is still running" from "a
    // new one replaced it".
    const auto firstLoad = loader->asy;
    ASSERT_TRUE(firstLoad);
    test.Step();
    menu.TapToPlay();
    EXPECT_EQ(loader->asy, firstLoad) << "a second tap before the load finished starts nothing";
    // Long enough for the load to activate, so a second load would have shown up in gameBuilds.
    test.StepSeconds(3.0);
    EXPECT_EQ(gameBuilds, 1);
}

}  // namespace
