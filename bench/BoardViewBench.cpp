// One frame of a late-game board: 31 rows (30 open), 120 grown trees of mixed species and growth
// steps, ten of them with a bug on patrol, Miracle Rain auto-tapping every tree ten times a second,
// floating amounts, bubbles and particles in flight, the coin counter and the level bar, and a coin
// reward always flying into the counter (a new one leaves as soon as the last coin has landed; the
// argument coin_fly:0 measures the board without it). Measured
// headless (no drawing) and drawn by the offscreen software renderer at 540 × 960, each with the
// heap allocations a steady frame makes (the target is none).

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/AllocationCounter.h"
#include "bench/FrameLoop.h"
#include "board/BoardManager.h"
#include "board/BoardView.h"
#include "board/PlantTree.h"
#include "board/TreeManager.h"
#include "content/board/BoardTemplates.h"
#include "content/popups/BonusPopupTemplates.h"
#include "engine/core/Core.h"
#include "engine/render/DrawSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiFactory.h"
#include "framework/Excute.h"
#include "framework/FlyViewManager.h"
#include "framework/GameConfigManager.h"
#include "framework/GameController.h"
#include "framework/GameSetting.h"

namespace {

constexpr int kOpenRows = 30;
constexpr int kTrees = 120;

void PlantLateBoard() {
    const std::vector<Tree*>& species = TreeManager::Instance()->Trees();
    for (size_t i = 0; i < species.size(); ++i) {
        Tree& tree = *species[i];
        for (int generation = 0; generation < 2; ++generation) {
            tree.upgrader.SetCurrentLevel(tree.MaxLevel());
            tree.Plant();
        }
        tree.upgrader.SetCurrentLevel(std::max(1, tree.MaxLevel() * static_cast<int>(i % 5 + 1) / 5));
        tree.baseDpsValue = tree.CalculateDps(tree.CurrentLevel());
    }
    BoardManager& board = *BoardManager::Instance();
    while (static_cast<int>(board.BoardItems().size()) <= kOpenRows) board.CreateNewBoardItem();
    int planted = 0;
    for (int row = 0; row < kOpenRows; ++row) {
        board.boardItems[static_cast<size_t>(row)]->SetUnLocked(true);
        for (BoardItemSlot& slot : board.boardItems[static_cast<size_t>(row)]->Slots()) {
            if (planted == kTrees) break;
            Tree& tree = *species[static_cast<size_t>(planted) % species.size()];
            auto copy = std::make_shared<PlantTree>(&tree, 1 + planted % tree.Seed());
            copy->AddBug(planted % 12 == 0);  // ten trees with a live bug
            slot.AddTree(std::move(copy));
            ++planted;
        }
    }
}

struct LateGameBoard {
    LateGameBoard(bool drawn, bool coinFly) : coinFly_(coinFly) {
        if (drawn) world.GetSystem<engine::DrawSystem>().SetRenderer(engine::Renderer::CreateOffscreen(540, 960));
        world.CreateObject("GameConfigManager").AddComponent<GameConfigManager>();
        world.CreateObject("GameController").AddComponent<GameController>();
        world.CreateObject("Excute").AddComponent<Excute>();
        TreeManager::InitInstance();
        PlantLateBoard();
        {
            engine::World::BuildScope building(world);
            content::board::BuildBoardEffects(world);
            engine::GameObject& canvas = engine::UiFactory::MakeCanvas(world, "Canvas");
            content::board::BuildBoardView(canvas);
            content::board::BuildBoardHud(canvas);
            BuildCoinFly(canvas);
        }
        bench::SettleFrames(world, 10);
        GameSetting::miracleRainActive = true;
        if (BoardView* board = BoardView::instance.Get()) board->StartAutoTapOptimize();
        for (int i = 0; i < 600; ++i) {  // pools grown to what is in flight, texts painted and recycled
            KeepCoinsFlying();
            world.Step(1.0 / 60.0);
        }
    }
    // Keeps a reward of coins in flight from the middle of the board to the counter.
    void KeepCoinsFlying() {
        FlyViewManager* fly = coinFly_ ? FlyViewManager::instance.Get() : nullptr;
        if (fly == nullptr || fly->CoinsInFlight() > 0) return;
        fly->Collect(123456.0, {0.0f, 0.0f, 0.0f}, true, Callback<>());
    }

    engine::World world;

private:
    bool coinFly_;

    void BuildCoinFly(engine::GameObject& canvas) {
        engine::GameObject& layer = engine::UiFactory::MakeSortingCanvas(canvas, "FlyAnim", "FlyAnim", 0);
        FlyViewManager& fly = layer.AddComponent<FlyViewManager>();
        fly.flyObj = engine::Prefab{content::popups::kFlyCoinName, content::popups::BuildFlyCoin};
        fly.FlyObjParent(layer.transform());
        if (engine::GameObject* counter = canvas.Find("Hud/Coins")) {
            fly.SetTargetTran(counter->transform());
            if (engine::GameObject* text = counter->Find("Text")) {
                if (auto* label = text->GetComponent<engine::Text>()) fly.StoreSth(*label);
            }
        }
    }
};

void BM_LateGameBoardFrame(benchmark::State& state) {
    LateGameBoard late(false, state.range(0) != 0);
    bench::StepFramesCountingAllocations(state, late.world, [&late] { late.KeepCoinsFlying(); });
    state.counters["trees"] = kTrees;
}
BENCHMARK(BM_LateGameBoardFrame)->ArgName("coin_fly")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_LateGameBoardDrawn(benchmark::State& state) {
    LateGameBoard late(true, state.range(0) != 0);
    bench::StepFramesCountingAllocations(state, late.world, [&late] { late.KeepCoinsFlying(); });
    engine::DrawSystem& drawing = late.world.GetSystem<engine::DrawSystem>();
    state.counters["drawables"] = static_cast<double>(drawing.lastDrawOrder().size());
    state.counters["triangles"] = drawing.renderer().stats().triangles;
}
BENCHMARK(BM_LateGameBoardDrawn)->ArgName("coin_fly")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
