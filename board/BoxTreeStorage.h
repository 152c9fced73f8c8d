#pragma once
// BoxTreeStorage: the record store of the tree box, under "KEY_BoxTreeData". One entry per boxed tree:
// key = species key + "{0000}" + the tree's position in the box (decimal, from 0, newest first),
// value = its PlantTree+PersistentData {seed, bug}. Creating it reads the key at once.

#include "framework/PersistentDataStorage.h"

class BoxTreeStorage : public PersistentDataStorage {
public:
    BoxTreeStorage();

protected:
    void SetPath() override;
};
