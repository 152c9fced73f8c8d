// The game scene: the services of the scene in the order they rely on each other (timer pump and
// wallet before the bootstrap), the meadow, the place of the board, the HUD, the tab bar, the
// tutorial group, the popup canvas and the saving overlay.

#include "board/BoardView.h"
#include "board/PlantManager.h"
#include "content/board/BoardTemplates.h"
#include "content/board/TreeMoverPieces.h"
#include "content/dev/DevTools.h"
#include "content/features/BirdFlyPieces.h"
#include "content/features/DailyRewardLook.h"
#include "content/features/PowerUpPanel.h"
#include "content/looks/PowerUpParticles.h"
#include "content/features/SpinPanel.h"
#include "content/features/X2OfferPieces.h"
#include "content/popups/SpinRewardPopupTemplate.h"
#include "content/hud/Hud.h"
#include "content/hud/HudLook.h"
#include "content/looks/Backdrop.h"
#include "content/popups/BonusPopupTemplates.h"
#include "content/popups/PopupKit.h"
#include "content/popups/PopupLook.h"
#include "content/popups/SettingPopupTemplates.h"
#include "content/popups/SpecialInformationPopupTemplate.h"
#include "content/scenes/SceneRigs.h"
#include "content/scenes/Scenes.h"
#include "content/tabs/SpecialTreeTab.h"
#include "content/tabs/TreeTab.h"
#include "content/tutorial/TutorialLayer.h"
#include "engine/anim/Rigs.h"
#include "engine/assets/Templates.h"
#include "engine/scene/SceneManager.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Core.h"
#include "engine/log/Log.h"
#include "engine/render/Sprites.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "features/daily/DailyRewardController.h"
#include "features/daily/DailyRewardManager.h"
#include "features/offline/OfflineEarning.h"
#include "features/powerups/PowerUpActivatorManager.h"
#include "features/powerups/PowerUpManager.h"
#include "features/powerups/PowerUpSceneLinks.h"
#include "features/powerups/PowerUpViewManager.h"
#include "features/x2offer/X2BoosterManager.h"
#include "framework/FlyAnimManager.h"
#include "features/spin/SpinManager.h"
#include "framework/BoosterSoundListener.h"
#include "framework/Excute.h"
#include "framework/GameController.h"
#include "shell/BackGroundItem.h"
#include "shell/BaseScene.h"
#include "shell/Bootstrap.h"
#include "shell/CheckQuitGame.h"
#include "shell/GameSceneLinks.h"
#include "shell/LoadingEvent.h"
#include "shell/LocalNotificationController.h"
#include "shell/Menu.h"
#include "shell/NotificationCenter.h"
#include "shell/RateController.h"
#include "shell/SettingPopup.h"
#include "shell/Tab.h"
#include "shell/ThemeController.h"
#include "shell/TutorialManager.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::UiFactory;

// The board's scroll view fills the screen between the HUD and the tab bar; the shell reaches it
// through its links.
BoardView& BuildBoard(engine::World& world, GameObject& canvas) {
    BoardView& view = board::BuildBoardView(canvas, hud::kTopBannerReach, hud::kTabBarHeight);
    board::BuildBoardEffects(world, &canvas);  // floating amounts stay under the HUD and open tabs
    GameSceneLinks& links = GameSceneLinks::Get();
    auto onBoard = [](void (BoardView::*operation)()) {
        return [operation] {
            if (BoardView* live = BoardView::instance.Get()) (live->*operation)();
        };
    };
    links.DisableScrollRect = onBoard(&BoardView::DisableScrollRect);
    links.EnableScrollRect = onBoard(&BoardView::EnableScrollRect);
    links.ResetDataWhenMove = onBoard(&BoardView::ResetDataWhenMove);
    links.ResizeToOrigin = onBoard(&BoardView::ResizeToOrigin);
    links.ResetWhenEndMoveTree = onBoard(&BoardView::ResetWhenEndMoveTree);
    links.ApplyDataWhenPause = onBoard(&BoardView::ApplyDataWhenPause);
    return view;
}

// Shown while the exit popup's save runs: a dark layer and a small card with the leaf spinner, over
// everything, catching every tap.
GameObject& BuildSavingOverlay(GameObject& popupCanvas) {
    GameObject& overlay = UiFactory::MakeSortingCanvas(popupCanvas, "SavingOverlay", "FlyAnim", 50);
    UiFactory::Stretch(static_cast<RectTransform&>(overlay.transform()));
    engine::Image& dim = UiFactory::MakeImage(overlay, "Dim", {0, 0}, Color(0.04f, 0.08f, 0.02f, 0.8f));
    UiFactory::Stretch(*dim.rectTransform());
    GameObject& card = UiFactory::MakeObject(overlay, "Card", {620, 460});
    GameObject& frame = popups::MakeFrame(card, {620, 460}, {0, 0});
    GameObject& spinner = UiFactory::MakeObject(frame, "Spinner", {260, 260}, {0, 50});
    engine::SkeletonAnimation& anim = spinner.AddComponent<engine::SkeletonAnimation>();
    anim.Initialize(engine::Rigs::Find(kLoadingRig));
    anim.SetAnimation(0, kLoadingAnimation, true);
    engine::Text& text = UiFactory::MakeText(frame, "Text", "Saving...", 56, {560, 90}, popups::palette::Ink,
                                             engine::TextAnchor::MiddleCenter, {0, -150});
    text.SetBold(true);
    overlay.SetActive(false);
    return overlay;
}

