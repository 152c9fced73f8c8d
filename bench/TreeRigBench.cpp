// The tree rigs drawn by the offscreen software renderer at 540 × 960, swaying, some boosted (glow
// and sparkles), a bounce on every seventh, with the heap allocations a steady frame makes (the
// target is none). Layouts: 120 trees of every species and step on screen at once at 0.45 scale
// (a third boosted), and one screen of a board, five rows of four at full size, idle or all boosted.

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

struct Layout {
    int trees;
    int columns;
    float rowHeight;
    float scale;
    int boostedEvery;  // every n-th tree plays the boosted loop
};
constexpr Layout kLayouts[] = {
    {120, 10, 150.0f, 0.45f, 3},  // every species and step on screen at once
    {20, 4, 340.0f, 1.0f, 1000},  // one screen of the board, idle
    {20, 4, 340.0f, 1.0f, 1},     // the same under a booster: every tree glows
};

void BuildForest(World& world, const Layout& layout) {
    looks::RegisterTreeLooks();
    const auto table = looks::TreeLookTable();
    GameObject& canvas = UiFactory::MakeCanvas(world, "Canvas");
    UiFactory::Stretch(*UiFactory::MakeImage(canvas, "Ground", {0, 0}, Color::Bytes(160, 208, 104)).rectTransform());
    const float cell = 1080.0f / static_cast<float>(layout.columns);
    for (int n = 0; n < layout.trees; ++n) {
        const looks::TreeLook& look = table[static_cast<size_t>(n * 5) % table.size()];
        const int step = 1 + (n * 3 + n / static_cast<int>(table.size())) % looks::kGrowthSteps;
        const std::string rig = looks::TreeRigName(look.name, step);
        const Vector2 foot{-540.0f + cell * (static_cast<float>(n % layout.columns) + 0.5f),
                           800.0f - layout.rowHeight * static_cast<float>(n / layout.columns)};
        GameObject& object = UiFactory::MakeObject(canvas, rig, {10, 10}, foot);
        object.transform().SetLocalScale({layout.scale, layout.scale, 1.0f});
        SkeletonAnimation& skeleton = object.AddComponent<SkeletonAnimation>();
        skeleton.Initialize(Rigs::Find(rig));
        skeleton.SetAnimation(0, n % layout.boostedEvery == 0 ? looks::kBuffedAnimation : looks::kIdleAnimation, true);
        if (n % 7 == 0) skeleton.AddAnimation(1, looks::kTapAnimation, false, 0.0f);
    }
}

void BM_TreeRigsDrawnSoftware540x960(benchmark::State& state) {
    World world;
    DrawSystem& drawing = world.GetSystem<DrawSystem>();
    drawing.SetRenderer(Renderer::CreateOffscreen(540, 960));
    BuildForest(world, kLayouts[state.range(0)]);
    bench::SettleFrames(world, 30);  // starts, painting and texture uploads, buffers grown

    bench::StepFramesCountingAllocations(state, world);
    state.counters["triangles"] = drawing.renderer().stats().triangles;
}
// Argument: the layout (0: 120 trees on screen; 1: a board screen, idle; 2: the same, boosted).
BENCHMARK(BM_TreeRigsDrawnSoftware540x960)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
