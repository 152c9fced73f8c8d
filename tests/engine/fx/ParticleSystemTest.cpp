/*
 * Runs particle systems frame by frame in a test world and checks when they emit, when their
 * particles die and when they stop playing. The fixture owns one world, and Make puts a system on
 * a new object in it. Tests start from the settings of OneBurst and change the few values they are
 * about. Time is counted in frames of 1/60 s, so 60 steps are one second and a test can name the
 * frame on which a count must change.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/fx/ParticleSystem.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// A single burst of 10 at the start of a one-second, non-looping cycle; each particle lives 1 s.
ParticleSettings OneBurst() {
    ParticleSettings settings;
    settings.looping = false;
    settings.duration = 1.0f;
    settings.rateOverTime = 0.0f;
    settings.bursts = {{0.0f, 10}};
    settings.startLifetime = 1.0f;
    return settings;
}

struct ParticleTest : testing::Test {
    TestWorld test;
    // Bound from test, so it has to stay declared after it: members are initialized in the order
    // they are declared.
    World& world = test.world();

    // Takes the settings by value, so a caller can change its own copy afterwards and call Make
    // again for a second system, as the looping test does.
    ParticleSystem& Make(ParticleSettings settings, GameObject* parent = nullptr) {
        return world.CreateObject("fx", parent).AddComponent<ParticleSystem>(std::move(settings));
    }
};

TEST_F(ParticleTest, ABurstLivesItsLifetimeAndANonLoopingSystemThenStopsPlaying) {
    ParticleSystem& fx = Make(OneBurst());
    EXPECT_TRUE(fx.isPlaying());  // plays on awake from the moment it is made
    test.Step();
    EXPECT_EQ(fx.particleCount(), 10);
    // This reaches frame 59, where the particles are 59/60 s old: one frame short of their
    // lifetime.
    test.Step(58);
    EXPECT_EQ(fx.particleCount(), 10);
    EXPECT_TRUE(fx.isPlaying());
    test.Step();  // one second after the burst
    EXPECT_EQ(fx.particleCount(), 0);
    EXPECT_FALSE(fx.isPlaying());
    test.Step(120);
    EXPECT_EQ(fx.particleCount(), 0);  // no second cycle
}

TEST_F(ParticleTest, ANonLoopingSystemPlaysOnWhileParticlesOutliveItsDuration) {
    ParticleSettings settings = OneBurst();
    settings.duration = 0.5f;
    ParticleSystem& fx = Make(settings);
    // 30 frames are the whole 0.5 s cycle, but the particles are only halfway through their 1 s,
    // so emission has ended while playing has not.
    test.Step(30);
    EXPECT_FALSE(fx.isEmitting());
    EXPECT_TRUE(fx.isPlaying());
    test.Step(30);
    EXPECT_FALSE(fx.isPlaying());
}

TEST_F(ParticleTest, ALoopingSystemBurstsAgainEveryCycleAndEmitsAtItsRate) {
    ParticleSettings settings = OneBurst();
    settings.looping = true;
    settings.duration = 0.5f;
    settings.startLifetime = 0.2f;
    settings.bursts = {{0.0f, 3}};
    ParticleSystem& fx = Make(settings);
    // 12 frames make 0.2 s; the 13th puts the check clearly past the lifetime and still far from
    // the next cycle at 0.5 s.
    test.Step(13);
    EXPECT_EQ(fx.particleCount(), 0);  // the first burst died at 0.2 s
    test.Step(18);                      // frame 31: the second cycle began at frame 30
    EXPECT_EQ(fx.particleCount(), 3);

    settings.bursts.clear();
    settings.rateOverTime = 30.0f;
    // Longer than the run, so no particle dies and the count is simply rate times time: 30 per
    // second for 2 s gives 60. The 0.5 s duration still holds, so emission also has to carry on
    // across cycle ends.
    settings.startLifetime = 10.0f;
    ParticleSystem& steady = Make(settings);
    test.StepSeconds(2.0);
    EXPECT_NEAR(steady.particleCount(), 60, 1);
}

TEST_F(ParticleTest, StopEndsEmissionAndLetsLiveParticlesFinish) {
    ParticleSettings settings = OneBurst();
    settings.looping = true;
    ParticleSystem& fx = Make(settings);
    test.Step(10);
    fx.Stop();
    // False at once although ten particles are alive. A system that runs out by itself differs: it
    // counts as playing until its last particle is gone.
    EXPECT_FALSE(fx.isPlaying());
    test.Step(10);
    EXPECT_EQ(fx.particleCount(), 10);
    // Passes frame 60, where both the particles' lifetime and the old one-second cycle would end.
    test.StepSeconds(1.0);
    EXPECT_EQ(fx.particleCount(), 0);  // and the looping cycle did not burst again

    // Play after Stop begins a cycle from its start, so the burst at time 0 fires on the next
    // step.
    fx.Play();
    test.Step();
    EXPECT_EQ(fx.particleCount(), 10);
    fx.Clear();
    EXPECT_EQ(fx.particleCount(), 0);
}

TEST_F(ParticleTest, PlayOnAnInactiveObjectSwitchesItOnAndPlaysItsChildren) {
    ParticleSettings quiet = OneBurst();
    quiet.playOnAwake = false;
    ParticleSystem& root = Make(quiet);
    ParticleSystem& child = Make(quiet, &root.gameObject());
    // The child hangs below the root, so this makes it inactive in the hierarchy too.
    root.gameObject().SetActive(false);

    root.Play();
    EXPECT_TRUE(root.gameObject().activeInHierarchy());
    EXPECT_TRUE(root.isPlaying());
    EXPECT_TRUE(child.isPlaying());
    test.Step();
    EXPECT_EQ(child.particleCount(), 10);

    // With false the stop stays with this one system and does not reach the child.
    root.Stop(false);
    EXPECT_TRUE(child.isPlaying());
}

TEST_F(ParticleTest, ParticlesWaitWhileTheObjectIsInactive) {
    ParticleSettings quiet = OneBurst();
    // Switching the object back on would otherwise start the system over, and the age checked at
    // the end would be lost.
    quiet.playOnAwake = false;
    ParticleSystem& fx = Make(quiet);
    fx.Play();
    test.Step(30);
    fx.gameObject().SetActive(false);
    test.Step(60);
    fx.gameObject().SetActive(true);
    EXPECT_EQ(fx.particleCount(), 10);
    // 30 frames before the pause give 0.5 s. Had the 60 inactive frames counted, the particles
    // would have passed their 1 s lifetime.
    EXPECT_NEAR(fx.particles()[0].age, 0.5f, 1e-4f);
}

TEST_F(ParticleTest, PlayOnAwakeStartsEachTimeTheObjectIsSwitchedOn) {
    struct Case {
        const char* name;
        bool inSettings;  // false: cleared right after AddComponent
        bool playOnAwake;
        int expected;
    };
    const Case cases[] = {{"default", true, true, 10}, {"off in the settings", true, false, 0}, {"off after adding", false, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParticleSettings settings = OneBurst();
        if (c.inSettings) settings.playOnAwake = c.playOnAwake;
        ParticleSystem& fx = Make(settings);
        // The flag is cleared after the component was added but before the first step, and must
        // still keep the burst from appearing.
        if (!c.inSettings) fx.settings.playOnAwake = c.playOnAwake;
        test.Step();
        EXPECT_EQ(fx.particleCount(), c.expected);
        EXPECT_EQ(fx.isPlaying(), c.expected > 0);
    }

    ParticleSystem& pooled = Make(OneBurst());
    test.Step(30);
    // No step lies between off and on, so the old particles have to vanish through the switching
    // itself. The age of one frame checked below proves a fresh burst; the old particles would be
    // 31 frames old.
    pooled.gameObject().SetActive(false);
    pooled.gameObject().SetActive(true);  // taken from a pool: starts over
    EXPECT_EQ(pooled.particleCount(), 0);
    test.Step();
    EXPECT_EQ(pooled.particleCount(), 10);
    EXPECT_NEAR(pooled.particles()[0].age, 1.0f / 60.0f, 1e-5f);
}

TEST_F(ParticleTest, EmitAddsParticlesUpToThePoolSize) {
    ParticleSettings settings = OneBurst();
    settings.playOnAwake = false;
    settings.maxParticles = 5;
    ParticleSystem& fx = Make(settings);
    // Emit works at once, without a step and without starting the system: 8 are asked for and the
    // pool of 5 cuts them off. The particles still age and die while the system is not playing.
    fx.Emit(8);
    EXPECT_EQ(fx.particleCount(), 5);
    EXPECT_FALSE(fx.isPlaying());
    test.StepSeconds(1.0);
    EXPECT_EQ(fx.particleCount(), 0);
}

TEST_F(ParticleTest, ASeededWorldRepeatsTheSameParticles) {
    auto run = [](uint64_t seed) {
        TestWorld other(seed);
        ParticleSettings settings = OneBurst();
        settings.shape = EmitterShape::Circle;
        // A range of speeds leaves something to the random numbers; with everything fixed, two
        // seeds could not be told apart.
        settings.startSpeed = {1.0f, 3.0f};
        auto& fx = other.world().CreateObject("fx").AddComponent<ParticleSystem>(settings);
        other.Step(5);
        std::vector<float> xs;
        for (const auto& particle : fx.particles()) xs.push_back(particle.position.x);
        return xs;
    };
    // Compared exactly, without a tolerance: the same seed must repeat every bit of the positions.
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8));
}

// Quads are drawn in world units from the object's local space: under a canvas (scale 0.01) a size of
// 100 is one world unit. World-space particles stay where they were emitted when the object moves.
TEST_F(ParticleTest, QuadsAreInWorldUnitsAndFollowTheSimulationSpace) {
    GameObject& canvas = world.CreateObject("canvas");
    canvas.transform().SetLocalScale({0.01f, 0.01f, 1.0f});
    ParticleSettings settings = OneBurst();
    settings.playOnAwake = false;
    settings.startSpeed = 0.0f;
    settings.startSize = 100.0f;
    settings.shape = EmitterShape::Point;
    settings.colorOverLifetimeEnd = Color::White().WithAlpha(0.0f);
    for (SimulationSpace space : {SimulationSpace::Local, SimulationSpace::World}) {
        SCOPED_TRACE(space == SimulationSpace::Local ? "local" : "world");
        settings.simulationSpace = space;
        ParticleSystem& fx = Make(settings, &canvas);
        fx.Emit(1);
        // Moved after the particle was emitted. 300 local units under the 0.01 canvas are 3 world
        // units, which is where a local-space particle must be drawn, while a world-space one
        // stays at 0.
        fx.transform().SetLocalPosition({300.0f, 0.0f});
        test.Step(30);
        DrawList list;
        fx.Draw(list);
        // One particle makes one quad of four vertices; the check is fatal because the next lines
        // index into them.
        ASSERT_EQ(list.Vertices().size(), 4u);
        const Vertex& bottomLeft = list.Vertices()[0];
        const Vertex& topRight = list.Vertices()[2];
        EXPECT_NEAR(topRight.position.x - bottomLeft.position.x, 1.0f, 1e-4f);
        const float centreX = (topRight.position.x + bottomLeft.position.x) / 2.0f;
        EXPECT_NEAR(centreX, space == SimulationSpace::Local ? 3.0f : 0.0f, 1e-4f);
        EXPECT_NEAR(bottomLeft.color.a, 0.5f, 1e-3f);  // halfway through its life
    }
}

}  // namespace
