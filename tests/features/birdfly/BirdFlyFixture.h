#pragma once
// A game scene cut down to what the bird and the x2 offer lean on: the power-up scene (timer pump,
// tuning, wallet), the power-up registry, a finished tutorial (unless a test says otherwise), the
// popup owner with a bare reward popup template, the box pool with a small box rig whose opening
// carries the "particle" event, and the bird itself resting beyond the right edge of the screen.

#include <string>

#include <gtest/gtest.h>

#include "engine/anim/Rigs.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/Templates.h"
#include "engine/core/Core.h"
#include "engine/time/Clock.h"
#include "features/birdfly/BirdFlyBox.h"
#include "features/birdfly/BirdFlyManager.h"
#include "features/spin/SpinRewardPopup.h"
#include "framework/ObjectPoolManager.h"
#include "framework/Pool.h"
#include "shell/BaseScene.h"
#include "shell/GameSceneLinks.h"
#include "shell/TutorialManager.h"
#include "tests/features/powerups/PowerUpFixture.h"
#include "tests/support/UiDriver.h"

namespace bird_test {

inline constexpr const char* kBoxRig = "TestGiftBox";
inline constexpr float kParticleAt = 0.3f;  // seconds into the opening

inline void BuildBox(engine::GameObject& root) {
    auto& box = root.AddComponent<BirdFlyBox>();
    auto& skeleton = root.AddComponent<engine::SkeletonAnimation>();
    skeleton.Initialize(engine::Rigs::Find(kBoxRig));
    box.boxSkeleton = skeleton;
}

class BirdFixture : public ::testing::Test {
protected:
    // Builds the scene and starts it (one frame): the bird's countdown then runs.
    void Build(bool tutorialDone = true) {
        engine::RigData rig;
        rig.name = kBoxRig;
        rig.animations = {{"fall", 0.5f, true, {}}, {"open", 0.6f, false, {{kParticleAt, "particle"}}}};
        engine::Rigs::Register(std::move(rig));
        engine::World& world = test.world();
        if (tutorialDone) test.prefs().SetInt("Tutorial_Done_Key", 1);
        world.CreateObject("TutorialManager").AddComponent<TutorialManager>();
        PowerUpManager::InitInstance();
        engine::GameObject& canvas = testing_support::MakeRootCanvas(test);
        scene = &world.CreateObject("Scene").AddComponent<BaseScene>();
        scene->canvas = canvas;
        world.templates().Register(SpinRewardPopup::kPath, engine::Prefab{"SpinRewardPopup", [](engine::GameObject& root) {
                                       root.AddComponent<SpinRewardPopup>();
                                   }});
        auto& pools = world.CreateObject("ObjectPoolManager").AddComponent<ObjectPoolManager>();
        pools.birdFlyBoxPrefab = {"BirdFlyBox", BuildBox};
        PoolOptions option;
        option.prefab = pools.birdFlyBoxPrefab;
        engine::GameObject& poolObject = world.CreateObject(BirdFlyManager::kPoolName);
        poolObject.SetActive(false);  // the options are set before the pool wakes
        poolObject.AddComponent<Pool>()._PoolOptions.push_back(option);
        poolObject.SetActive(true);

        engine::GameObject& host = world.CreateObject("BirdFlyManager");
        engine::GameObject& body = world.CreateObject("Bird");
        body.transform().SetPosition({7, 0, 0});
        engine::GameObject& exit = world.CreateObject("TapTarget");
        exit.transform().SetPosition({0, 12, 0});
        bird = &host.AddComponent<BirdFlyManager>();
        bird->birdChildRect = body.transform();
        bird->tapTargetPosition = exit.transform();
        bird->baseScene = *scene;
        bird->yRandomPos = 1.5f;
        rewards.birdFlyItem = {Item(BirdFlyType::ActiveAntiBug, 1)};
        bird->birdFlyData = &rewards;
        test.Step();
    }

    static BirdFlyItem Item(BirdFlyType type, int weight) {
        BirdFlyItem item;
        item.type = type;
        item.weight = weight;
        item.rewardTittle = "Gift";
        return item;
    }
    static double Seconds(const Timer& timer) {
        return static_cast<double>(timer.setTimeSpan) / static_cast<double>(engine::kTicksPerSecond);
    }
    // Seconds until the bird's countdown ends (0 when it does not run).
    double CountdownLeft() { return Left(*bird->timer); }
    double Left(const Timer& timer) {
        if (!timer.isActive) return 0;
        return static_cast<double>(timer.expiryTime - test.clock().UtcNowTicks()) / static_cast<double>(engine::kTicksPerSecond);
    }
    double CountdownSpan() const {
        return bird->timer ? static_cast<double>(bird->timer->setTimeSpan) / static_cast<double>(engine::kTicksPerSecond) : 0;
    }
    // Moves the wall clock and the game time together, a second at a time, as a running game sees them.
    void Play(double seconds) {
        for (double done = 0; done < seconds; done += 1) {
            const double step = seconds - done < 1 ? seconds - done : 1;
            test.AdvanceClock(step);
            test.StepSeconds(step);
        }
    }
    SpinRewardPopup* OpenRewardPopup() const {
        for (const auto& popup : scene->currentPopups) {
            if (engine::GameObject* object = popup.Get()) return object->GetComponent<SpinRewardPopup>();
        }
        return nullptr;
    }
    // Flies the bird (the countdown ends now) and taps it.
    void FlyAndTap() {
        const double left = CountdownLeft();
        Play(left + 0.1);
        ASSERT_EQ(bird->currentState, BirdFlyManager::BirdState::Flying) << left;
        bird->OnChildButtonClick();
    }

    testing_support::TestWorld test;
    powerup_test::Scene services{test};
    BaseScene* scene = nullptr;
    BirdFlyManager* bird = nullptr;
    BirdFlyData rewards;
};

}  // namespace bird_test
