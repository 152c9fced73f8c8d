// The desktop program: the game in a window, or headless for tests and benchmarks.

#include <cstdio>
#include <memory>

#include "app/Options.h"
#include "content/Content.h"
#include "engine/app/DataFolder.h"
#include "engine/app/HeadlessLoop.h"
#include "engine/app/QuitSignals.h"
#include "engine/app/WindowLoop.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/random/RandomSource.h"
#include "engine/render/DrawSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"

namespace {

std::unique_ptr<engine::World> MakeWorld(const Options& options) {
    engine::EnsureFolder(options.dataDirectory);
    engine::Log::SetFile(options.dataDirectory + "/grove.log");
    engine::WorldOptions worldOptions;
    worldOptions.preferences = engine::Preferences::OpenFile(options.dataDirectory + "/save.sqlite");
    worldOptions.dataDirectory = options.dataDirectory;
    worldOptions.firstSceneName = content::kFirstScene;
    auto world = std::make_unique<engine::World>(std::move(worldOptions));
    if (options.seed) {
        world->random().Seed(*options.seed);
    } else {
        world->random().SeedFromTime();
    }
    content::RegisterContent(*world);
    world->scenes().LoadSceneNow(content::kFirstScene);
    return world;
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
    std::unique_ptr<engine::World> world = MakeWorld(*options);
    if (options->headless) {
        const uint64_t frames = engine::RunHeadless(*world, options->seconds);
        engine::Log::Info("Headless run ended after " + std::to_string(frames) + " frames");
        world->Shutdown();
        return 0;
    }
    std::unique_ptr<engine::Renderer> window = engine::Renderer::CreateWindowed("Grove", 540, 960);
    if (!window) {
        std::fprintf(stderr, "grove: no window could be opened (is there a display?); try --headless\n");
        world->Shutdown();
        return 1;
    }
    world->GetSystem<engine::DrawSystem>().SetRenderer(std::move(window));
    engine::RunWindowed(*world);
    return 0;
}
