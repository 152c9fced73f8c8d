// The three power-up effects over the board: one of each kind in the panel's list, built stopped
// and switched off, each playing its two systems while its power-up runs.

#include "content/looks/PowerUpParticles.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Core.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/UiFactory.h"
#include "features/powerups/PowerUpViewManager.h"
#include "features/powerups/PowerupParticle.h"
#include "tests/support/TestWorld.h"

namespace {

// Each listed effect goes through one full cycle: off, activated, stepped until both systems hold
// particles, then deactivated. The kinds met on the way are gathered and compared at the end.
TEST(PowerUpParticles, OneEffectOfEachKindBuiltStoppedThatPlaysBothItsSystemsAndStopsAgain) {
    testing_support::TestWorld test;
    engine::GameObject& canvas = engine::UiFactory::MakeCanvas(test.world(), "Canvas");
    engine::GameObject& layer = engine::UiFactory::MakeObject(canvas, "PowerUpEffects");
    PowerUpViewManager& manager = test.world().CreateObject("PowerUpViewManager").AddComponent<PowerUpViewManager>();
    content::looks::BuildPowerUpParticles(layer, manager);
    test.Step(3);

    std::set<PowerUpType> kinds;
    for (const engine::Ref<PowerupParticle>& entry : manager.powerUpParticle) {
        PowerupParticle* particle = entry.Get();
        // The fatal form ends the test here, because the lines below dereference the pointer.
        ASSERT_NE(particle, nullptr);
        kinds.insert(particle->powerUpType);
        engine::ParticleSystem* system = particle->particle.Get();
        ASSERT_NE(system, nullptr);
        engine::GameObject& effect = system->gameObject();
        // The second system sits on the effect's only child, so the child count is checked before
        // GetChild(0) is used.
        ASSERT_EQ(effect.transform().childCount(), 1u);
        engine::ParticleSystem* child = effect.transform().GetChild(0).gameObject().GetComponent<engine::ParticleSystem>();
        ASSERT_NE(child, nullptr);
        EXPECT_FALSE(effect.activeSelf());
        EXPECT_FALSE(system->isPlaying() || child->isPlaying()) << "nothing plays before its power-up runs";

        // Activation goes through the manager by kind, so this also proves that the manager finds
        // the right entry in its list.
        manager.ActivateParticle(particle->powerUpType, 10);
        test.Step(30);
        EXPECT_TRUE(effect.activeInHierarchy());
        EXPECT_TRUE(system->isPlaying() && child->isPlaying());
        EXPECT_GT(system->particleCount(), 0);
        EXPECT_GT(child->particleCount(), 0);
        manager.DeActivateParticle(particle->powerUpType);
        // No step is run after the deactivation, so both systems have to stop within that call and
        // not on a later frame.
        EXPECT_FALSE(system->isPlaying() || child->isPlaying());
    }
    // Comparing whole sets catches a missing kind as well as an unexpected one.
    EXPECT_EQ(kinds, (std::set<PowerUpType>{PowerUpType::MiracleRain, PowerUpType::AntiBug, PowerUpType::BeLikeBee}));
}

}  // namespace
