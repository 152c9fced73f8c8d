/*
 * Hands the base store the three record types a tree entry can nest, plus the tree save path.
 */
#include "board/TreeStorage.h"

#include "board/Tree.h"
#include "board/TreeUpgrader.h"
#include "board/Upgrader.h"
#include "framework/GameSetting.h"

TreeStorage::TreeStorage() {
    Initialize(RecordTypes::Of<Tree::PersistentData, Upgrader::PersistentData, TreeUpgrader::TreePersistentData>());
}

void TreeStorage::SetPath() { path = GameSetting::Tree_Save_Path; }
