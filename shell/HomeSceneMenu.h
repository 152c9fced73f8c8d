#pragma once
// HomeSceneMenu: the title screen's play button and back key.
//
// - TapToPlay (the play button): only once the loading overlay has finished its last load
//   (LoadingScene::instance's isClick): isClick is cleared and "GameScene" loads. Taps before that
//   load has finished do nothing, so one tap starts exactly one load.
// - Every frame in which the back key goes down, the publisher's exit dialog opens with a confirm
//   action that quits the game and no cancel action.

#include "engine/core/Component.h"

class HomeSceneMenu : public engine::Component {
public:
    static constexpr const char* GameScene = "GameScene";

    void TapToPlay();
    void Update() override;
};
