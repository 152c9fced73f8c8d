/*
 * Checks that the first component to register as the instance of its type outlives scene loads,
 * that later copies remove themselves with their whole object, and that only the registered one
 * can clear the registration. The fixture registers two scenes that each build a new Service with
 * a Neighbour on the same object, so every load after the first produces a rival copy, and the
 * Neighbour count shows whether that copy's object went too.
 */
#include <gtest/gtest.h>

#include "framework/Singleton.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/TestWorld.h"

namespace {

struct Service : Singleton<Service> {
    static inline int inits = 0;
    void InitInAwake() override { ++inits; }
    void OnDestroy() override { ClearInstance(); }  // as the subclasses that clear on destroy do
};

struct Neighbour : engine::Component {};

struct SingletonTest : testing::Test {
    testing_support::TestWorld test;
    engine::World& world = test.world();

    SingletonTest() {
        // The counter is static and outlives the fixture, so each test has to start it from zero.
        Service::inits = 0;
        // Each scene holds its own copy of the service, with another component beside it.
        for (const char* scene : {"First", "Second"}) {
            world.scenes().Register(scene, [](engine::World& w) {
                auto& object = w.CreateObject("Service");
                object.AddComponent<Service>();
                object.AddComponent<Neighbour>();
            });
        }
    }

    void Load(const char* scene) {
        world.scenes().LoadScene(scene);
        test.Step(2);  // activation, then the destroy flush of any later copy
    }
};

TEST_F(SingletonTest, TheFirstInstanceSurvivesSceneLoadsAndLaterCopiesDestroyThemselves) {
    ASSERT_TRUE(world.scenes().LoadSceneNow("First"));
    Service* first = Service::Instance.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().scene(), &world.persistentScene());

    for (const char* scene : {"Second", "First", "Second"}) {
        Load(scene);
        EXPECT_TRUE(Service::Instance.Is(first)) << scene;
        EXPECT_EQ(world.FindObjectsOfType<Service>().size(), 1u) << "later copies are gone in " << scene;
        // The Neighbour that remains sits beside the first Service, whose object lives in the
        // persistent scene.
        EXPECT_EQ(world.FindObjectsOfType<Neighbour>().size(), 1u) << "with their whole object";
    }
    // Four scene builds made four Services, yet only the first reached InitInAwake.
    EXPECT_EQ(Service::inits, 1);
}

TEST_F(SingletonTest, OnlyTheInstanceItselfClearsTheInstance) {
    auto& first = world.CreateObject("A").AddComponent<Service>();
    auto& copy = world.CreateObject("B").AddComponent<Service>();  // destroys its object at once
    EXPECT_FALSE(copy.IsAlive());
    // The copy's OnDestroy calls ClearInstance as well; the registration of the first must survive
    // that call.
    test.Step();  // its OnDestroy runs
    EXPECT_TRUE(Service::Instance.Is(&first));

    world.Destroy(first.gameObject());
    test.Step();
    EXPECT_FALSE(Service::Instance);
    auto& next = world.CreateObject("C").AddComponent<Service>();
    EXPECT_TRUE(Service::Instance.Is(&next)) << "a new first instance may register";
}

}  // namespace
