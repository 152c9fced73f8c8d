// Counts heap allocations made during steady frames of a running particle effect and skeleton.
//
// The counter replaces the global operator new of the whole test program with weak definitions: if
// another file of the program replaces it too (strongly), theirs wins, the counter sees nothing and
// the test skips itself rather than pass without counting.

#include <atomic>
#include <functional>
#include <vector>
#include <cstdlib>
#include <new>

#include <gtest/gtest.h>

#include "engine/anim/Rigs.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/text/NumberText.h"
#include "engine/ui/UiEvent.h"
#include "tests/support/TestWorld.h"

namespace {

std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

void* CountedAllocation(std::size_t size) {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    void* memory = std::malloc(size == 0 ? 1 : size);
    if (memory == nullptr) throw std::bad_alloc();
    return memory;
}

}  // namespace

__attribute__((weak)) void* operator new(std::size_t size) { return CountedAllocation(size); }
__attribute__((weak)) void* operator new[](std::size_t size) { return CountedAllocation(size); }
__attribute__((weak)) void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return CountedAllocation(size);
    } catch (...) {
        return nullptr;
    }
}
__attribute__((weak)) void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return CountedAllocation(size);
    } catch (...) {
        return nullptr;
    }
}
__attribute__((weak)) void operator delete(void* memory) noexcept { std::free(memory); }
__attribute__((weak)) void operator delete[](void* memory) noexcept { std::free(memory); }
__attribute__((weak)) void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
__attribute__((weak)) void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
__attribute__((weak)) void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
__attribute__((weak)) void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

namespace {

using namespace engine;

long CountAllocations(const std::function<void()>& work) {
    allocations = 0;
    counting = true;
    work();
    counting = false;
    return allocations.load();
}

TEST(SteadyFrameAllocationTest, ARunningEffectAndSkeletonAllocateNothingPerFrame) {
    const long probe = CountAllocations([] { ::operator delete(::operator new(16)); });
    if (probe != 1) GTEST_SKIP() << "another operator new replacement is in use; cannot count";

    testing_support::TestWorld test;
    World& world = test.world();

    ParticleSettings settings;  // looping, emitting at a rate, with a burst every cycle
    settings.duration = 0.5f;
    settings.startLifetime = 0.4f;
    settings.rateOverTime = 200.0f;
    settings.bursts = {{0.1f, 20}};
    settings.gravity = {0.0f, -9.8f};
    settings.colorOverLifetimeEnd = Color::Clear();
    world.CreateObject("fx").AddComponent<ParticleSystem>(settings);
    settings.simulationSpace = SimulationSpace::World;
    ParticleSystem& worldSpace = world.CreateObject("fx2").AddComponent<ParticleSystem>(settings);

    RigData rig;
    rig.name = "AllocationRig";
    rig.animations = {{"idle", 0.25f, true, {{0.1f, "step"}}}};
    rig.draw = [](const RigPose& pose, DrawList& out) {
        const Vector2 corners[4] = {pose.ToWorld({0, 0}), pose.ToWorld({0, 1}), pose.ToWorld({1, 1}), pose.ToWorld({1, 0})};
        out.AddQuad({}, corners, pose.tint);
    };
    auto& skeleton = world.CreateObject("skeleton").AddComponent<SkeletonAnimation>();
    skeleton.Initialize(Rigs::Register(std::move(rig)));
    skeleton.SetAnimation(0, "idle", true);
    int passes = 0;
    skeleton.onComplete = [&passes](const std::string&) { ++passes; };
    skeleton.onEvent = [&passes](const std::string&, const std::string&) { ++passes; };

    DrawList list;
    auto frame = [&] {
        test.Step();
        list.Clear();
        for (Drawable* drawable : world.FindObjectsOfType<Drawable>()) drawable->Draw(list);
    };
    for (int i = 0; i < 120; ++i) frame();  // warm up: pools and buffers reach their steady sizes
    ASSERT_GT(worldSpace.particleCount(), 0);

    std::vector<Drawable*> drawables = world.FindObjectsOfType<Drawable>();
    const long counted = CountAllocations([&] {
        for (int i = 0; i < 120; ++i) {
            test.Step();
            list.Clear();
            for (Drawable* drawable : drawables) drawable->Draw(list);
        }
    });
    EXPECT_EQ(counted, 0);
    EXPECT_GT(passes, 0);
}

// What a busy board does every frame besides drawing: pooled effects switched on and off, a
// dragged widget's event invoked (also from inside its own listener), the coin counter's number
// formatted.
TEST(SteadyFrameAllocationTest, PooledObjectsEventsAndNumbersAllocateNothingOnceWarm) {
    const long probe = CountAllocations([] { ::operator delete(::operator new(16)); });
    if (probe != 1) GTEST_SKIP() << "another operator new replacement is in use; cannot count";

    testing_support::TestWorld test;
    World& world = test.world();
    GameObject& pool = world.CreateObject("pool");
    std::vector<GameObject*> effects;
    for (int i = 0; i < 8; ++i) {
        GameObject& effect = world.CreateObject("effect");
        effect.transform().SetParent(&pool.transform());
        world.CreateObject("label").transform().SetParent(&effect.transform());
        effects.push_back(&effect);
    }
    UiEvent<float> dragged;
    int calls = 0;
    dragged.AddSceneListener([&](float) { ++calls; });
    dragged.AddListener([&](float delta) {
        if (delta > 0.0f) dragged.Invoke(-delta);  // nested: a second snapshot while the first runs
    });
    size_t formatted = 0;
    auto frame = [&](int i) {
        GameObject& effect = *effects[static_cast<size_t>(i) % effects.size()];
        effect.SetActive(!effect.activeSelf());
        dragged.Invoke(1.0f);
        formatted += NumberText::FormatFixed(14.79 + i * 0.01, 2).size();
        formatted += NumberText::FormatGeneral15(0.1 + i).size();
        test.Step();
    };
    for (int i = 0; i < 32; ++i) frame(i);  // warm up

    const long counted = CountAllocations([&] {
        for (int i = 0; i < 64; ++i) frame(i);
    });
    EXPECT_EQ(counted, 0);
    EXPECT_EQ(calls, 2 * 96);
    EXPECT_GT(formatted, 0u);
}

}  // namespace
