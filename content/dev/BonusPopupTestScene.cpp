/*
 * Builds a scene for the level-up and tree-grown popups, with a coin counter for the reward coins
 * to fly to. The counter and the fly layer come first, because the opener is given the counter's
 * coin and text as its targets. BonusPopupDemo then sets the player's level and opens the level-up
 * popup by itself, while the button opens the tree-grown one through the same opener.
 */
#include "content/dev/BonusPopupTestScene.h"

#include "ads/AdsGameManager.h"
#include "board/BonusPopupOpener.h"
#include "board/LevelManager.h"
#include "board/MoneyView.h"
#include "board/TreeManager.h"
#include "content/ads/AdStandInView.h"
#include "content/ads/VideoLoadingOverlay.h"
#include "content/dev/PopupTestScene.h"
#include "content/popups/BonusPopupTemplates.h"
#include "content/popups/PopupKit.h"
#include "content/popups/PopupLook.h"
#include "content/sound/SoundManagerClips.h"
#include "engine/assets/Templates.h"
#include "engine/core/Core.h"
#include "engine/render/Sprites.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "framework/FlyViewManager.h"
#include "framework/GameController.h"
#include "publisher/AdsController.h"
#include "publisher/OvHelperController.h"
#include "shell/BaseScene.h"
#include "shell/RateController.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::UiFactory;
namespace popups = content::popups;

// Puts the player at the test level and opens the level-up popup once everything has started.
class BonusPopupDemo : public engine::Component {
public:
    engine::Ref<BonusPopupOpener> opener;
    // Done in Start and not in Awake, so the other components have woken before the popup is
    // opened.
    void Start() override {
        TreeManager::InitInstance();
        // A reference into the level manager's own data, so the two writes below change the live
        // level. Index and Level are set together to keep them describing the same level.
        LevelData& level = LevelManager::Instance().GetLevelData();
        level.currentLevelIndex = kBonusPopupTestLevel;
        level.currentLevel = Level(kBonusPopupTestLevel);
        if (BonusPopupOpener* open = opener.Get()) open->OpenLevelUpBonusPopup();
    }
    // Uses a fixed earning, so the popup shows the same base amount on each press. Without an
    // opener the press does nothing.
    void OpenGrown() {
        if (BonusPopupOpener* open = opener.Get()) open->OpenTreeGrownPopup(kTreeGrownTestEarning);
    }
};

// The ad manager is added after the two publisher components, then the overlay and the device
// look, so the popups' video buttons have an ad stack behind them.
void BuildAdStack(engine::World& world) {
    world.CreateObject("AdsController").AddComponent<MyApp::Utils::AdsController>();
    world.CreateObject("OvHelperController").AddComponent<MyApp::Utils::OvHelperController>();
    world.CreateObject("AdsGameManager").AddComponent<BaseCorvane::AdsGameManager>();
    ads::BuildVideoLoadingOverlay(world);
    ads::InstallDeviceLook(world);
}

// The coin counter on the top bar; returns the coin the reward coins fly to.
engine::Image& BuildCounter(GameObject& canvas, MoneyView& counter) {
    // Inside the 420-wide well the coin covers -198 to -102 and the text -100 to 180, so they sit
    // side by side with 2 units between them.
    engine::Image& well = UiFactory::MakeImage(canvas, "CoinCounter", {420, 110}, Color::White(),
                                               engine::Sprites::Find(popups::kInsetSprite), {-230, 885});
    engine::Image& coin = UiFactory::MakeImage(well.gameObject(), "CoinIcon", {96, 96}, Color::White(),
                                               engine::Sprites::Find(popups::kCoinSprite), {-150, 0});
    // Handing the text to the counter here is what lets the scene pass it on to the opener later.
    counter.coinText = UiFactory::MakeText(well.gameObject(), "Amount", "0", 60, {280, 90}, popups::palette::Ink,
                                       engine::TextAnchor::MiddleCenter, {40, 0});
    return coin;
}

}  // namespace

void BuildBonusPopupTestScene(engine::World& world) {
    world.GetSystem<engine::EventSystem>();
    BuildAdStack(world);
    BuildSoundManager(world);
    world.CreateObject("GameController").AddComponent<GameController>();
    world.CreateObject("RateController").AddComponent<RateController>();

    GameObject& canvas = UiFactory::MakeCanvas(world, "Canvas");
    BuildGardenBackdrop(canvas);
    MoneyView& counter = world.CreateObject("MoneyView").AddComponent<MoneyView>();
    engine::Image& coin = BuildCounter(canvas, counter);

    // The flying coins get a sorting canvas of their own, stretched over the whole screen, so
    // their drawing order is set apart from that of the counter and the popups.
    GameObject& flyLayer = UiFactory::MakeSortingCanvas(canvas, "FlyAnim", "FlyAnim", 0);
    UiFactory::Stretch(*flyLayer.GetComponent<engine::RectTransform>());
    FlyViewManager& fly = flyLayer.AddComponent<FlyViewManager>();
    // A prefab made of a name and a build function: no coin exists until the manager asks for one.
    fly.flyObj = engine::Prefab{popups::kFlyCoinName, popups::BuildFlyCoin};

    BaseScene& scene = world.CreateObject("Scene").AddComponent<BaseScene>();
    // Popups share the main canvas here, so they open over the garden and the counter.
    scene.canvas = canvas;
    // Registered while the scene is being built, ahead of the demo's Start, which asks for the
    // first popup.
    popups::RegisterBonusPopups(world.templates());

    BonusPopupOpener& opener = world.CreateObject("BonusPopupOpener").AddComponent<BonusPopupOpener>();
    opener.baseScene = scene;
    opener.coinFlyTarget = coin.transform();
    // Dereferenced without a check, so BuildCounter must have run first to fill in `coinText`.
    opener.coinFlyText = *counter.coinText.Get();

    BonusPopupDemo& demo = world.CreateObject("BonusPopupDemo").AddComponent<BonusPopupDemo>();
    demo.opener = opener;
    // Placed on the counter's line: the counter covers -440 to -20 and the button 180 to 480, so
    // they do not overlap.
    popups::MakePrimaryButton(canvas, "Grown", {330, 885}, {Callback<>(demo, &BonusPopupDemo::OpenGrown)}, {300, 110},
                              "GrownButton");
}

}  // namespace content
