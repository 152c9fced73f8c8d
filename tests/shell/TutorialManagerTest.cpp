// The tutorial sequencer: its CanActivate table, the step chain and its persisted state, the game
// scene's restore on start, and the button flags.

#include "shell/TutorialManager.h"

#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/log/Log.h"
#include "framework/GameSetting.h"
#include "tests/support/TestWorld.h"

namespace {

// Counts the calls the manager makes and answers CanShow with whatever the test has set, so a test
// can tell which step was driven and how often.
struct FakeStep : TutorialStep {
    bool canShow = false;
    int activations = 0;
    int deactivations = 0;
    int hides = 0;
    // Starts as true, so a false seen by a test can only have been written by DeActivate.
    bool activeAtDeActivate = true;

    void Activate() override { ++activations; }
    void DeActivate() override {
        ++deactivations;
        activeAtDeActivate = gameObject().activeSelf();
    }
    void Hide() override { ++hides; }
    bool CanShow() override { return canShow; }
};

// Builds a manager with fake steps for four tutorial types. A test stores its preferences, calls
// Make, adjusts the steps if needed, and then steps the world so that the manager's start logic
// runs on the finished setup.
class TutorialManagerTest : public ::testing::Test {
protected:
    // Steps for the types the tests use, under one group; the manager is made last so that it
    // reads whatever the test stored first.
    TutorialManager& Make() {
        engine::GameObject& group = test.world().CreateObject("Tutorial");
        for (TutorialType type : {TutorialType::TapToContinue, TutorialType::TapToOpenPlantMenu,
                                  TutorialType::TapToOpenSpecialPlantMenu, TutorialType::BugTutorial}) {
            engine::GameObject& object = test.world().CreateObject(std::string(TutorialTypeName(type)), &group);
            // Steps begin switched off, so an active object later shows that the manager turned it
            // on.
            object.SetActive(false);
            FakeStep& step = object.AddComponent<FakeStep>();
            step.type = type;
            steps.push_back(&step);
        }
        // The stored state is already readable when Make returns, before any frame has run. The
        // group and the steps are linked after that, in time for the first frame.
        TutorialManager& manager = test.world().CreateObject("TutorialManager").AddComponent<TutorialManager>();
        manager.tutorialGroup = group;
        for (FakeStep* step : steps) manager.tutorialSteps.emplace_back(step);
        return manager;
    }
    FakeStep& Step(TutorialType type) {
        for (FakeStep* step : steps) {
            if (step->type == type) return *step;
        }
        // Throws instead of returning a null, so a test that asks for a type Make did not create
        // fails at once.
        throw std::runtime_error("no step");
    }
    // Returns -1 for an absent key, which keeps "never written" apart from a stored 0.
    int Stored(const char* key) { return test.prefs().GetInt(key, -1); }

