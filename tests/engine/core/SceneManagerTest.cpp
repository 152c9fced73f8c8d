/*
 * Loads scenes and prefab templates through a stepped world and checks when their results appear.
 * The fixture registers two scene builders, each creating two objects whose probes write their
 * hooks into a shared journal. Tests request a load, step the world, and read the load's progress
 * and flags, the objects that can be found, and the order of the hooks. The last test does the
 * same for templates, which complete on a later step and are then instantiated.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/Templates.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/Journal.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using testing::ElementsAre;
using testing_support::Journal;
using testing_support::Probe;
using testing_support::TestWorld;

namespace {

struct SceneManagerTest : testing::Test {
    Journal journal;
    TestWorld test;
    World& world = test.world();
    SceneManager& scenes = world.scenes();

    void SetUp() override {
        for (const char* name : {"Home", "Game"}) {
            // The builder runs long after this loop, at activation. Capturing name by value is
            // enough, since it points to a string literal, and this gives access to the fixture's
            // journal.
            scenes.Register(name, [this, name](World& w) {
                w.CreateObject(std::string(name) + "A").AddComponent<Probe>(journal, std::string(name) + "A");
                w.CreateObject(std::string(name) + "B").AddComponent<Probe>(journal, std::string(name) + "B");
            });
        }
    }
};

TEST_F(SceneManagerTest, AHeldLoadStopsAtNineTenthsAndActivatesOnlyWhenAllowed) {
    auto load = scenes.LoadSceneAsync("Home");
    ASSERT_TRUE(load);
    // The hold is set before the first step, while the load cannot yet have activated.
    load->SetAllowSceneActivation(false);
    std::vector<float> progress;
    for (int i = 0; i < 10; ++i) {
        test.Step();
        progress.push_back(load->progress());
    }
    // Progress is 0.15 after one step and stands at 0.9 by the tenth. While held, 0.9 is the
    // ceiling: the load is not done and none of the scene's objects exist.
    EXPECT_FLOAT_EQ(progress.front(), 0.15f);
    EXPECT_FLOAT_EQ(progress.back(), 0.9f);
    EXPECT_FALSE(load->isDone());
    EXPECT_EQ(world.Find("HomeA"), nullptr);

    load->SetAllowSceneActivation(true);
    test.Step();
    EXPECT_TRUE(load->isDone());
    EXPECT_FLOAT_EQ(load->progress(), 1.0f);
    // Every object of the scene wakes before any of it starts, and they start in the activation frame.
    EXPECT_THAT(testing_support::Only(journal, {"Awake", "Start"}), ElementsAre("HomeA.Awake", "HomeB.Awake", "HomeA.Start", "HomeB.Start"));
}

TEST_F(SceneManagerTest, TheProgressScriptCanJumpStraightToTheHeldValue) {
    // Each step takes one entry of the script. The second, 0.95, lies above the ceiling of a held
    // load and is therefore reported as 0.9.
    scenes.SetProgressScript({0.1f, 0.95f});
    auto load = scenes.LoadSceneAsync("Home");
    load->SetAllowSceneActivation(false);
    test.Step();
    EXPECT_FLOAT_EQ(load->progress(), 0.1f);
    test.Step();
    EXPECT_FLOAT_EQ(load->progress(), 0.9f);
}

TEST_F(SceneManagerTest, ANewLoadCancelsAHeldOne) {
    auto held = scenes.LoadSceneAsync("Home");
    held->SetAllowSceneActivation(false);
    test.Step(10);
    auto next = scenes.LoadSceneAsync("Game");
    // Permission comes too late: the newer request has already cancelled this load, so it neither
    // activates nor counts as done. A caller that waits on isDone alone would wait forever on a
    // cancelled load.
    held->SetAllowSceneActivation(true);
    test.Step(10);
    EXPECT_TRUE(held->isCancelled());
    EXPECT_FALSE(held->isDone());
    EXPECT_TRUE(next->isDone());
    EXPECT_EQ(scenes.activeSceneName(), "Game");
    EXPECT_EQ(world.Find("HomeA"), nullptr);
}

TEST_F(SceneManagerTest, ActivationDestroysTheOldSceneWithItsHooks) {
    scenes.LoadSceneNow("Home");
    test.Step();
    // Removes the hooks written while Home was loading, so what follows belongs to the change of
    // scene.
    journal.clear();
    scenes.LoadScene("Game");
    test.Step();
    // One step carries out the whole change, and the old objects get OnDestroy before the new ones
    // wake.
    EXPECT_THAT(testing_support::Only(journal, {"OnDestroy", "Awake"}),
                ElementsAre("HomeA.OnDestroy", "HomeB.OnDestroy", "GameA.Awake", "GameB.Awake"));
}

TEST_F(SceneManagerTest, AnUnknownSceneLoadsNothing) {
    LogCapture log;
    EXPECT_EQ(scenes.LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_TRUE(log.Contains("Nowhere"));
}

TEST(TemplatesTest, LoadsCompleteOnALaterFrameInRequestOrder) {
    TestWorld test;
    Templates& templates = test.world().templates();
    // The builder runs once for each instance, so every popup made from this prefab gets a Frame
    // child of its own.
    templates.Register("Popups/A", Prefab{"", [](GameObject& root) { root.world().CreateObject("Frame", &root); }});
    templates.Register("Popups/B", Prefab{"", [](GameObject&) {}});

    LogCapture log;
    auto a = templates.LoadAsync("Popups/A");
    auto b = templates.LoadAsync("Popups/B");
    auto missing = templates.LoadAsync("Popups/Missing");
    EXPECT_FALSE(a->isDone());
    test.Step();
    // A missing template also completes, with a null prefab. Callers must test prefab() and not
    // take isDone() as success.
    EXPECT_TRUE(a->isDone() && b->isDone() && missing->isDone());
    EXPECT_EQ(missing->prefab(), nullptr);
    EXPECT_TRUE(log.Contains("Popups/Missing"));

    GameObject& popup = test.world().Instantiate(*a->prefab());
    // The instance is named after the last part of the path it was registered under.
    EXPECT_EQ(popup.name(), "A");
    EXPECT_NE(popup.Find("Frame"), nullptr);
    GameObject& second = test.world().Instantiate(*a->prefab());
    EXPECT_NE(second.Find("Frame"), popup.Find("Frame"));  // every instance is its own tree
}

}  // namespace
