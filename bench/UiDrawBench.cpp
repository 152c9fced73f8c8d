// One frame of 500 interface elements — 200 texts and 300 images of mixed kinds (plain, sprite,
// nine-slice, radial and bar fills, some under a mask) — drawn by the offscreen software renderer at
// 540 × 960, and the heap allocations a steady frame makes (the target is none). The frame-building
// pass alone (collect, sort, fill the draw list) is measured too.

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "bench/AllocationCounter.h"
#include "bench/FrameLoop.h"
#include "engine/core/Core.h"
#include "engine/render/DrawSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace {

using namespace engine;

// Paints two sprites in code, so the scene needs no image assets. It has to run before BuildScene
// looks them up by name.
void RegisterBenchSprites() {
    Sprites::Register("UiDrawBench.Circle", 64, 64, [](Bitmap& bitmap) {
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                const float dx = static_cast<float>(x) - 31.5f;
                const float dy = static_cast<float>(y) - 31.5f;
                // The centre of pixels 0 to 63 is 31.5. Alpha falls from 1 to 0 over the last unit
                // of distance, which gives a soft rim: at distance 20 the value 12 is clamped to
                // 1, at 31.5 it is 0.5, and in a corner (about 44.5) it is clamped to 0.
                const float inside = std::clamp(32.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
                bitmap.Set(x, y, Color(1, 1, 1, inside));
            }
        }
    });
    Sprites::Register("UiDrawBench.Panel", 48, 48, [](Bitmap& bitmap) {
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                // A dark frame 4 pixels wide: columns and rows 0 to 3 and 44 to 47 of the 48.
                const bool edge = x < 4 || y < 4 || x >= 44 || y >= 44;
                bitmap.Set(x, y, edge ? Color(0.2f, 0.2f, 0.2f) : Color(0.9f, 0.9f, 0.85f));
            }
        }
    });
    // The 12 pixel border is wider than the 4 pixel frame, so the frame lies wholly in the outer
    // slices and keeps its thickness when the panel is stretched. The plain 24 × 24 middle is left
    // to stretch.
    Sprites::SetBorder("UiDrawBench.Panel", 12, 12, 12, 12);
}

