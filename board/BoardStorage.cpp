/*
 * Sets up the board rows' record store: which record types it handles and where its data is saved.
 */
#include "board/BoardStorage.h"

#include "board/BoardItem.h"
#include "board/BoardItemSlot.h"
#include "board/PlantTree.h"
#include "framework/GameSetting.h"

BoardStorage::BoardStorage() {
    Initialize(RecordTypes::Of<BoardItem::PersistentData, BoardItemSlot::PersistentData, PlantTree::PersistentData>());
}

void BoardStorage::SetPath() { path = GameSetting::Board_Save_Path; }