// A reward icon's flight to its indicator: long enough to follow, short enough not to keep the player.
constexpr float kRewardIconFlySeconds = 0.9f;

// The power-up registry comes with the bootstrap and is saved with the save-all.
void PlugPowerUpRegistry() {
    Bootstrap::collaborators.InitPowerUps = [] { PowerUpManager::InitInstance(); };
    Bootstrap::savers.SavePowerUps = [] {
        PowerUpManager* registry = PowerUpManager::Instance();
        if (registry != nullptr && !registry->Save()) engine::Log::Error("Bootstrap SaveGame: the power-ups could not be saved");
    };
}

// The tab bar and the menu reach the wheel through the scene's links.
void LinkSpinWheel() {
    GameSceneLinks& links = GameSceneLinks::Get();
    links.Spinning = [] {
        const SpinManager* wheel = SpinManager::instance.Get();
        return wheel != nullptr && wheel->Spinning();
    };
    links.WaitingToShowRewardPopup = [] {
        const SpinManager* wheel = SpinManager::instance.Get();
        return wheel != nullptr && wheel->WaitingToShowRewardPopup();
    };
    links.SpinRandomTittleAnim = [] {
        if (SpinManager* wheel = SpinManager::instance.Get()) wheel->RandomTittleAnim();
    };
    links.SpinResetWheel = [] {
        if (SpinManager* wheel = SpinManager::instance.Get()) wheel->ResetWheel();
    };
}

// The content area of a tab panel's card, where its feature puts its rows.
GameObject* PanelContent(GameObject* panel) {
    if (panel == nullptr) return nullptr;
    GameObject* content = panel->Find("Frame/Content");
    return content != nullptr ? content : panel;
}

// The settings dialog behind the HUD's gear button, and the services it switches.
void BuildSettings(engine::World& world, BaseScene& scene) {
    world.CreateObject("ThemeController").AddComponent<ThemeController>();
    world.CreateObject("RateController").AddComponent<RateController>().baseScene = scene;
    world.CreateObject("BoosterSoundListener").AddComponent<BoosterSoundListener>();
    GameSceneLinks::Get().SettingPopupOpened = [](Popup& popup) {
        if (SettingPopup* settings = popup.GetComponent<SettingPopup>()) settings->OnOpen();
    };
}

// The device reminders: scheduled when the game pauses or quits, and from the exit popup's Yes.
void BuildReminders(engine::World& world) {
    world.CreateObject("LocalNotificationController").AddComponent<LocalNotificationController>();
    GameSceneLinks& links = GameSceneLinks::Get();
    links.InvokeBugNotify = [] {
        if (LocalNotificationController* reminders = LocalNotificationController::instance.Get()) reminders->InvokeBugNotify();
    };
    links.BoosterAndEarningOfflineNotification = [](bool pause) {
        if (LocalNotificationController* reminders = LocalNotificationController::instance.Get()) {
            reminders->BoosterAndEarningOfflineNotification(pause);
        }
    };
}

// The daily reward (its scheduler survives scene loads; the panel is the scene's) and the away
// earnings. The back key asks whether the 14-day panel is up.
void BuildDailyAndAway(engine::World& world, GameObject& popupCanvas) {
    DailyRewardManager& panel = features::BuildDailyRewardPanel(popupCanvas);
    world.CreateObject("DailyRewardController").AddComponent<DailyRewardController>().dailyRewardManager = panel;
    GameSceneLinks::Get().IsShowDaily = [] {
        const DailyRewardController* daily = DailyRewardController::Instance.Get();
        return daily != nullptr && daily->isShowDaily;
    };
    world.CreateObject("OfflineEarning").AddComponent<OfflineEarning>();
}

}  // namespace

