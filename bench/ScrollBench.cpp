// A 300-row list in the game's own scroll view (each row an image and a text), headless: the frame
// cost and heap allocations while the list lies still, and while it is dragged one unit every frame
// with one value-changed listener. A still list should cost its rows nothing.

#include <benchmark/benchmark.h>

#include <string>

#include "bench/FrameLoop.h"
#include "engine/core/Core.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "framework/ScrollViewScroll.h"

namespace {

using namespace engine;

constexpr int kRows = 300;
constexpr float kRowHeight = 120.0f;

ScrollViewScroll& BuildList(World& world) {
    GameObject& canvas = UiFactory::MakeCanvas(world, "Canvas");
    Image& window = UiFactory::MakeImage(canvas, "List", {480, 1400});
    GameObject& content = UiFactory::MakeObject(window.gameObject(), "Content", {480, kRowHeight * kRows});
    auto& contentRect = static_cast<RectTransform&>(content.transform());
    contentRect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    contentRect.SetPivot({0.5f, 1.0f});
    contentRect.SetAnchoredPosition({0, 0});
    for (int i = 0; i < kRows; ++i) {
        Image& row = UiFactory::MakeImage(content, std::string("Row").append(std::to_string(i)), {460, 110});
        row.rectTransform()->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        row.rectTransform()->SetAnchoredPosition({0, -kRowHeight * (static_cast<float>(i) + 0.5f)});
        UiFactory::MakeText(row.gameObject(), "Label", std::string("Row ").append(std::to_string(i)), 40, {400, 90});
    }
    auto& scroll = window.gameObject().AddComponent<ScrollViewScroll>();
    scroll.viewport = Ref<RectTransform>(window.rectTransform());
    scroll.content = Ref<RectTransform>(&contentRect);
    return scroll;
}

void BM_ScrollListStill(benchmark::State& state) {
    World world;
    BuildList(world);
    bench::SettleFrames(world, 30);
    bench::StepFramesCountingAllocations(state, world);
}
BENCHMARK(BM_ScrollListStill)->Unit(benchmark::kMicrosecond);

void BM_ScrollListDraggedEveryFrame(benchmark::State& state) {
    World world;
    ScrollViewScroll& scroll = BuildList(world);
    int changes = 0;
    scroll.onValueChanged.AddListener([&changes] { ++changes; });
    bench::SettleFrames(world, 30);
    const uint64_t before = bench::AllocationCount();
    int64_t frames = 0;
    float direction = 1.0f;
    for (auto _ : state) {
        scroll.OffsetContent(direction);
        direction = -direction;
        world.Step(1.0 / 60.0);
        ++frames;
    }
    state.counters["allocations_per_frame"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames > 0 ? frames : 1);
    benchmark::DoNotOptimize(changes);
}
BENCHMARK(BM_ScrollListDraggedEveryFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
