/*
 * Turns a tap into a scene load and Escape into the exit dialog, with the overlay's isClick flag
 * as a one-time permit.
 */
#include "shell/HomeSceneMenu.h"

#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "shell/AdRoutes.h"
#include "shell/LoadingScene.h"

void HomeSceneMenu::TapToPlay() {
    LoadingScene* loader = LoadingScene::instance.Get();
    if (loader == nullptr || !loader->isClick) return;
    // Cleared before the load is requested, so a second tap stops at the check above until
    // OnSceneStart's tween sets it again.
    loader->isClick = false;
    loader->LoadScene(GameScene);
}

void HomeSceneMenu::Update() {
    if (!engine::Input::Current().GetKeyDown(engine::Key::Escape)) return;
    AdRoutes::OpenExitDialog([] { engine::Application::Quit(); });
}
