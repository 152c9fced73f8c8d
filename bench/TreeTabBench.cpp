// The tree tab open with every normal species of the shipped catalogue listed, in every row state
// (grown at several levels, one at its maximum, one planting, locked ones), while the balance
// changes every frame as it does while a player taps: the cost of one frame and its heap
// allocations (the target is none), headless and drawn at 540 x 960.

#include <benchmark/benchmark.h>

#include "bench/FrameLoop.h"
#include "board/Tree.h"
#include "board/TreeManager.h"
#include "board/TreeViewManager.h"
#include "content/looks/TreeLooks.h"
#include "content/tabs/TreeTab.h"
#include "engine/core/Core.h"
#include "engine/render/DrawSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "framework/GameConfigManager.h"
#include "framework/GameController.h"
#include "shell/Tab.h"

namespace {

// Every other species grown (levels spread over its range, the first at its maximum), one planting,
// the rest locked; coins enough that some rows can pay and others cannot.
void SpreadSpecies() {
    const std::vector<Tree*>& species = TreeManager::Instance()->Trees();
    for (size_t i = 0; i < species.size(); ++i) {
        Tree& tree = *species[i];
        if (tree.SpecialTree() || tree.GiftTree()) continue;
        if (i % 2 == 1) continue;
        tree.Plant();
        const int level = i == 0 ? tree.MaxLevel() : std::max(1, tree.MaxLevel() * static_cast<int>(i % 7 + 1) / 8);
        tree.upgrader.SetCurrentLevel(level);
        tree.baseDpsValue = tree.CalculateDps(level);
    }
    species[1]->SetPlantting(true);
}

// Up and down by a few coins: the balance and the affordability checks change, the rows' states do
// not drift over a long run.
void Nudge(GameController& wallet, int64_t frame) {
    if (frame % 2 == 0) {
        wallet.AddCoin(3);
    } else {
        wallet.SpendCoin(3);
    }
}

struct OpenTreeTab {
    explicit OpenTreeTab(bool drawn) {
        if (drawn) world.GetSystem<engine::DrawSystem>().SetRenderer(engine::Renderer::CreateOffscreen(540, 960));
        content::looks::RegisterTreeLooks();
        world.CreateObject("GameConfigManager").AddComponent<GameConfigManager>();
        wallet = &world.CreateObject("GameController").AddComponent<GameController>();
        TreeManager::InitInstance();
        SpreadSpecies();
        {
            engine::World::BuildScope building(world);
            engine::GameObject& canvas = engine::UiFactory::MakeCanvas(world, "Canvas");
            engine::GameObject& panel = engine::UiFactory::MakeObject(canvas, "TreePanel", {940, 1200});
            content::tabs::BuildTreeTab(panel);
            tab = &world.CreateObject("Tab").AddComponent<Tab>();
        }
        bench::SettleFrames(world, 10);
        tab->tabState = Tab::TabState::Tree;
        if (TreeViewManager* list = TreeViewManager::instance.Get()) list->OnValueChanged();
        wallet->AddCoin(250000);
        // Every price and income text painted once, buffers grown.
        for (int i = 0; i < 240; ++i) {
            Nudge(*wallet, i);
            world.Step(1.0 / 60.0);
        }
    }
    engine::World world;
    GameController* wallet = nullptr;
    Tab* tab = nullptr;
};

void RunCoinChangeEveryFrame(benchmark::State& state, bool drawn) {
    OpenTreeTab scene(drawn);
    const uint64_t before = bench::AllocationCount();
    int64_t frames = 0;
    for (auto _ : state) {
        Nudge(*scene.wallet, frames);
        scene.world.Step(1.0 / 60.0);
        ++frames;
    }
    state.counters["allocations_per_frame"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames > 0 ? frames : 1);
}

void BM_TreeTabCoinChangeEveryFrame(benchmark::State& state) { RunCoinChangeEveryFrame(state, false); }
BENCHMARK(BM_TreeTabCoinChangeEveryFrame)->Unit(benchmark::kMicrosecond);

void BM_TreeTabCoinChangeEveryFrameDrawn(benchmark::State& state) { RunCoinChangeEveryFrame(state, true); }
BENCHMARK(BM_TreeTabCoinChangeEveryFrameDrawn)->Unit(benchmark::kMicrosecond);

}  // namespace
