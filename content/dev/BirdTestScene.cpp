/*
 * Assembles a scene in which the bonus bird and the x2 offer can be tried without a long wait. The
 * managers come first, then the canvases and popup templates, then BirdTestDemo, which shortens
 * the delays in the shared tuning, and last the offer and the bird. Keep that order: the later
 * pieces lean on the singletons, the scene and the templates made before them.
 */
#include "content/dev/BirdTestScene.h"

#include "ads/AdsGameManager.h"
#include "content/ads/AdStandInView.h"
#include "content/ads/VideoLoadingOverlay.h"
#include "content/dev/PopupTestScene.h"
#include "content/features/BirdFlyPieces.h"
#include "content/features/X2OfferPieces.h"
#include "content/hud/HudLook.h"
#include "content/popups/SpinRewardPopupTemplate.h"
#include "content/sound/SoundManagerClips.h"
#include "engine/assets/Templates.h"
#include "engine/core/Core.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "features/powerups/PowerUpManager.h"
#include "framework/Excute.h"
#include "framework/GameConfigManager.h"
#include "framework/GameController.h"
#include "publisher/AdsController.h"
#include "publisher/OvHelperController.h"
#include "shell/BaseScene.h"
#include "shell/TutorialManager.h"

namespace content {
namespace {

using engine::GameObject;
using engine::UiFactory;

// Once everything has woken: the tutorial counts as done for this run, the power-ups exist, and the
// bird and the offer come quickly.
class BirdTestDemo : public engine::Component {
public:
    // Edits the live tuning object in place, so the short delays hold for whatever reads that
    // object afterwards. A missing manager is skipped and the other steps still run.
    void Awake() override {
        if (GameConfigManager* tuning = GameConfigManager::instance.Get()) {
            tuning->birdFlyGameConfig.birdStartDelay = 2;
            tuning->birdFlyGameConfig.birdTimeRestart = 3;
            tuning->birdFlyGameConfig.birdNewTimeRestart = 3;
            tuning->gameconfig.x2BoosterStartDelay = 3;
            tuning->gameconfig.x2BoosterTimeRestart = 8;
            tuning->gameconfig.x2BoosterNewTimeRestart = 5;
        }
        // Changes the field in memory and writes no preference.
        if (TutorialManager* tutorial = TutorialManager::instance.Get()) tutorial->tutorialDone = true;
        PowerUpManager::InitInstance();
    }
};

// The ad manager comes after the two publisher components, and the overlay and device look after
// all three.
void BuildAdStack(engine::World& world) {
    world.CreateObject("AdsController").AddComponent<MyApp::Utils::AdsController>();
    world.CreateObject("OvHelperController").AddComponent<MyApp::Utils::OvHelperController>();
    world.CreateObject("AdsGameManager").AddComponent<BaseCorvane::AdsGameManager>();
    ads::BuildVideoLoadingOverlay(world);
    ads::InstallDeviceLook(world);
}

}  // namespace

void BuildBirdTestScene(engine::World& world) {
    world.GetSystem<engine::EventSystem>();
    hud::RegisterHudSprites();
    BuildAdStack(world);
    BuildSoundManager(world);
    world.CreateObject("Excute").AddComponent<Excute>();
    // Created only when no instance is registered yet, so a manager that already exists is kept
    // and not doubled. The demo then changes that existing one.
    if (GameConfigManager::instance.Get() == nullptr) world.CreateObject("GameConfigManager").AddComponent<GameConfigManager>();
    world.CreateObject("GameController").AddComponent<GameController>();
    world.CreateObject("TutorialManager").AddComponent<TutorialManager>();

    GameObject& canvas = UiFactory::MakeCanvas(world, "Canvas");
    BuildGardenBackdrop(canvas);
    GameObject& hudRoot = UiFactory::MakeObject(canvas, "Hud");
    UiFactory::Stretch(static_cast<engine::RectTransform&>(hudRoot.transform()));
    // Popups get a canvas of their own on the "Popup" layer, apart from the one with the garden
    // and the HUD; the scene is pointed at it below.
    GameObject& popupCanvas = UiFactory::MakeCanvas(world, "PopupCanvas", "Popup", 0);
    BaseScene& scene = world.CreateObject("Scene").AddComponent<BaseScene>();
    scene.canvas = popupCanvas;
    // Both templates go into the world's registry before the offer and the bird are built, so the
    // popups can be found by the time a tap asks for them.
    popups::RegisterSpinRewardPopupTemplate(world.templates());
    features::RegisterX2BoosterPopupTemplate(world.templates());

    // Made after the managers it changes and before the offer and the bird, which run on those
    // delays.
    world.CreateObject("BirdTestDemo").AddComponent<BirdTestDemo>();
    features::BuildX2Offer(hudRoot, scene);
    features::BuildBirdFly(world, scene);
}

}  // namespace content
