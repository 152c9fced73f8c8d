/*
 * One builder serves three registered scenes that differ in the path of the popup they open. It
 * sets up the services and the popup templates around a scene object, then leaves the path with a
 * component that opens the popup in its Start, after the templates have been registered.
 */
#include "content/dev/SettingsTestScene.h"

#include "content/dev/PopupTestScene.h"
#include "content/popups/SettingPopupTemplates.h"
#include "content/sound/SoundManagerClips.h"
#include "engine/assets/Templates.h"
#include "engine/core/Core.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiFactory.h"
#include "framework/BoosterSoundListener.h"
#include "framework/GameConfigManager.h"
#include "shell/BaseScene.h"
#include "shell/PolicyPopup.h"
#include "shell/RateController.h"
#include "shell/RatePopup.h"
#include "shell/SettingPopup.h"
#include "shell/ThemeController.h"

namespace content {
namespace {

// Needs both fields set before Start; without a scene it opens nothing.
class OpenOnStart : public engine::Component {
public:
    engine::Ref<BaseScene> scene;
    std::string path;
    void Start() override {
        BaseScene* owner = scene.Get();
        if (owner == nullptr) return;
        // The settings dialog is opened by its own type, because its opening callback comes from
        // that class. The other paths need no callback and open as a plain Popup.
        if (path == SettingPopup::kPath) {
            owner->OpenPopup<SettingPopup>(path, SettingPopup::CallOnOpen());
        } else {
            owner->OpenPopup<Popup>(path);
        }
    }
};

}  // namespace

// The path should be one that RegisterSettingPopupTemplates registers, since no other template is
// added here. The rate controller gets the same scene object as the opener.
void BuildSettingsTestScene(engine::World& world, const std::string& popupPath) {
    world.GetSystem<engine::EventSystem>();
    world.CreateObject("GameConfigManager").AddComponent<GameConfigManager>();
    engine::GameObject& canvas = engine::UiFactory::MakeCanvas(world, "Canvas");
    BuildGardenBackdrop(canvas);
    BaseScene& scene = world.CreateObject("Scene").AddComponent<BaseScene>();
    scene.canvas = canvas;
    BuildSoundManager(world);
    world.CreateObject("ThemeController").AddComponent<ThemeController>();
    world.CreateObject("RateController").AddComponent<RateController>().baseScene = scene;
    world.CreateObject("BoosterSoundListener").AddComponent<BoosterSoundListener>();
    popups::RegisterSettingPopupTemplates(world.templates());
    OpenOnStart& opener = world.CreateObject("Opener").AddComponent<OpenOnStart>();
    // Both fields are filled after AddComponent, in time for Start, which reads them.
    opener.scene = scene;
    opener.path = popupPath;
}

// Nothing is built here; each scene is made when its callback runs. The callbacks capture nothing
// and build into the world they are handed.
void RegisterSettingsTestScenes(engine::World& world) {
    world.scenes().Register(kSettingsTestScene, [](engine::World& w) { BuildSettingsTestScene(w, SettingPopup::kPath); });
    world.scenes().Register(kRatePromptTestScene, [](engine::World& w) { BuildSettingsTestScene(w, RatePopup::kPath); });
    world.scenes().Register(kPolicyPromptTestScene,
                            [](engine::World& w) { BuildSettingsTestScene(w, PolicyPopup::kPath); });
}

}  // namespace content
