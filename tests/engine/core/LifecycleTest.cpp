/*
 * Checks when component hooks run and in what order, from waking to destruction. Probes write each
 * hook call into a shared journal as "label.Hook", and the tests compare the journal with the
 * expected sequence after stepping, building, pausing or destroying. Some probes also carry a
 * callback that changes the world from inside a hook, which is where the order matters most.
 * Clearing the journal midway hides the start-up hooks from later checks.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/Journal.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using testing::ElementsAre;
using testing_support::Journal;
using testing_support::Only;
using testing_support::Probe;
using testing_support::TestWorld;

namespace {

struct LifecycleTest : testing::Test {
    Journal journal;  // outlives the world: hooks write into it during teardown
    TestWorld test;
    World& world = test.world();

    // The label serves as both the object's name and the journal prefix. Outside a build with an
    // active parent chain, the probe has already run Awake and OnEnable on return, so a callback
    // set afterwards is too late for those two.
    Probe& MakeProbe(const std::string& label, GameObject* parent = nullptr) {
        return world.CreateObject(label, parent).AddComponent<Probe>(journal, label);
    }
};

TEST_F(LifecycleTest, AddComponentWakesAtOnceAndStartsInTheFirstFrame) {
    MakeProbe("a");
    EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable"));
    test.Step();
    EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"));
}

TEST_F(LifecycleTest, ObjectsMadeInsideAStartStartInThatSamePass) {
    Probe& a = MakeProbe("a");
    // Made while the start pass is running, b joins the queue behind c, and the pass goes on until
    // it has been served. Updates begin only after that.
    a.onStart = [&] { MakeProbe("b"); };
    MakeProbe("c");
    test.Step();
    EXPECT_THAT(Only(journal, {"Start", "Update"}), ElementsAre("a.Start", "c.Start", "b.Start", "a.Update", "c.Update", "b.Update"));
}

TEST_F(LifecycleTest, ObjectsMadeInUpdateStartNextFrameWithoutAnUpdateFirst) {
    Probe& a = MakeProbe("a");
    bool made = false;
    a.onUpdate = [&] {
        // The callback runs every frame, so without the flag the second step would make another b.
        if (!made) MakeProbe("b");
        made = true;
    };
    test.Step();
    EXPECT_THAT(Only(journal, {"Start", "Update"}), ElementsAre("a.Start", "a.Update"));
    journal.clear();
    test.Step();
    // The start pass comes before the updates of a frame, so b starts ahead of a's update although
    // a is older.
    EXPECT_THAT(Only(journal, {"Start", "Update"}), ElementsAre("b.Start", "a.Update", "b.Update"));
}

TEST_F(LifecycleTest, ABuildWakesEveryObjectInCreationOrderWhenItEnds) {
    // Notes the value at the moment Awake runs, which tells a value set by the builder in time
    // from one set too late.
    struct Field : Component {
        int value = 0;
        int seenInAwake = -1;
        void Awake() override { seenInAwake = value; }
    };
    Field* field = nullptr;
    {
        World::BuildScope build(world);
        MakeProbe("a");
        GameObject& holder = world.CreateObject("holder");
        field = &holder.AddComponent<Field>();
        field->value = 7;  // set by the builder before the object wakes
        MakeProbe("b", &holder);
        // Nothing has woken yet, although three objects already have their components.
        EXPECT_TRUE(journal.empty());
    }
    EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"));
    EXPECT_EQ(field->seenInAwake, 7);
}

TEST_F(LifecycleTest, AnInactiveObjectWakesAndStartsOnlyWhenActivated) {
    GameObject& parent = world.CreateObject("parent");
    parent.SetActive(false);
    MakeProbe("child", &parent);
    test.Step(3);
    EXPECT_TRUE(journal.empty());

    parent.SetActive(true);
    EXPECT_THAT(journal, ElementsAre("child.Awake", "child.OnEnable"));
    test.Step();
    EXPECT_THAT(Only(journal, {"Start", "Update"}), ElementsAre("child.Start", "child.Update"));
}

TEST_F(LifecycleTest, DeactivationDisablesTheSubtreeAndStopsItsUpdates) {
    GameObject& parent = world.CreateObject("parent");
    MakeProbe("child", &parent);
    test.Step();
    journal.clear();

    // Only the parent's own flag changes. The child keeps activeSelf but is no longer active in
    // the hierarchy, so it comes back by itself when the parent does.
    parent.SetActive(false);
    EXPECT_FALSE(parent.child(0).activeInHierarchy());
    EXPECT_TRUE(parent.child(0).activeSelf());
    test.Step();
    parent.SetActive(true);
    test.Step();
    // No Update appears for the frame spent inactive, and no second Start after the return: a
    // component starts once.
    EXPECT_THAT(journal, ElementsAre("child.OnDisable", "child.OnEnable", "child.Update", "child.LateUpdate"));
}

TEST_F(LifecycleTest, DisablingAComponentStopsItsHooksButStartWaitsForIt) {
    Probe& a = MakeProbe("a");
    a.SetEnabled(false);
    test.Step(2);
    // Start is not lost while the component is disabled; it is put off until the first frame in
    // which the component is enabled.
    EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable", "a.OnDisable"));
    a.SetEnabled(true);
    test.Step();
    EXPECT_THAT(Only(journal, {"OnEnable", "Start", "Update"}), ElementsAre("a.OnEnable", "a.OnEnable", "a.Start", "a.Update"));
}

TEST_F(LifecycleTest, DestroyKillsAtOnceAndRunsTheHooksAtTheFlush) {
    Probe& a = MakeProbe("a");
    Probe& b = MakeProbe("b");
    // Created last so that its turn comes after b's: b destroys it in mid-frame, before it could
    // update.
    Probe& child = MakeProbe("child", &a.gameObject());  // updates after b
    test.Step();
    journal.clear();

    // Taken before the destruction, because a Ref reports the death of its target whereas a plain
    // reference would not.
    Ref<GameObject> objectRef(a.gameObject());
    Ref<Probe> childRef(child);
    b.onUpdate = [&] {
        world.Destroy(a.gameObject());
        EXPECT_FALSE(objectRef);  // dead at once...
        EXPECT_FALSE(childRef);
        EXPECT_TRUE(journal.back() == "b.Update");  // ...but its hooks wait for the flush
    };
    test.Step();
    // a had its update before b destroyed it, the child did not, and neither gets a LateUpdate. At
    // the flush the parent's hooks run before the child's.
    EXPECT_THAT(journal, ElementsAre("a.Update", "b.Update", "b.LateUpdate", "a.OnDisable", "a.OnDestroy",
                                     "child.OnDisable", "child.OnDestroy"));
    EXPECT_EQ(world.Find("a"), nullptr);
}

TEST_F(LifecycleTest, ADuplicateThatDestroysItselfInAwakeNeverEnablesOrStarts) {
    {
        // The build scope holds Awake back, which leaves time to set the callback that destroys
        // the object.
        World::BuildScope build(world);
        Probe& duplicate = MakeProbe("duplicate");
        duplicate.onAwake = [&] { world.Destroy(duplicate.gameObject()); };
    }
    test.Step(2);
    // OnDisable is missing because it pairs with OnEnable, which never ran.
    EXPECT_THAT(journal, ElementsAre("duplicate.Awake", "duplicate.OnDestroy"));
}

TEST_F(LifecycleTest, DestroyImmediateRunsTheHooksBeforeItReturns) {
    Probe& a = MakeProbe("a");
    Ref<Probe> ref(a);
    world.DestroyImmediate(a.gameObject());
    EXPECT_FALSE(ref);
    EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable", "a.OnDisable", "a.OnDestroy"));
    test.Step();  // the graveyard is freed here; nothing else happens
    EXPECT_EQ(journal.size(), 4u);
}

TEST_F(LifecycleTest, PauseNoticesComeOnlyAfterARealPauseAndNoFramesRunMeanwhile) {
    MakeProbe("a");
    test.Step();
    journal.clear();

    world.SetPaused(false);  // a launch is not a resume
    EXPECT_TRUE(journal.empty());
    world.SetPaused(true);
    // Steps taken while paused don't count as frames, so the frame count below stays at 1.
    test.Step(5);
    world.SetPaused(false);
    EXPECT_THAT(journal, ElementsAre("a.Pause(true)", "a.Pause(false)"));
    EXPECT_EQ(world.time().FrameCount(), 1u);
}

TEST_F(LifecycleTest, AQuitRequestedInUpdateEndsTheGameAfterTheFrame) {
    Probe& a = MakeProbe("a");
    a.onUpdate = [&] { world.RequestQuit(); };
    test.Step();
    EXPECT_TRUE(world.IsShutDown());
    // The frame with the request is completed, LateUpdate included, before Quit and the teardown
    // hooks run. A later Step does nothing, as the unchanged frame count shows.
    EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.Quit",
                                     "a.OnDisable", "a.OnDestroy"));
    test.Step();
    EXPECT_EQ(world.time().FrameCount(), 1u);
}

TEST_F(LifecycleTest, ComponentLookupFindsBaseTypesParentsAndInactiveChildren) {
    GameObject& root = world.CreateObject("root");
    GameObject& hidden = world.CreateObject("hidden", &root);
    hidden.SetActive(false);
    Probe& deep = MakeProbe("deep", &hidden);
    // Searches pass over inactive objects unless asked to include them. The probe's own object is
    // active by itself, but its parent hides it.
    EXPECT_EQ(root.GetComponentInChildren<Probe>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Probe>(true), &deep);
    // The search upwards begins at the object itself, so it finds the probe's own transform, not
    // the parent's.
    EXPECT_EQ(deep.GetComponentInParent<Transform>(), &deep.transform());
    EXPECT_EQ(root.GetComponent<Component>(), &root.transform());  // by base type
    EXPECT_EQ(world.FindObjectOfType<Probe>(), nullptr);
    EXPECT_EQ(world.FindObjectOfType<Probe>(true), &deep);
}

}  // namespace
