#pragma once
// PowerUpStorage: the record store of the power-ups, under "KEY_PowerUpData". One entry per power-up:
// key = its id, value = its AbstractPowerup+PersistentData with the nested Upgrader+PersistentData
// (the level). Creating it reads the key at once; a missing or unreadable text gives an empty store
// (every power-up stays at level 1). Entries whose id no power-up has any more stay and are written
// back unchanged.

#include "framework/PersistentDataStorage.h"

class PowerUpStorage : public PersistentDataStorage {
public:
    PowerUpStorage();

protected:
    void SetPath() override;
};
