/*
 * Hands a World its sounds, tree looks and scene builders, and keeps the switch for the developer
 * tools. RegisterContent pairs scene names with builder functions, directly or through helpers
 * that take the world. It does not read the switch, so the test scenes are registered whether the
 * tools are on or off.
 */
#include "content/Content.h"

#include "engine/core/World.h"
#include "content/dev/AdsTestScene.h"
#include "content/dev/BirdTestScene.h"
#include "content/dev/BoardTestScene.h"
#include "content/dev/BonusPopupTestScene.h"
#include "content/dev/DailyRewardTestScene.h"
#include "content/dev/PopupTestScene.h"
#include "content/dev/SettingsTestScene.h"
#include "content/dev/ScrollTestScene.h"
#include "content/dev/TreeGalleryScene.h"
#include "content/dev/UiTestScene.h"
#include "content/looks/TreeLooks.h"
#include "content/scenes/Scenes.h"
#include "content/sound/Sounds.h"
#include "engine/scene/SceneManager.h"

namespace content {
namespace {

// One flag for the whole process, not one per World, so a change shows in every later call of
// DeveloperTools().
bool developerTools = false;

}  // namespace

void SetDeveloperTools(bool on) { developerTools = on; }
bool DeveloperTools() { return developerTools; }

void RegisterContent(engine::World& world) {
    RegisterSounds();
    // The looks of things: painted sprites and rigs, under the names the design data uses.
    looks::RegisterTreeLooks();
    // The builder is passed as a function, under the name by which the scene is registered.
    world.scenes().Register(kFirstScene, BuildFirstScene);
    RegisterScenes(world);
    world.scenes().Register(kUiTestScene, BuildUiTestScene);
    world.scenes().Register(kPopupTestScene, BuildPopupTestScene);
    world.scenes().Register(kAdsTestScene, BuildAdsTestScene);
    RegisterSettingsTestScenes(world);
    world.scenes().Register(kScrollTestScene, BuildScrollTestScene);
    world.scenes().Register(kTreeGalleryScene, BuildTreeGalleryScene);
    world.scenes().Register(kBoardTestScene, BuildBoardTestScene);
    world.scenes().Register(kBonusPopupTestScene, BuildBonusPopupTestScene);
    world.scenes().Register(kBirdTestScene, BuildBirdTestScene);
    world.scenes().Register(kDailyRewardTestScene, BuildDailyRewardTestScene);
}

}  // namespace content
