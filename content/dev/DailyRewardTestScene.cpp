/*
 * Creates the services first, then writes a prepared save into the preferences, and then builds
 * the game scene, so the values are in place before the scene is built. A demo component added
 * last waits for its Start to plant a tree, then runs the away-earnings check again with that tree
 * on the board.
 */
#include "content/dev/DailyRewardTestScene.h"

#include <memory>
#include <string>

#include "ads/AdsGameManager.h"
#include "ads/MyFirebase.h"
#include "board/BoardManager.h"
#include "board/PlantTree.h"
#include "board/TreeManager.h"
#include "content/ads/AdStandInView.h"
#include "content/ads/VideoLoadingOverlay.h"
#include "content/scenes/Scenes.h"
#include "content/sound/SoundManagerClips.h"
#include "engine/core/Core.h"
#include "engine/log/Log.h"
#include "engine/time/WallTime.h"
#include "features/daily/DailyRewardTrack.h"
#include "features/offline/OfflineEarning.h"
#include "framework/GameConfigManager.h"
#include "publisher/AdsController.h"
#include "publisher/GameConfig.h"
#include "publisher/OvHelperController.h"
#include "shell/TutorialManager.h"

namespace content {
namespace {

// Plants one grown tree in the first row once the board exists, then asks the away earnings again.
class DailyRewardDemo : public engine::Component {
public:
    void Start() override {
        TreeManager* trees = TreeManager::Instance();
        BoardManager* board = BoardManager::Instance();
        // The first board item and the first tree are indexed below, so empty lists are turned
        // away here along with absent managers.
        if (trees == nullptr || board == nullptr || board->boardItems.empty() || trees->Trees().empty()) {
            engine::Log::Error("DailyRewardTest: no board to plant on");
            return;
        }
        // A tree that already has a seed keeps it; planting happens only at seed zero. The seed is
        // read again after that step, so the board plant gets the value as it stands after
        // planting. The plant points at the manager's own tree object, not at a copy.
        Tree& tree = *trees->Trees()[0];
        if (tree.Seed() == 0) tree.Plant();
        board->boardItems[0]->Slots()[0].AddTree(std::make_shared<PlantTree>(&tree, tree.Seed()));
        if (OfflineEarning* away = OfflineEarning::instance.Get()) away->Check();
    }
};

void BuildServices(engine::World& world) {
    world.CreateObject("GameConfigManager").AddComponent<GameConfigManager>();
    BuildSoundManager(world);
    world.CreateObject("AdsController").AddComponent<MyApp::Utils::AdsController>();
    world.CreateObject("OvHelperController").AddComponent<MyApp::Utils::OvHelperController>();
    world.CreateObject("PublisherConfig").AddComponent<MyApp::Utils::GameConfig>();
    world.CreateObject("MyFirebase").AddComponent<MyFirebase>();
    world.CreateObject("AdsGameManager").AddComponent<BaseCorvane::AdsGameManager>();
    ads::BuildVideoLoadingOverlay(world);
    ads::InstallDeviceLook(world);
}

void SeedSave(engine::World& world) {
    engine::Preferences& prefs = world.preferences();
    prefs.SetInt("Tutorial_Done_Key", 1);
    prefs.SetInt(TutorialManager::Tutorial_Show_Key, 0);
    // The stored number is one below the claimed days: five claimed days are saved as 4.
    prefs.SetInt(DailyRewardTrack::KEY_COUNT_DAY, kDailyRewardTestClaimedDays - 1);
    prefs.SetInt(DailyRewardTrack::KEY_SAVE_TIME, 1'000'000);  // 1970-01-12, an earlier date
    // Worked in double, so a fractional hour count would also do; the cast drops any part of a
    // tick. The leaving moment is the clock's local now minus this span.
    const auto away = static_cast<int64_t>(kDailyRewardTestAwayHours * static_cast<double>(engine::kTicksPerHour));
    prefs.SetString(OfflineEarning::KeyOfflineEarning, std::to_string(engine::WallTime::ToBinaryUtc(world.clock().LocalNowTicks() - away)));
}

}  // namespace

void BuildDailyRewardTestScene(engine::World& world) {
    BuildServices(world);
    SeedSave(world);
    BuildGameScene(world);
    world.CreateObject("DailyRewardDemo").AddComponent<DailyRewardDemo>();
}

}  // namespace content
