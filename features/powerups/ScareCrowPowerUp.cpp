/*
 * Turns the board's income and the upgrade level into an away-earnings rate, and formats that rate
 * for the panel.
 */
#include "features/powerups/ScareCrowPowerUp.h"

#include <cmath>

#include "board/BoardManager.h"
#include "board/TreeManager.h"
#include "features/powerups/ScareCrowUpgrader.h"
#include "framework/StringExtension.h"

std::string ScareCrowPowerUp::Description() const {
    return "<color=#FDFFD7>" + StringExtension::ToCurrency(GetCurrentValue()) +
           "</color><color=#FFCA7E> nutries/s while are away</color>";
}

void ScareCrowPowerUp::WakeUp() { WakeUpgraderAndRecharge(std::make_unique<ScareCrowUpgrader>()); }

double ScareCrowPowerUp::GetValue(int level) const {
    // Before the tree catalogue there is no board to earn anything.
    const BoardManager* board = TreeManager::Instance() != nullptr ? BoardManager::Instance() : nullptr;
    // With no board the income counts as 0, which makes the value 0 at any level.
    return ValueFor(board != nullptr ? board->TotalPlantTreeDps() : 0.0, level);
}

double ScareCrowPowerUp::ValueFor(double boardIncome, int level) {
    // Income 10 at level 1: 10 * 8 = 80, times 0.01 = 0.8, rounded up to 1. Each level adds 3
    // percentage points.
    return std::ceil(boardIncome * (3.0 * level + 5.0) * 0.01);
}
