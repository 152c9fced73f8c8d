// Start-up and saving: a cold start headless from launch to the game scene's first interactive
// frame (the loader's staged bar, the title screen, one play tap, the loader again), and one
// save-all of a late-game board into the real file store, with the size of what it wrote.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "board/BoardManager.h"
#include "board/LevelManager.h"
#include "board/TreeManager.h"
#include "content/Content.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Core.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "framework/GameConfigManager.h"
#include "framework/GameController.h"
#include "framework/GameSetting.h"
#include "shell/Bootstrap.h"
#include "shell/HomeSceneMenu.h"
#include "shell/LoadingScene.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// The scene name alone is not enough: the loader must also exist and have isClick set. Checking
// the name as well keeps an isClick left over from the home scene from ending the wait for the
// game scene early.
bool Loaded(engine::World& world, const char* scene) {
    const LoadingScene* loader = LoadingScene::instance.Get();
    return world.scenes().activeSceneName() == scene && loader != nullptr && loader->isClick;
}

// Returns the number of frames stepped, 0 if the scene is already loaded. The cap of 6000 frames,
// 100 seconds of game time at 60 a second, stops a load that never finishes from hanging the
// benchmark; reaching it is not reported apart from the count.
int StepUntilLoaded(engine::World& world, const char* scene) {
    int frames = 0;
    while (!Loaded(world, scene) && frames < 6000) {
        world.Step(kFrame);
        ++frames;
    }
    return frames;
}

// Every iteration starts from a new World, and building it and registering the content are part of
// the measured time. `frames` is overwritten each time, so the counter shows the last start, not a
// sum.
void BM_ColdStartToGameScene(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    int frames = 0;
    for (auto _ : state) {
        engine::World world;
        content::RegisterContent(world);
        world.scenes().LoadSceneNow(content::kFirstScene);
        frames = StepUntilLoaded(world, content::kHomeSceneName);
        // The tap is a direct call on the menu, so the home scene has to be loaded first.
        world.FindObjectOfType<HomeSceneMenu>()->TapToPlay();
        frames += StepUntilLoaded(world, content::kGameSceneName);
        benchmark::DoNotOptimize(frames);
        // Keeps the cost of Shutdown out of the start-up time.
        state.PauseTiming();
        world.Shutdown();
        state.ResumeTiming();
    }
    engine::Log::SetEnabled(true);
    state.counters["frames"] = frames;
}
// Wall-clock time is reported, over a fixed five starts instead of a count chosen by the library.
BENCHMARK(BM_ColdStartToGameScene)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

constexpr int kLateRows = 50;

// A late game in a World with the file store: every species grown a few generations and levelled,
// 50 open rows with a tree in every slot.
struct LateGame {
    // The preferences are opened first because the World takes them over when it is built; the
    // managers and the board are then created inside that World.
    explicit LateGame(const std::string& folder) {
        engine::WorldOptions options;
        options.preferences = engine::Preferences::OpenFile(folder + "/save.sqlite");
        world = std::make_unique<engine::World>(std::move(options));
        world->CreateObject("GameConfigManager").AddComponent<GameConfigManager>();
        world->CreateObject("GameController").AddComponent<GameController>().AddCoin(1.5e42);
        TreeManager::InitInstance();
        const std::vector<Tree*>& species = TreeManager::Instance()->TreeAlls();
        for (Tree* tree : species) {
            for (int generation = 0; generation < 3; ++generation) {
                // Set again in each round, so that every Plant call finds the species at its
                // highest level.
                tree->upgrader.SetCurrentLevel(tree->MaxLevel());
                tree->Plant();
            }
            tree->upgrader.Upgrade(tree->MaxLevel() / 2);
        }
        BoardManager& board = *BoardManager::Instance();
        while (static_cast<int>(board.BoardItems().size()) < kLateRows) board.CreateNewBoardItem();
        int planted = 0;
        for (const auto& row : board.BoardItems()) {
            row->SetUnLocked(true);
            for (BoardItemSlot& slot : row->Slots()) {
                // `planted` runs on across rows, so the species take turns over the whole board.
                // With 10 species, number 23 takes species[3]; if that tree's Seed() is 4, the
                // second argument below is 1 + 23 % 4 = 4, and it always lies between 1 and
                // Seed().
                Tree* tree = species[static_cast<size_t>(planted) % species.size()];
                slot.AddTree(std::make_shared<PlantTree>(tree, 1 + planted % tree->Seed()));
                ++planted;
            }
        }
        LevelManager::Instance();
        world->Step(kFrame);
    }
    // Adds up the lengths of four saved strings, not the size of the file on disk. A key that was
    // never written counts as 0.
    size_t StoreBytes() const {
        engine::Preferences& prefs = world->preferences();
        size_t bytes = 0;
        for (const char* key : {GameSetting::Tree_Save_Path, GameSetting::Board_Save_Path, GameSetting::PowerUp_Save_Path,
                                GameSetting::BoxTree_Save_Path}) {
            bytes += prefs.GetString(key, "").size();
        }
        return bytes;
    }
    std::unique_ptr<engine::World> world;
};

void BM_SaveAllLateGame(benchmark::State& state) {
    // The process id in the name keeps benchmark programs running at the same time from sharing a
    // save.
    const std::string folder = (std::filesystem::temp_directory_path() / ("grove-bench-" + std::to_string(::getpid()))).string();
    std::filesystem::create_directories(folder);
    engine::Log::SetEnabled(false);
    {
        // Lives in an inner block so that the World and the preferences it owns are destroyed
        // before the folder is removed.
        LateGame game(folder);
        for (auto _ : state) {
            // A change since the last save, so each save-all really writes and commits.
            game.world->preferences().SetInt("bench_marker", static_cast<int>(state.iterations()));
            Bootstrap::SaveGame();
        }
        state.counters["store_kb"] = static_cast<double>(game.StoreBytes()) / 1024.0;
        game.world->Shutdown();
    }
    // The logging switch is shared by the whole program, so it is turned back on for benchmarks
    // that run later.
    engine::Log::SetEnabled(true);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveAllLateGame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
