// The desktop program: the game in a window, or headless for tests and benchmarks.

#include <cstdio>
#include <memory>

#include "app/Options.h"
#include "content/Content.h"
#include "engine/app/DataFolder.h"
#include "engine/app/HeadlessLoop.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/random/RandomSource.h"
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

    std::unique_ptr<engine::World> world = MakeWorld(*options);
    if (options->headless) {
        const uint64_t frames = engine::RunHeadless(*world, options->seconds);
        engine::Log::Info("Headless run ended after " + std::to_string(frames) + " frames");
        world->Shutdown();
        return 0;
    }
    std::fprintf(stderr, "grove: the window needs the drawing layer; run with --headless for now\n");
    world->Shutdown();
    return 0;
}
