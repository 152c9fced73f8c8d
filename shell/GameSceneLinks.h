#pragma once
// GameSceneLinks: what the shell's game-scene components (Bootstrap, CheckQuitGame, ExitPopup, Menu,
// Tab) ask of parts of the game that live elsewhere: the board view, the planting highlights, the
// tree mover, the spin wheel, the two tree lists, the daily reward, the reminders and the settings
// popup. Each of those parts fills its entries when it is created and empties them when it goes.
//
// Rules:
// - An empty entry means that part is not in the scene: a question answers false ("not blocking",
//   "not moving", "not spinning"), an action does nothing and logs one line saying what was skipped.
// - Every entry is emptied with every new World.
// - Ask and Run are the only way the shell reads them, so none of its callers tests for emptiness.

#include <functional>

struct GameSceneLinks {
    // Board view (BoardView).
    std::function<void()> DisableScrollRect;
    std::function<void()> EnableScrollRect;
    std::function<void()> ResetDataWhenMove;
    std::function<void()> ResizeToOrigin;
    std::function<void()> ResetWhenEndMoveTree;
    std::function<void()> ApplyDataWhenPause;
    // Planting and placing highlights (PlantManager::Normal, PlantManager::NormalPlace).
    std::function<void()> PlantNormal;
    std::function<void()> PlantNormalPlace;
    // Tree mover (PlantTreeMover).
    std::function<void()> MoverActivate;
    std::function<void()> MoverDeactivate;
    std::function<bool()> IsMover;
    // Spin wheel (SpinManager).
    std::function<bool()> Spinning;
    std::function<bool()> WaitingToShowRewardPopup;
    std::function<void()> SpinRandomTittleAnim;
    std::function<void()> SpinResetWheel;
    // Tree lists (TreeViewManager, SpecialTreeViewManager): refresh rows with the balance; tree list
    // scrolling on or off.
    std::function<void()> TreeListRefresh;
    std::function<void()> SpecialTreeListRefresh;
    std::function<void(bool)> TreeListScrollEnabled;
    // Daily reward (DailyRewardController::isShowDaily).
    std::function<bool()> IsShowDaily;
    // Reminders (LocalNotificationController).
    std::function<void()> InvokeBugNotify;
    std::function<void(bool)> BoosterAndEarningOfflineNotification;
    // The settings popup (Popups/SettingPopup) has opened: its owner runs SettingPopup::OnOpen.
    std::function<void(class Popup&)> SettingPopupOpened;

    static GameSceneLinks& Get();

    static bool Ask(const std::function<bool()>& question) { return question ? question() : false; }
    static void Run(const std::function<void()>& action, const char* what);
};
