// The desktop program: the game in a window, or headless for tests and benchmarks, optionally
// playing a replay script.

#include <cstdio>
#include <memory>
#include <optional>

#include "app/Options.h"
#include "content/Content.h"
#include "content/ads/AdStandInView.h"
#include "engine/app/DataFolder.h"
#include "engine/app/HeadlessLoop.h"
#include "engine/app/QuitSignals.h"
#include "engine/app/ReplayRunner.h"
#include "engine/app/ReplayScript.h"
#include "engine/app/WindowLoop.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/device/DesktopDevice.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/random/RandomSource.h"
#include "engine/render/DrawSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/ShiftedClock.h"
#include "engine/time/SystemClock.h"

namespace {

struct Game {
    std::unique_ptr<engine::World> world;
    engine::ShiftedClock* clock = nullptr;  // owned by the world
};

Game MakeGame(const Options& options) {
    engine::EnsureFolder(options.dataDirectory);
    engine::Log::SetFile(options.dataDirectory + "/grove.log");
    Game game;
    auto clock = std::make_unique<engine::ShiftedClock>(std::make_unique<engine::SystemClock>());
    game.clock = clock.get();
    engine::WorldOptions worldOptions;
    worldOptions.clock = std::move(clock);
    worldOptions.preferences = engine::Preferences::OpenFile(options.dataDirectory + "/save.sqlite");
    worldOptions.dataDirectory = options.dataDirectory;
    worldOptions.firstSceneName = content::kFirstScene;
    game.world = std::make_unique<engine::World>(std::move(worldOptions));
    if (options.seed) {
        game.world->random().Seed(*options.seed);
    } else {
        game.world->random().SeedFromTime();
    }
    content::RegisterContent(*game.world);
    game.world->GetSystem<engine::DesktopDevice>().ads().SetFill(*engine::ParseAdFill(options.ads));
    content::ads::InstallDeviceLook(*game.world);
    const std::string& first = options.sceneName.empty() ? std::string(content::kFirstScene) : options.sceneName;
    if (!game.world->scenes().LoadSceneNow(first)) game.world->scenes().LoadSceneNow(content::kFirstScene);
    return game;
}

std::unique_ptr<engine::ReplayRunner> MakeReplay(const Options& options, Game& game, int& exitStatus) {
    if (options.scriptPath.empty()) return nullptr;
    engine::ReplayParseError error;
    auto steps = engine::ReplayScript::Load(options.scriptPath, error);
    if (!steps) {
        std::fprintf(stderr, "replay: %s: line %d: %s\n", options.scriptPath.c_str(), error.line, error.message.c_str());
        exitStatus = 2;
        return nullptr;
    }
    engine::ShiftedClock* clock = game.clock;
    return std::make_unique<engine::ReplayRunner>(*game.world, std::move(*steps),
                                                  [clock](double seconds) { clock->ShiftSeconds(seconds); });
}

int RunHeadless(const Options& options, Game& game, engine::ReplayRunner* replay) {
    // Screenshots in a headless run are drawn offscreen by the software renderer.
    if (replay != nullptr) game.world->GetSystem<engine::DrawSystem>().SetRenderer(engine::Renderer::CreateOffscreen(540, 960));
    const uint64_t frames = engine::RunHeadless(
        *game.world, options.seconds, [replay] { if (replay != nullptr) replay->BeforeFrame(); },
        [replay] { return replay != nullptr && replay->Finished(); });
    engine::Log::Info("Headless run ended after " + std::to_string(frames) + " frames");
    game.world->Shutdown();
    return replay != nullptr ? replay->exitStatus() : 0;
}

int RunWindowed(Game& game, engine::ReplayRunner* replay) {
    std::unique_ptr<engine::Renderer> window = engine::Renderer::CreateWindowed("Grove", 540, 960);
    if (!window) {
        std::fprintf(stderr, "grove: no window could be opened (is there a display?); try --headless\n");
        game.world->Shutdown();
        return 1;
    }
    game.world->GetSystem<engine::DrawSystem>().SetRenderer(std::move(window));
    engine::RunWindowed(*game.world, [replay] { if (replay != nullptr) replay->BeforeFrame(); });
    return replay != nullptr ? replay->exitStatus() : 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const std::optional<Options> options = ParseOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "grove: %s\n\n%s", error.c_str(), UsageText().c_str());
        return 2;
    }
    if (options->help) {
        std::printf("%s", UsageText().c_str());
        return 0;
    }

    engine::InstallQuitSignals();
    // Only a windowed game talks to the speaker; headless runs keep silent, exact audio state.
    engine::AudioSystem::SetPreferredOutput(options->headless ? engine::AudioOutput::Silent : engine::AudioOutput::Device);
    Game game = MakeGame(*options);
    int exitStatus = 0;
    std::unique_ptr<engine::ReplayRunner> replay = MakeReplay(*options, game, exitStatus);
    if (exitStatus != 0) {
        game.world->Shutdown();
        return exitStatus;
    }
    return options->headless ? RunHeadless(*options, game, replay.get()) : RunWindowed(game, replay.get());
}
