// The desktop program: the game in a window, or headless for tests and benchmarks, optionally
// playing a replay script.

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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

// Pairs the World with a borrowed pointer to its clock, so that MakeReplay can still shift time
// after the clock has been handed over. Moving a Game leaves the pointer valid, because the clock
// lives on the heap, but it must not be used once `world` is destroyed.
struct Game {
    std::unique_ptr<engine::World> world;
    engine::ShiftedClock* clock = nullptr;  // owned by the world
};

// The data folder made and the save opened, or the exit status that stops the start: 2 for a
// folder that cannot be used, 1 for a save that cannot be opened (it is left as it is: playing
// on in memory would lose everything the player does).
std::unique_ptr<engine::Preferences> OpenSave(const Options& options, int& exitStatus) {
    // The folder has to exist first, since both the log and the save are placed inside it.
    if (!engine::EnsureFolder(options.dataDirectory)) {
        std::fprintf(stderr, "grove: the data folder %s cannot be used; choose another with --data-dir\n",
                     options.dataDirectory.c_str());
        exitStatus = 2;
        return nullptr;
    }
    // Set before the save is opened, so that messages logged while opening it can reach the file.
    engine::Log::SetFile(options.dataDirectory + "/grove.log");
    const std::string path = options.dataDirectory + "/save.sqlite";
    std::unique_ptr<engine::Preferences> save = engine::Preferences::OpenFile(path);
    if (!save) {
        std::fprintf(stderr, "grove: the save %s cannot be opened and was left untouched; the game stops so that "
                             "no progress is lost (is the game already running, or are its permissions wrong?)\n",
                     path.c_str());
        exitStatus = 1;
    }
    // Null after a failed open. On success exitStatus is left as it was, so the caller must test
    // the pointer, not the status.
    return save;
}

// The order matters: clock, save and folder go into the options before the World is built from
// them, and the random source is seeded before content is registered and a scene loaded, so that
// any draw made in those steps already follows the seed. The developer switch and the ad settings
// are likewise in place before the first scene loads.
Game MakeGame(const Options& options, std::unique_ptr<engine::Preferences> save) {
    Game game;
    auto clock = std::make_unique<engine::ShiftedClock>(std::make_unique<engine::SystemClock>());
    // Taken before the move into worldOptions, which leaves the local `clock` null.
    game.clock = clock.get();
    engine::WorldOptions worldOptions;
    worldOptions.clock = std::move(clock);
    worldOptions.preferences = std::move(save);
    worldOptions.dataDirectory = options.dataDirectory;
    worldOptions.firstSceneName = content::kFirstScene;
    game.world = std::make_unique<engine::World>(std::move(worldOptions));
    // Tests whether a seed was given, not its value, so a seed of 0 counts as given.
    if (options.seed) {
        game.world->random().Seed(*options.seed);
    } else {
        game.world->random().SeedFromTime();
    }
    content::SetDeveloperTools(options.developer);
    content::RegisterContent(*game.world);
    game.world->GetSystem<engine::DesktopDevice>().ads().SetFill(*engine::ParseAdFill(options.ads));
    content::ads::InstallDeviceLook(*game.world);
    // Both cases yield a temporary string (sceneName is copied), and binding it to the const
    // reference keeps it alive until the function returns.
    const std::string& first = options.sceneName.empty() ? std::string(content::kFirstScene) : options.sceneName;
    // A requested scene that does not load falls back to the first scene.
    if (!game.world->scenes().LoadSceneNow(first)) game.world->scenes().LoadSceneNow(content::kFirstScene);
    return game;
}