void BuildGameScene(engine::World& world) {
    world.GetSystem<engine::EventSystem>();
    hud::RegisterHudSprites();
    RegisterSceneRigs();

    // The timer pump and the wallet exist before the bootstrap builds the registries.
    world.CreateObject("Excute").AddComponent<Excute>();
    world.CreateObject("GameController").AddComponent<GameController>();
    BuildReminders(world);

    GameObject& canvas = UiFactory::MakeCanvas(world, "Canvas");
    const looks::BackdropParts backdrop = looks::BuildBackdrop(canvas);
    BoardView& board = BuildBoard(world, canvas);
    board.fakeboardItemTopPrefab = {"FakeTop", looks::BuildSkyWindow};
    for (BackGroundItem* hills : {backdrop.dayHills, backdrop.nightHills}) hills->scrollRect = board.mScrollRect;
    looks::BuildBoardShade(canvas, board::kHudHeight);
    // The power-up effects play over the board and under the HUD.
    GameObject& powerUpEffects = UiFactory::MakeObject(canvas, "PowerUpEffects");
    UiFactory::Stretch(static_cast<RectTransform&>(powerUpEffects.transform()));
    GameObject& hudRoot = UiFactory::MakeObject(canvas, "Hud");
    UiFactory::Stretch(static_cast<RectTransform&>(hudRoot.transform()));

    GameObject& tutorialGroup = UiFactory::MakeSortingCanvas(canvas, "Tutorial", "Tutorial", 0);
    UiFactory::Stretch(static_cast<RectTransform&>(tutorialGroup.transform()));
    GameObject& popupCanvas = UiFactory::MakeCanvas(world, "PopupCanvas", "Popup", 0);

    TutorialManager& tutorial = world.CreateObject("TutorialManager").AddComponent<TutorialManager>();
    tutorial.tutorialGroup = tutorialGroup;
    BaseScene& scene = world.CreateObject("Scene").AddComponent<BaseScene>();
    scene.canvas = popupCanvas;
    PlugPowerUpRegistry();
    Bootstrap& bootstrap = world.CreateObject("Bootstrap").AddComponent<Bootstrap>();
    bootstrap.uiLoadingSaveData = BuildSavingOverlay(popupCanvas);
    CheckQuitGame& quit = world.CreateObject("CheckQuitGame").AddComponent<CheckQuitGame>();
    quit.baseScene = scene;
    BuildSettings(world, scene);

    NotificationCenter& badges = world.CreateObject("NotificationCenter").AddComponent<NotificationCenter>();
    Menu& menu = hudRoot.AddComponent<Menu>();
    menu.baseScene = scene;
    Tab& tab = hud::BuildTabBar(hudRoot, badges);
    world.CreateObject("PlantManager").AddComponent<PlantManager>();
    if (GameObject* treeBody = tab.treeTabObj->Find("Frame/Content")) {
        tabs::BuildTreeTab(*treeBody);
    } else {
        engine::Log::Error("GameScene: the tree panel has no content area; the tree list is not built");
    }
    hud::BuildTopBanner(hudRoot, menu);
    hud::BuildMoveTreesControls(hudRoot, menu);
    board::BuildTreeMover(canvas, hudRoot, board, menu);
    menu.tabBar = tab;
    if (GameObject* boosts = PanelContent(tab.powerUpTabObj.Get())) {
        looks::BuildPowerUpParticles(powerUpEffects, features::BuildPowerUpPanel(hudRoot, *boosts));
    }
    PowerUpActivatorManager& indicators = features::BuildEffectIndicators(hudRoot);
    world.CreateObject("PowerUpSceneLinks").AddComponent<PowerUpSceneLinks>();
    // Power-up rewards fly their icon to the effect indicator.
    world.CreateObject("FlyAnimManager").AddComponent<FlyAnimManager>().timeToFly = kRewardIconFlySeconds;
    if (GameObject* spin = PanelContent(tab.spinTabObj.Get())) features::BuildSpinPanel(hudRoot, *spin, scene);
    if (GameObject* special = PanelContent(tab.specialTreeTabObj.Get())) tabs::BuildSpecialTreeTab(*special);
    LinkSpinWheel();
    X2BoosterManager& offer = features::BuildX2Offer(hudRoot, scene);
    // The offer's badge slides in where an open tab panel has its close button (higher still with a
    // banner ad up): it goes behind the tab bar, so an open panel covers it and stays usable.
    if (engine::Transform* badge = offer.imageRect.Get()) badge->SetSiblingIndex(tab.transform().GetSiblingIndex());
    features::BuildBirdFly(world, scene);
    menu.scrollRect = board.mScrollRect;
    popups::InstallBonusRewards(world, popupCanvas, scene, menu);
    BuildDailyAndAway(world, popupCanvas);
    tutorial::BuildTutorialSteps(tutorialGroup, tutorial, &indicators);

    dev::BuildGameDevTools(world, board.gameObject(), *board.mScrollRect);
    world.CreateObject("LoadingEvent").AddComponent<LoadingEvent>();
}

void RegisterScenes(engine::World& world) {
    world.scenes().Register(kHomeSceneName, BuildHomeScene);
    world.scenes().Register(kGameSceneName, BuildGameScene);
    world.templates().Register(kExitPopupPath, engine::Prefab{"ExitPopup", BuildExitPopup});
    popups::RegisterSpinRewardPopupTemplate(world.templates());
    features::RegisterX2BoosterPopupTemplate(world.templates());
    popups::RegisterSettingPopupTemplates(world.templates());
    popups::RegisterSpecialInformationPopupTemplate(world.templates());
    popups::RegisterDailyRewardPopupTemplate(world.templates());
    popups::RegisterOfflineGoldPopupTemplate(world.templates());
}

}  // namespace content
