/*
 * Sets up the store by handing the base class two record types and a save path.
 */
#include "features/powerups/PowerUpStorage.h"

#include "board/Upgrader.h"
#include "features/powerups/AbstractPowerup.h"
#include "framework/GameSetting.h"

// This runs in the class's own constructor body, where virtual calls already reach this SetPath;
// from the base constructor they would not.
PowerUpStorage::PowerUpStorage() { Initialize(RecordTypes::Of<AbstractPowerup::PersistentData, Upgrader::PersistentData>()); }

void PowerUpStorage::SetPath() { path = GameSetting::PowerUp_Save_Path; }
