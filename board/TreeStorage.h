#pragma once
// TreeStorage: the record store of the tree species, under "KEY_TreeData". One entry per species: key
// = the species key (a GUID text), value = its Tree+PersistentData with the nested
// TreeUpgrader+TreePersistentData. Creating it reads the key at once; a missing or unreadable text
// gives an empty store (every species starts locked). Entries whose key no species has any more stay
// and are written back unchanged.

#include "framework/PersistentDataStorage.h"

class TreeStorage : public PersistentDataStorage {
public:
    TreeStorage();

protected:
    void SetPath() override;
};
