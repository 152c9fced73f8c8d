#include "shell/TutorialCheckHomeScene.h"

#include "engine/core/World.h"
#include "framework/GameSetting.h"

void TutorialCheckHomeScene::Start() { ResetUnfinishedGame(world().preferences()); }

void TutorialCheckHomeScene::ResetUnfinishedGame(engine::Preferences& preferences) {
    if (preferences.GetInt(GameSetting::Tutorial_Done_Key, 0) == 1) return;
    const bool termOfServiceShow = preferences.GetInt(GameSetting::TermOfServiceShowKey, 1) == 1;
    preferences.DeleteAll();
    if (!termOfServiceShow) preferences.SetInt(GameSetting::TermOfServiceShowKey, 0);
    preferences.Save();
}
