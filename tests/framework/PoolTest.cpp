/*
 * Checks how pools lend out copies of a prefab and take them back. A pool wakes with its options,
 * fills its waiting list with switched-off copies under its own object and registers with the
 * manager under that object's name. Spawn moves a copy from the waiting list to the active list,
 * or makes a new one when none waits, and DeSpawn moves it back. The manager must therefore exist
 * before the pools, and options must be set before a pool wakes.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "framework/ObjectPoolManager.h"
#include "framework/Pool.h"
#include "tests/support/TestWorld.h"

namespace {

struct PoolTest : testing::Test {
    testing_support::TestWorld test;
    // The members depend on the order of their declaration: the world comes from test, and the
    // manager below is created in that world.
    engine::World& world = test.world();
    // The two prefabs differ only in identity and name. Pools are built for this one, and the
    // other serves as a prefab that no pool knows.
    engine::Prefab fx{"FxTapCopy", [](engine::GameObject&) {}};
    engine::Prefab other{"Other", [](engine::GameObject&) {}};
    ObjectPoolManager* manager = &world.CreateObject("ObjectPoolManager").AddComponent<ObjectPoolManager>();

    // A pool as the scene builds it: options are set before it wakes.
    Pool& MakePool(const std::string& name, int count) {
        // Without a scope AddComponent wakes the component at once, which here would be before the
        // option is added. The scope ends on return, so the caller gets a pool that is already
        // filled and registered.
        engine::World::BuildScope building(world);
        auto& pool = world.CreateObject(name).AddComponent<Pool>();
        PoolOptions option;
        option.prefab = fx;
        option.count = count;
        pool._PoolOptions.push_back(option);
        return pool;
    }
    // MakePool adds a single option, so the first one holds both lists for the prefab.
    PoolOptions& OptionOf(Pool& pool) { return pool._PoolOptions.front(); }
};

TEST_F(PoolTest, CopiesAreMadeInAdvanceSwitchedOffUnderThePool) {
    Pool& pool = MakePool("FxTap", 3);
    ASSERT_EQ(pool.gameObject().childCount(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(pool.gameObject().child(i).name(), "FxTapCopy");
        EXPECT_FALSE(pool.gameObject().child(i).activeSelf());
    }
    EXPECT_EQ(OptionOf(pool).inactive.size(), 3u);
    EXPECT_EQ(manager->FindPool("FxTap"), &pool);
}

TEST_F(PoolTest, AnEmptyWaitingListGrowsThePoolAndReturnedCopiesAreReusedFirstInFirstOut) {
    Pool& pool = MakePool("FxTap", 1);
    engine::GameObject* a = pool.Spawn(fx, {1, 2, 0}, 90);
    // The pool was made with one copy and the first Spawn took it, so this call raises the number
    // of children from 1 to 2.
    engine::GameObject* b = pool.Spawn(fx, {3, 4, 0}, 0);  // nothing waiting: a new copy
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(pool.gameObject().childCount(), 2u);
    EXPECT_TRUE(b->activeSelf());
    EXPECT_EQ(b->transform().position(), engine::Vector3(3, 4, 0));
    EXPECT_FLOAT_EQ(a->transform().rotation(), 90);

    // The order of these two calls is what the next two spawns must repeat: a first, then b.
    pool.DeSpawn(*a);
    pool.DeSpawn(*b);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(pool.Spawn(fx, {}, 0), a) << "the first returned goes out first";
    EXPECT_EQ(pool.Spawn(fx, {}, 0), b);
    EXPECT_EQ(pool.gameObject().childCount(), 2u) << "no new copies once grown";
}

TEST_F(PoolTest, SpawnLocalPlacesTheCopyUnderItsParentAtUnitScale) {
    Pool& pool = MakePool("Oxigen", 1);
    auto& tree = world.CreateObject("Tree");
    // Away from the origin, so that a position taken as a world position would give a different
    // local one.
    tree.transform().SetPosition({10, 0, 0});
    engine::GameObject* text = pool.SpawnLocal(fx, {0, -150, 0}, 0, tree.transform());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->parent(), &tree);
    EXPECT_EQ(text->transform().localPosition(), engine::Vector3(0, -150, 0));

    // A changed scale must not reach the next user of the copy. The pool has a single copy, so the
    // next SpawnLocal has to return this one, back at scale one.
    text->transform().SetLocalScale({2, 2, 1});
    pool.DeSpawn(*text);
    EXPECT_EQ(text->parent(), &pool.gameObject()) << "back under the container";
    EXPECT_EQ(pool.SpawnLocal(fx, {}, 0, tree.transform()), text);
    EXPECT_EQ(text->transform().localScale(), engine::Vector3::One());
}

TEST_F(PoolTest, MisuseIsLoggedAndChangesNothing) {
    Pool& pool = MakePool("Bug", 1);
    engine::LogCapture log;
    EXPECT_EQ(pool.Spawn(other, {}, 0), nullptr);
    EXPECT_TRUE(log.Contains("Gameobject does not exist in list Pool!"));

    engine::GameObject* bug = pool.Spawn(fx, {}, 0);
    pool.DeSpawn(*bug);
    log.Clear();
    // Accepting the copy twice would list it twice as waiting, and two later spawns would then
    // hand out the same object.
    pool.DeSpawn(*bug);  // twice
    EXPECT_TRUE(log.Contains("Gameobject FxTapCopy does not exist in active list!"));
    EXPECT_EQ(OptionOf(pool).inactive.size(), 1u);
    EXPECT_TRUE(OptionOf(pool).active.empty());

    log.Clear();
    // Added outside a build scope, so it wakes during this call and finds its name taken. The
    // first pool keeps the name.
    auto& second = world.CreateObject("Bug").AddComponent<Pool>();
    EXPECT_TRUE(log.Contains("already registered"));
    EXPECT_EQ(manager->FindPool("Bug"), &pool);
    EXPECT_TRUE(manager->AddNewPool(pool)) << "the same pool again is no error";
    (void)second;
}

TEST_F(PoolTest, CopiesDestroyedElsewhereAreDroppedNotTouched) {
    Pool& pool = MakePool("Bubble", 2);
    engine::GameObject* kept = pool.Spawn(fx, {}, 0);
    engine::GameObject* lost = pool.Spawn(fx, {}, 0);
    auto& foreignParent = world.CreateObject("Row");
    // Moving the copy under another object is what lets it be destroyed without the pool's part.
    lost->transform().SetParent(&foreignParent.transform());
    world.Destroy(foreignParent);  // takes the copy with it
    // The destruction has to be carried out before the pool is asked to return its copies. From
    // here on lost points to a destroyed object and is not used again.
    test.Step();

    pool.DeActiveAll();
    EXPECT_FALSE(kept->activeSelf());
    // Two copies were out and one is gone, so a single one waits.
    EXPECT_EQ(OptionOf(pool).inactive.size(), 1u);
    EXPECT_TRUE(OptionOf(pool).active.empty());
    EXPECT_EQ(pool.Spawn(fx, {}, 0), kept);
    // Compared with null only, since the new copy may lie at the address the lost one had.
    EXPECT_NE(pool.Spawn(fx, {}, 0), nullptr) << "a fresh copy replaces the lost one";
}

// Both pools have the same prefab and count, so only their names can explain why one copy returns
// and the other stays out.
TEST_F(PoolTest, BulkReturnsSkipTheirExcludedPools) {
    Pool& taps = MakePool("FxTap", 1);
    Pool& particles = MakePool("BallParticle", 1);
    engine::GameObject* tap = taps.Spawn(fx, {}, 0);
    engine::GameObject* particle = particles.Spawn(fx, {}, 0);
    manager->DeSpawnAllButIgnoreParticle();
    EXPECT_FALSE(tap->activeSelf());
    EXPECT_TRUE(particle->activeSelf());
}

}  // namespace