    testing_support::TestWorld test;
    std::vector<FakeStep*> steps;
};

// Covers the two questions callers ask through one method. With both flags false the answer
// depends on the manager's own state; with both true it is the step's CanShow. The mixed rows show
// that ignoreDone alone lifts the block of a finished tutorial, and that ignoreCurrent alone does
// not.
TEST_F(TutorialManagerTest, CanActivateTable) {
    using T = TutorialType;
    struct Row {
        bool done;
        bool showing;
        T current;
        T asked;
        bool ignoreCurrent;
        bool ignoreDone;
        bool stepCanShow;
        bool expected;
    };
    // In the first row the step's own CanShow is false and the answer is still true, because a
    // step that is already on screen is not asked again. The second row is the reverse: the step
    // would agree, but nothing is showing, so the answer is false.
    const Row rows[] = {
        // is the step on screen now (both flags false)
        {false, true, T::TapToOpenPlantMenu, T::TapToOpenPlantMenu, false, false, false, true},
        {false, false, T::TapToOpenPlantMenu, T::TapToOpenPlantMenu, false, false, true, false},
        {false, true, T::TapToOpenPlantMenu, T::TapToContinue, false, false, true, false},
        {true, true, T::BugTutorial, T::BugTutorial, false, false, true, false},
        // may the step start (both flags true): the step answers, done or not
        {false, false, T::None, T::BugTutorial, true, true, true, true},
        {false, false, T::None, T::BugTutorial, true, true, false, false},
        {true, false, T::None, T::BugTutorial, true, true, true, true},
        // mixed flags
        {true, true, T::TapToContinue, T::TapToContinue, false, true, false, true},
        {true, false, T::None, T::BugTutorial, true, false, true, false},
        // no step of that type: a logged false
        {false, false, T::None, T::UpgradeBooster, true, true, true, false},
    };
    // One manager serves all rows. Every field that CanActivate depends on here is overwritten per
    // row, so no row relies on the one before it.
    TutorialManager& manager = Make();
    for (const Row& row : rows) {
        manager.tutorialDone = row.done;
        manager.tutorialShow = row.showing;
        manager.currentTutorialType = row.current;
        // All steps get the same answer, so a row cannot pass by reading the wrong step's flag.
        for (FakeStep* step : steps) step->canShow = row.stepCanShow;
        EXPECT_EQ(manager.CanActivate(row.asked, row.ignoreCurrent, row.ignoreDone), row.expected)
            << TutorialTypeName(row.asked) << " done=" << row.done << " showing=" << row.showing
            << " ignoreCurrent=" << row.ignoreCurrent << " ignoreDone=" << row.ignoreDone;
    }
}

TEST_F(TutorialManagerTest, AFirstStartShowsTheFirstStep) {
    TutorialManager& manager = Make();
    EXPECT_TRUE(TutorialManager::instance.Is(&manager));
    // With an empty store the manager defaults to the first step as current and showing, even
    // before the first frame. The step itself is activated during the frames that follow.
    EXPECT_EQ(manager.CurrentTutorialType(), TutorialType::TapToContinue);
    EXPECT_TRUE(manager.TutorialShow());
    test.Step(2);
    EXPECT_EQ(Step(TutorialType::TapToContinue).activations, 1);
    EXPECT_TRUE(Step(TutorialType::TapToContinue).gameObject().activeSelf());
    // The enum value is what gets stored: 0 for TapToContinue here, and 1 for TapToOpenPlantMenu
    // in the chain test. Reordering the enum would change the meaning of existing saves.
    EXPECT_EQ(Stored(TutorialManager::Current_Tutorial_Key), 0);
    EXPECT_EQ(Stored(TutorialManager::Tutorial_Show_Key), 1);
}

TEST_F(TutorialManagerTest, AStepThatMustNotBeReshownStaysHidden) {
    TutorialManager& manager = Make();
    // Must be set between Make and the first frame, since the start logic reads it when it
    // restores the current step.
    Step(TutorialType::TapToContinue).activateWhenInit = false;
    test.Step(2);
    EXPECT_EQ(Step(TutorialType::TapToContinue).activations, 0);
    // Only the display is suppressed: the step still counts as current and showing, so the
    // tutorial is not skipped.
    EXPECT_TRUE(manager.TutorialShow());
}

TEST_F(TutorialManagerTest, TheChainStoresItsStateAtEveryStep) {
    TutorialManager& manager = Make();
    test.Step(2);
    // Completing a step does not start the next one. It stores None with the show flag at 0, and
    // the chain waits there until someone calls Activate.
    manager.CompletedCurrentStep();
    FakeStep& first = Step(TutorialType::TapToContinue);
    EXPECT_EQ(first.deactivations, 1);
    EXPECT_FALSE(first.activeAtDeActivate);  // switched off before its DeActivate runs
    EXPECT_EQ(Stored(TutorialManager::Current_Tutorial_Key), static_cast<int>(TutorialType::None));
    EXPECT_EQ(Stored(TutorialManager::Tutorial_Show_Key), 0);

    manager.Activate(TutorialType::TapToOpenPlantMenu);
    EXPECT_EQ(Stored(TutorialManager::Current_Tutorial_Key), 1);
    EXPECT_EQ(Stored(TutorialManager::Tutorial_Show_Key), 1);
    EXPECT_TRUE(Step(TutorialType::TapToOpenPlantMenu).gameObject().activeSelf());
    // The current step is looked up as the very object Make registered, not just one of the same
    // type.
    EXPECT_EQ(manager.CurrentTutorialStep(), &Step(TutorialType::TapToOpenPlantMenu));

    // Hide takes the step off the screen without ending it: its object goes inactive, but the
    // current type and the show flag stay as they were. Completing the step, by contrast, resets
    // both.
    manager.Hide(TutorialType::TapToOpenPlantMenu);
    EXPECT_EQ(Step(TutorialType::TapToOpenPlantMenu).hides, 1);
    EXPECT_FALSE(Step(TutorialType::TapToOpenPlantMenu).gameObject().activeSelf());
    EXPECT_EQ(manager.CurrentTutorialType(), TutorialType::TapToOpenPlantMenu);
    EXPECT_TRUE(manager.TutorialShow());
}

TEST_F(TutorialManagerTest, ARestartBetweenStepsShowsNothingUnlessAWaitingFlagIsSet) {
    // These two values are what the store holds after CompletedCurrentStep, so this is a restart
    // in the gap between two steps.
    test.prefs().SetInt(TutorialManager::Tutorial_Show_Key, 0);
    test.prefs().SetInt(TutorialManager::Current_Tutorial_Key, static_cast<int>(TutorialType::None));
    Make();
    test.Step(2);
    for (FakeStep* step : steps) EXPECT_EQ(step->activations, 0);
}

TEST_F(TutorialManagerTest, TheSpecialPlantWaitingFlagStartsItsStep) {
    test.prefs().SetInt(TutorialManager::Tutorial_Show_Key, 0);
    // The setter is static and writes to the store, so it can be called before a manager exists.
    // Make must come afterwards for the start logic to find the flag.
    TutorialManager::SetWaittingToShowTapToOpenSpecialPlant(true);
    TutorialManager& manager = Make();
    test.Step(2);
    EXPECT_EQ(Step(TutorialType::TapToOpenSpecialPlantMenu).activations, 1);
    EXPECT_EQ(manager.CurrentTutorialType(), TutorialType::TapToOpenSpecialPlantMenu);
}

TEST_F(TutorialManagerTest, AFinishedTutorialSwitchesTheGroupOffUnlessTheBugStepMayShow) {
    // The bug step's canShow is left at false here, so nothing remains to be shown and the whole
    // group is switched off.
    test.prefs().SetInt(GameSetting::Tutorial_Done_Key, 1);
    TutorialManager& manager = Make();
    test.Step(2);
    EXPECT_FALSE(manager.tutorialGroup->activeSelf());
}

TEST_F(TutorialManagerTest, AFinishedTutorialReshowsAPendingBugStep) {
    test.prefs().SetInt(GameSetting::Tutorial_Done_Key, 1);
    // A finished tutorial alone would switch the group off. Two things keep it on here: the bug
    // step is the stored current type, and its CanShow answers true.
    test.prefs().SetInt(TutorialManager::Current_Tutorial_Key, static_cast<int>(TutorialType::BugTutorial));
    TutorialManager& manager = Make();
    Step(TutorialType::BugTutorial).canShow = true;
    test.Step(2);
    EXPECT_TRUE(manager.tutorialGroup->activeSelf());
    EXPECT_EQ(Step(TutorialType::BugTutorial).activations, 1);
}

TEST_F(TutorialManagerTest, AMissingStepOrAnUnknownStoredTypeIsALoggedNoOp) {
    // 99 matches no tutorial type, so loading falls back to None and logs the number instead of
    // casting it blindly.
    test.prefs().SetInt(TutorialManager::Current_Tutorial_Key, 99);
    engine::LogCapture log;
    // The log capture is opened before this call, because the message about the stored type is
    // written while the manager loads.
    TutorialManager& manager = Make();
    EXPECT_EQ(manager.CurrentTutorialType(), TutorialType::None);
    manager.Activate(TutorialType::UpgradeBooster);
    manager.Deactivate(TutorialType::UpgradeBooster);
    manager.Hide(TutorialType::None);
    EXPECT_TRUE(log.Contains("no tutorial step of type UpgradeBooster"));
    EXPECT_TRUE(log.Contains("stored tutorial type 99"));
    // The fallback to None lives in memory only, and the failed calls store nothing either, so the
    // value in the store is still 99.
    EXPECT_EQ(Stored(TutorialManager::Current_Tutorial_Key), 99);
}

TEST_F(TutorialManagerTest, ButtonFlagsLoadTheirDefaultsAndWriteThrough) {
    test.prefs().SetInt(TutorialManager::Spin_Button_Show_Key, 1);
    TutorialManager& manager = Make();
    // Only the tree button defaults to shown. The spin button is on because of the value stored
    // above, and the others are off.
    EXPECT_TRUE(manager.TreeButtonShow());
    EXPECT_FALSE(manager.PowerUpButtonShow());
    EXPECT_TRUE(manager.SpinButtonShow());
    EXPECT_FALSE(manager.SpecialButtonShow() || manager.TopBannerButtonShow() || manager.VideoButtonShow());

    manager.SetPowerUpButtonShow(true);
    manager.SetTreeButtonShow(false);
    manager.SetVideoButtonShow(true);
    manager.SetTutorialDone(true);
    EXPECT_TRUE(manager.PowerUpButtonShow());
    // Each setter changes the value in memory and the stored one together, so both sides are
    // checked.
    EXPECT_EQ(Stored(TutorialManager::PowerUp_Button_Show_Key), 1);
    EXPECT_EQ(Stored(TutorialManager::Tree_Button_Show_Key), 0);
    EXPECT_EQ(Stored(TutorialManager::Video_Button_Show_Key), 1);
    EXPECT_EQ(Stored(GameSetting::Tutorial_Done_Key), 1);

    // This waiting flag is static and goes straight to the store, so it needs no manager instance
    // to be read or set.
    TutorialManager::SetWaittingToShowTapToGetMoreTokens(true);
    EXPECT_TRUE(TutorialManager::WaittingToShowTapToGetMoreTokens());
    EXPECT_EQ(Stored(TutorialManager::Watting_To_Show_Tap_To_Get_More_Token_Key), 1);
}

}  // namespace
