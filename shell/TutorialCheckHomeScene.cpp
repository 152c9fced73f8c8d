/*
 * Wipes the preferences when the home scene starts with the tutorial unfinished, then lets the
 * sound player catch up.
 */
#include "shell/TutorialCheckHomeScene.h"

#include "engine/core/World.h"
#include "framework/GameSetting.h"
#include "framework/SoundManager.h"

void TutorialCheckHomeScene::Start() { ResetUnfinishedGame(world().preferences()); }

void TutorialCheckHomeScene::ResetUnfinishedGame(engine::Preferences& preferences) {
    if (GameSetting::ReadBool(preferences, GameSetting::Tutorial_Done_Key, false)) return;
    // Read before DeleteAll, which drops this key too. A missing answer reads as true, so just a
    // false needs writing back.
    const bool termOfServiceShow = GameSetting::ReadBool(preferences, GameSetting::TermOfServiceShowKey, true);
    preferences.DeleteAll();
    if (!termOfServiceShow) GameSetting::WriteBool(preferences, GameSetting::TermOfServiceShowKey, false);
    preferences.Save();
    if (SoundManager* sound = SoundManager::instance.Get()) sound->ReadSettings();
}
