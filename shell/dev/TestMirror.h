#pragma once
// TestMirror: one-button developer cheats with values set on the scene object: add or spend `coin`
// (when the wallet exists), the next level or a jump of `levelToUpgrade` levels, and one card of the
// special species `treeKeyCollected`.

#include <string>

#include "engine/core/Component.h"

class TestMirror : public engine::Component {
public:
    double coin = 1e11;
    int levelToUpgrade = 1;
    std::string treeKeyCollected;

    void AddCoin();
    void SpendCoin();
    void NextLevel();
    void UpgradeToLevel(int level);
    void PushCollectedTreeCard();
};
