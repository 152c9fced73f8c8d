/*
 * Passes its values straight to the wallet, the level manager and the catalogue, without the text
 * parsing and balance check that TestMenu does first. The results of the calls are not looked at.
 */
#include "shell/dev/TestMirror.h"

#include "board/LevelManager.h"
#include "board/TreeManager.h"
#include "framework/GameController.h"

void TestMirror::AddCoin() {
    if (GameController* wallet = GameController::instance.Get()) wallet->AddCoin(coin);
}

void TestMirror::SpendCoin() {
    if (GameController* wallet = GameController::instance.Get()) wallet->SpendCoin(coin);
}

void TestMirror::NextLevel() { LevelManager::Instance().NextLevel(); }

void TestMirror::UpgradeToLevel(int level) { LevelManager::Instance().UpgradeToLevel(level); }

void TestMirror::PushCollectedTreeCard() {
    if (TreeManager* catalogue = TreeManager::Instance()) catalogue->CollectedCard(treeKeyCollected);
}