// 500 elements on a 1080 × 1920 canvas: a grid of 20 rows × 25 columns of cells 43 × 96 units.
void BuildScene(World& world) {
    RegisterBenchSprites();
    const Sprite* circle = Sprites::Find("UiDrawBench.Circle");
    const Sprite* panel = Sprites::Find("UiDrawBench.Panel");
    GameObject& canvas = UiFactory::MakeCanvas(world, "Canvas");
    Image& background = UiFactory::MakeImage(canvas, "Background", {0, 0}, Color::Bytes(30, 60, 40));
    UiFactory::Stretch(*background.rectTransform());
    // The mask spans y from -840 to -360 on the canvas. Of the rows under it, row 18 is centred at
    // -816, so its 80 unit images reach down to -856 and are cut, while row 19 at -912 falls
    // wholly outside. The scene thus has elements that are inside, cut and hidden.
    GameObject& masked = UiFactory::MakeObject(canvas, "Masked", {1080, 480}, {0, -600});
    masked.AddComponent<RectMask>();

    // The background counts as the first element, so made runs from 1 to 499 here and the last of
    // the 500 cells stays empty.
    int made = 1;
    for (int row = 0; row < 20 && made < 500; ++row) {
        for (int column = 0; column < 25 && made < 500; ++column, ++made) {
            // A cell is 1080 / 25 = 43.2 wide and 1920 / 20 = 96 high, and the added 0.5 picks its
            // centre. The origin is the middle of the canvas, so the first cell is at (-518.4,
            // 912).
            const Vector2 cell{-540.0f + 43.2f * (static_cast<float>(column) + 0.5f), 960.0f - 96.0f * (static_cast<float>(row) + 0.5f)};
            GameObject& parent = row >= 15 ? masked : canvas;
            // Children of the masked object are placed relative to it, and it stands at y = -600.
            // Adding 600 keeps them on the grid: row 15 is at -528 on the canvas and at 72 under
            // the mask.
            const Vector2 at = row >= 15 ? Vector2{cell.x, cell.y + 600.0f} : cell;
            const std::string name = std::string("e").append(std::to_string(made));  // not "e" + ...: a false -O3 warning
            const int kind = made % 5;
            // The kind depends only on made, so each run builds the same scene. Element 12 has
            // kind 2 and divides by 4, so it becomes a text with a coloured 444, while element 5
            // is the plain text 565.
            if (kind == 0 || kind == 2) {  // 200 texts, a few with a coloured number
                const std::string content = made % 4 == 0 ? "<color=#FFD700>" + std::to_string(made * 37) + "</color> g"
                                                          : std::to_string(made * 113);
                UiFactory::MakeText(parent, name, content, 20 + made % 3 * 4, {86, 40}, Color::White(), TextAnchor::MiddleCenter, at);
                continue;
            }
            Image& image = UiFactory::MakeImage(parent, name, {40, 80}, Color::Bytes(200, 100 + made % 100, 50), nullptr, at);
            // Since 7 shares no factor with the 5 used for kind, the images left over from the
            // texts still fall into all seven cases.
            switch (made % 7) {
                case 0: case 1: break;  // plain rectangle
                case 2: image.SetSprite(circle); break;
                case 3: image.SetSprite(panel); image.SetType(ImageType::Sliced); break;
                case 4: case 5:
                    image.SetSprite(circle);
                    image.SetType(ImageType::Filled);
                    image.SetFillMethod(FillMethod::Radial360);
                    // The amount runs from 0.1 to 0.9, so no radial fill is quite empty or quite
                    // full and each one needs a partial shape.
                    image.SetFillAmount(0.1f + 0.1f * static_cast<float>(made % 9));
                    break;
                // Only remainder 6 gets here: a bar fill without a sprite.
                default:
                    image.SetType(ImageType::Filled);
                    image.SetFillMethod(FillMethod::Horizontal);
                    image.SetFillAmount(0.6f);
                    break;
            }
        }
    }
}

void Settle(World& world) {
    bench::SettleFrames(world, 30);  // starts, texture uploads, text painting, buffers grown
}

void BM_UiFrameSoftware540x960(benchmark::State& state) {
    World world;
    DrawSystem& drawing = world.GetSystem<DrawSystem>();
    drawing.SetRenderer(Renderer::CreateOffscreen(540, 960));
    BuildScene(world);
    Settle(world);

    bench::StepFramesCountingAllocations(state, world);
    // These counters are read once after the timed loop, so they describe the last frame drawn and
    // add nothing to the measured time.
    state.counters["drawables"] = static_cast<double>(drawing.lastDrawOrder().size());
    state.counters["draw_calls"] = drawing.renderer().stats().drawCalls;
    state.counters["triangles"] = drawing.renderer().stats().triangles;
}
BENCHMARK(BM_UiFrameSoftware540x960)->Unit(benchmark::kMillisecond);

// Measures building alone: no renderer is set, so the camera is given its screen size by hand. The
// world is not stepped inside the timed loop, and each pass gathers the same unchanged scene
// again.
void BM_UiBuildFrameOnly(benchmark::State& state) {
    World world;
    DrawSystem& drawing = world.GetSystem<DrawSystem>();
    drawing.camera().SetScreenSize(540, 960);
    BuildScene(world);
    Settle(world);
    // One build before the count starts, so that buffers first grown by this call are not charged
    // to the measured frames.
    drawing.BuildFrame();

    const uint64_t before = bench::AllocationCount();
    int64_t frames = 0;
    for (auto _ : state) {
        // Using the vertex pointer keeps the compiler from dropping the build as work with no
        // visible result.
        benchmark::DoNotOptimize(drawing.BuildFrame().Vertices().data());
        ++frames;
    }
    state.counters["allocations_per_frame"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_UiBuildFrameOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
