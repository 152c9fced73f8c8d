#pragma once
// TutorialCheckHomeScene: sits in the home scene and restarts an unfinished first game from
// scratch. When it starts and "Tutorial_Done_Key" is not set, the whole preferences store is
// erased (coins, board, trees, settings, tutorial state) except a declined terms-of-service answer,
// which is written back as false, and the store is flushed; the sound player then re-reads its
// switches, which the erase has put back to on. A finished tutorial leaves everything.

#include "engine/core/Component.h"
#include "engine/prefs/Preferences.h"

class TutorialCheckHomeScene : public engine::Component {
public:
    void Start() override;

    // The check itself, on the given store.
    static void ResetUnfinishedGame(engine::Preferences& preferences);
};