// The steps of the replay script (none without --script), or nullopt (exit status 2) when it cannot be read.
std::optional<std::vector<engine::ReplayStep>> LoadReplay(const Options& options) {
    // An empty list means "no script" and lets the start go on; nullopt is kept for a script that
    // could not be read.
    if (options.scriptPath.empty()) return std::vector<engine::ReplayStep>{};
    engine::ReplayParseError error;
    auto steps = engine::ReplayScript::Load(options.scriptPath, error);
    if (steps) return steps;
    // A positive line number points into the script; without one the message is printed alone,
    // with neither path nor line.
    if (error.line > 0) {
        std::fprintf(stderr, "replay: %s: line %d: %s\n", options.scriptPath.c_str(), error.line, error.message.c_str());
    } else {
        std::fprintf(stderr, "replay: %s\n", error.message.c_str());
    }
    return std::nullopt;
}

// Null without a script. The path decides, not the number of steps, so a script with no steps
// still gets a runner and its exit status counts. The callback holds the bare clock pointer, so
// the runner must not call it after the Game is gone.
std::unique_ptr<engine::ReplayRunner> MakeReplay(const Options& options, Game& game,
                                                 std::vector<engine::ReplayStep> steps) {
    if (options.scriptPath.empty()) return nullptr;
    engine::ShiftedClock* clock = game.clock;
    return std::make_unique<engine::ReplayRunner>(*game.world, std::move(steps),
                                                  [clock](double seconds) { return clock->ShiftSeconds(seconds); });
}

// The engine loop gets two hooks: one lets the replay act before a frame, the other says when its
// script is finished. Without a replay the first does nothing and the second stays false, so only
// the time limit or the game itself ends the run.
int RunHeadless(const Options& options, Game& game, engine::ReplayRunner* replay) {
    // Screenshots in a headless run are drawn offscreen by the software renderer.
    if (replay != nullptr) game.world->GetSystem<engine::DrawSystem>().SetRenderer(engine::Renderer::CreateOffscreen(540, 960));
    const uint64_t frames = engine::RunHeadless(
        *game.world, options.seconds, [replay] { if (replay != nullptr) replay->BeforeFrame(); },
        [replay] { return replay != nullptr && replay->Finished(); });
    engine::Log::Info("Headless run ended after " + std::to_string(frames) + " frames");
    game.world->Shutdown();
    // The runner belongs to main, so its status can still be read after the World has shut down.
    return replay != nullptr ? replay->exitStatus() : 0;
}

// Unlike the headless run, the loop is given no test for a finished script; the replay's status is
// read once the loop returns.
int RunWindowed(Game& game, engine::ReplayRunner* replay) {
    std::unique_ptr<engine::Renderer> window = engine::Renderer::CreateWindowed("Grove", 540, 960);
    if (!window) {
        std::fprintf(stderr, "grove: no window could be opened (is there a display?); try --headless\n");
        // The World and its first scene already exist by now, so this early exit has to shut them
        // down itself.
        game.world->Shutdown();
        return 1;
    }
    game.world->GetSystem<engine::DrawSystem>().SetRenderer(std::move(window));
    engine::RunWindowed(*game.world, [replay] { if (replay != nullptr) replay->BeforeFrame(); });
    return replay != nullptr ? replay->exitStatus() : 0;
}

}  // namespace

// Exit status 2 stands for bad arguments, an unreadable script or an unusable data folder, and 1
// for a save or window that cannot be opened. Otherwise the replay's status is returned, or 0
// without a replay.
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
    // Read before OpenSave, so a bad script ends the program before the data folder is made or the
    // save opened.
    std::optional<std::vector<engine::ReplayStep>> steps = LoadReplay(*options);
    if (!steps) return 2;
    int exitStatus = 0;
    std::unique_ptr<engine::Preferences> save = OpenSave(*options, exitStatus);
    if (!save) return exitStatus;
    Game game = MakeGame(*options, std::move(save));
    // Declared after `game` and therefore destroyed before it, which keeps the World and clock
    // alive for as long as the runner.
    std::unique_ptr<engine::ReplayRunner> replay = MakeReplay(*options, game, std::move(*steps));
    return options->headless ? RunHeadless(*options, game, replay.get()) : RunWindowed(game, replay.get());
}
