// The tree rigs drawn by the offscreen software renderer at 540 × 960: 120 trees of every species
// and growth step on screen at once (a worst case: a board shows about twenty), swaying, a third of
// them boosted (glow and sparkles) and a bounce on every seventh; and the heap allocations a steady
// frame makes (the target is none).

#include <benchmark/benchmark.h>

#include <string>

#include "bench/FrameLoop.h"
#include "content/looks/TreeLook.h"
#include "content/looks/TreeLooks.h"
#include "content/looks/TreeRig.h"
#include "engine/anim/Rigs.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Core.h"
#include "engine/render/DrawSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace {

using namespace engine;
namespace looks = content::looks;

void BuildForest(World& world) {
    looks::RegisterTreeLooks();
    const auto table = looks::TreeLookTable();
    GameObject& canvas = UiFactory::MakeCanvas(world, "Canvas");
    UiFactory::Stretch(*UiFactory::MakeImage(canvas, "Ground", {0, 0}, Color::Bytes(160, 208, 104)).rectTransform());
    for (int n = 0; n < 120; ++n) {
        const looks::TreeLook& look = table[static_cast<size_t>(n) % table.size()];
        const int step = 1 + (n / static_cast<int>(table.size())) % looks::kGrowthSteps;
        const std::string rig = looks::TreeRigName(look.name, step);
        const Vector2 foot{-540.0f + 108.0f * (static_cast<float>(n % 10) + 0.5f), 800.0f - 150.0f * static_cast<float>(n / 10)};
        GameObject& object = UiFactory::MakeObject(canvas, rig, {10, 10}, foot);
        object.transform().SetLocalScale({0.45f, 0.45f, 1.0f});
        SkeletonAnimation& skeleton = object.AddComponent<SkeletonAnimation>();
        skeleton.Initialize(Rigs::Find(rig));
        skeleton.SetAnimation(0, n % 3 == 0 ? looks::kBuffedAnimation : looks::kIdleAnimation, true);
        if (n % 7 == 0) skeleton.AddAnimation(1, looks::kTapAnimation, false, 0.0f);
    }
}

void BM_TreeRigsDrawnSoftware540x960(benchmark::State& state) {
    World world;
    DrawSystem& drawing = world.GetSystem<DrawSystem>();
    drawing.SetRenderer(Renderer::CreateOffscreen(540, 960));
    BuildForest(world);
    bench::SettleFrames(world, 30);  // starts, painting and texture uploads, buffers grown

    bench::StepFramesCountingAllocations(state, world);
    state.counters["triangles"] = drawing.renderer().stats().triangles;
}
BENCHMARK(BM_TreeRigsDrawnSoftware540x960)->Unit(benchmark::kMillisecond);

}  // namespace
