#include "content/Content.h"

#include "engine/core/World.h"
#include "content/dev/AdsTestScene.h"
#include "content/dev/PopupTestScene.h"
#include "content/dev/UiTestScene.h"
#include "content/scenes/Scenes.h"
#include "content/sound/Sounds.h"
#include "engine/scene/SceneManager.h"

namespace content {

void RegisterContent(engine::World& world) {
    RegisterSounds();
    world.scenes().Register(kFirstScene, BuildFirstScene);
    RegisterScenes(world);
    world.scenes().Register(kUiTestScene, BuildUiTestScene);
    world.scenes().Register(kPopupTestScene, BuildPopupTestScene);
    world.scenes().Register(kAdsTestScene, BuildAdsTestScene);
}

}  // namespace content
