// A power-up's particle effect: switched on and played with its children, stopped again.

#include "features/powerups/AntibugParticle.h"

#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/fx/ParticleSystem.h"
#include "tests/support/TestWorld.h"

namespace {

// Checks that one Activate call wakes a switched-off effect object and plays the system on it as
// well as the one on its child, and that DeActivate stops both. The component reaches the effect
// only through its particle reference, which may be left unset.
TEST(PowerupParticle, PlaysWithItsChildrenFromAnObjectSwitchedOffAndStops) {
    testing_support::TestWorld test;
    engine::GameObject& effect = test.world().CreateObject("AntiBugEffect");
    engine::ParticleSystem& system = effect.AddComponent<engine::ParticleSystem>();
    engine::GameObject& sparks = test.world().CreateObject("Sparks");
    sparks.transform().SetParent(&effect.transform());
    engine::ParticleSystem& child = sparks.AddComponent<engine::ParticleSystem>();
    // Switching off the parent also makes the sparks inactive in the hierarchy, so Activate has to
    // switch the object on for either system to play.
    effect.SetActive(false);
    AntibugParticle& particle = test.world().CreateObject("Particle").AddComponent<AntibugParticle>();
    particle.particle = engine::Ref<engine::ParticleSystem>(system);
    EXPECT_EQ(particle.powerUpType, PowerUpType::AntiBug);

    particle.Activate(61);
    EXPECT_TRUE(effect.activeInHierarchy());
    EXPECT_TRUE(system.isPlaying() && child.isPlaying());
    particle.DeActivate();
    EXPECT_FALSE(system.isPlaying() || child.isPlaying());

    AntibugParticle& empty = test.world().CreateObject("Empty").AddComponent<AntibugParticle>();
    empty.Activate(1);  // no system: nothing happens
    empty.DeActivate();
}

}  // namespace
