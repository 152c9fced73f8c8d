/*
 * Gives the tree box's record store its save path and record type.
 */
#include "board/BoxTreeStorage.h"

#include "board/PlantTree.h"
#include "framework/GameSetting.h"

BoxTreeStorage::BoxTreeStorage() { Initialize(RecordTypes::Of<PlantTree::PersistentData>()); }

void BoxTreeStorage::SetPath() { path = GameSetting::BoxTree_Save_Path; }
