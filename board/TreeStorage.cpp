#include "board/TreeStorage.h"

#include "board/Tree.h"
#include "board/TreeUpgrader.h"
#include "board/Upgrader.h"
#include "framework/GameSetting.h"

TreeStorage::TreeStorage() {
    RegisterRecordTypes();
    Initialize();
}

void TreeStorage::RegisterRecordTypes() {
    AbstractPersistentData::RegisterType<Tree::PersistentData>();
    AbstractPersistentData::RegisterType<Upgrader::PersistentData>();
    AbstractPersistentData::RegisterType<TreeUpgrader::TreePersistentData>();
}

void TreeStorage::SetPath() { path = GameSetting::Tree_Save_Path; }
