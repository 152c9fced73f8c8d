#include "board/BoardStorage.h"

#include "board/BoardItem.h"
#include "board/BoardItemSlot.h"
#include "board/PlantTree.h"
#include "framework/GameSetting.h"

BoardStorage::BoardStorage() {
    RegisterRecordTypes();
    Initialize();
}

void BoardStorage::RegisterRecordTypes() {
    AbstractPersistentData::RegisterType<BoardItem::PersistentData>();
    AbstractPersistentData::RegisterType<BoardItemSlot::PersistentData>();
    AbstractPersistentData::RegisterType<PlantTree::PersistentData>();
}

void BoardStorage::SetPath() { path = GameSetting::Board_Save_Path; }
