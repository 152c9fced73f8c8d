#pragma once
// BoardStorage: the record store of the board rows, under "KEY_BoardData". One entry per row: key =
// the row index text ("0", "1", ...), value = its BoardItem+PersistentData with the slots and their
// planted copies nested inside. A missing or unreadable text leaves every row as constructed.

#include "framework/PersistentDataStorage.h"

class BoardStorage : public PersistentDataStorage {
public:
    BoardStorage();

protected:
    void SetPath() override;
};
