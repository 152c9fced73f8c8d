// The board's income per second and one production of every tree on a late board of 200 planted
// trees (50 rows), with the heap allocations each makes (the target is none).

#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "bench/FrameLoop.h"
#include "board/BoardManager.h"
#include "board/LevelManager.h"
#include "board/TreeManager.h"
#include "engine/core/Core.h"
#include "framework/GameConfigManager.h"
#include "framework/GameController.h"
#include "framework/GameSetting.h"

namespace {

constexpr int kRows = 50;

// A World holding the tuning, the wallet, the catalogue and a board whose every slot holds a grown
// copy: species spread over the catalogue, a few generations deep, every fifth copy with a bug.
struct LateBoard {
    LateBoard() {
        world.CreateObject("GameConfigManager").AddComponent<GameConfigManager>();
        wallet = &world.CreateObject("GameController").AddComponent<GameController>();
        TreeManager::InitInstance();
        const std::vector<Tree*>& species = TreeManager::Instance()->TreeAlls();
        for (Tree* tree : species) {
            for (int generation = 0; generation < 3; ++generation) {
                tree->upgrader.SetCurrentLevel(tree->MaxLevel());
                tree->Plant();
            }
            tree->upgrader.Upgrade(tree->MaxLevel() / 2);
        }
        BoardManager& board = *BoardManager::Instance();
        while (static_cast<int>(board.BoardItems().size()) < kRows) board.CreateNewBoardItem();
        int planted = 0;
        for (const auto& row : board.BoardItems()) {
            row->SetUnLocked(true);
            for (BoardItemSlot& slot : row->Slots()) {
                Tree* tree = species[static_cast<size_t>(planted) % species.size()];
                auto copy = std::make_shared<PlantTree>(tree, 1 + planted % tree->Seed());
                copy->AddBug(planted % 5 == 0);
                slot.AddTree(std::move(copy));
                ++planted;
            }
        }
        LevelManager::Instance();
        bench::SettleFrames(world, 10);
    }

    engine::World world;
    GameController* wallet = nullptr;
};

void ReportAllocations(benchmark::State& state, uint64_t before, int64_t calls) {
    state.counters["allocations_per_call"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(calls);
}

void BM_TotalPlantTreeDps(benchmark::State& state) {
    LateBoard late;
    const BoardManager& board = *BoardManager::Instance();
    const uint64_t before = bench::AllocationCount();
    int64_t calls = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(board.TotalPlantTreeDps());
        ++calls;
    }
    ReportAllocations(state, before, calls);
}
BENCHMARK(BM_TotalPlantTreeDps);

// What every grown tree does once a second: its amount, boosted, into the wallet and the level bar.
void BM_OneProductionOfEveryTree(benchmark::State& state) {
    LateBoard late;
    const BoardManager& board = *BoardManager::Instance();
    LevelManager& levels = LevelManager::Instance();
    const uint64_t before = bench::AllocationCount();
    int64_t calls = 0;
    for (auto _ : state) {
        for (const auto& row : board.BoardItems()) {
            for (const BoardItemSlot& slot : row->Slots()) {
                if (slot.Looked()) continue;
                const double amount = slot.GetPlantTree()->GetOxigen() * GameSetting::boosterProduction;
                late.wallet->AddCoin(amount);
                levels.AddOxigen(amount);
            }
        }
        ++calls;
    }
    ReportAllocations(state, before, calls);
    state.counters["trees"] = kRows * 4;
}
BENCHMARK(BM_OneProductionOfEveryTree);

}  // namespace
