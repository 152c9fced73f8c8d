#pragma once
// Brings a test world from the first scene through the title into the game scene, as a player's tap
// on Play does: the scenario tests that start in the game proper share it.

#include <gtest/gtest.h>

#include <string>

#include "content/Content.h"
#include "content/scenes/Scenes.h"
#include "engine/scene/SceneManager.h"
#include "shell/LoadingScene.h"
#include "tests/support/TestWorld.h"
#include "tests/support/UiDriver.h"

namespace testing_support {

// Steps until `scene` is active and the loading overlay is gone; fails the test after `seconds`.
inline void PlayUntilLoaded(TestWorld& test, const std::string& scene, double seconds = 10.0) {
    for (double t = 0; t < seconds; t += 0.1) {
        test.StepSeconds(0.1);
        LoadingScene* loader = LoadingScene::instance.Get();
        const bool overlay = loader != nullptr && loader->loadingGroup.Get()->activeSelf();
        if (test.world().scenes().activeSceneName() == scene && !overlay) return;
    }
    FAIL() << "still loading " << scene << " after " << seconds << " s";
}

// Registers the game's content, starts it from the first scene and taps Play on the title.
inline void LaunchIntoGameScene(TestWorld& test, double secondsPerScene = 10.0) {
    content::RegisterContent(test.world());
    test.world().scenes().LoadSceneNow(content::kFirstScene);
    PlayUntilLoaded(test, content::kHomeSceneName, secondsPerScene);
    ASSERT_TRUE(Tap(test, "Canvas/PlayButton"));
    test.StepSeconds(0.5);
    PlayUntilLoaded(test, content::kGameSceneName, secondsPerScene);
}

}  // namespace testing_support
