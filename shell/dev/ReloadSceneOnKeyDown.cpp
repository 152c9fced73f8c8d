/*
 * Polls the key every frame and asks the scene manager to load whichever scene is active at the
 * moment of the press.
 */
#include "shell/dev/ReloadSceneOnKeyDown.h"

#include <string>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"

void ReloadSceneOnKeyDown::Update() {
    if (!engine::Input::Current().GetKeyDown(reloadKey)) return;
    // The name is held as a local copy, so the load request does not depend on the manager's own
    // string.
    const std::string scene = world().scenes().activeSceneName();
    world().scenes().LoadScene(scene);
}
