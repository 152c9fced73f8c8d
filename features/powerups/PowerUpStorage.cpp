#include "features/powerups/PowerUpStorage.h"

#include "board/Upgrader.h"
#include "features/powerups/AbstractPowerup.h"
#include "framework/GameSetting.h"

PowerUpStorage::PowerUpStorage() {
    RegisterRecordTypes();
    Initialize();
}

void PowerUpStorage::RegisterRecordTypes() {
    AbstractPersistentData::RegisterType<AbstractPowerup::PersistentData>();
    AbstractPersistentData::RegisterType<Upgrader::PersistentData>();
}

void PowerUpStorage::SetPath() { path = GameSetting::PowerUp_Save_Path; }
