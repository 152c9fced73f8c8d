#include "features/powerups/ScareCrowPowerUp.h"

#include <cmath>

#include "board/BoardManager.h"
#include "features/powerups/ScareCrowUpgrader.h"
#include "framework/StringExtension.h"

std::string ScareCrowPowerUp::Description() const {
    return "<color=#FDFFD7>" + StringExtension::ToCurrency(GetCurrentValue()) +
           "</color><color=#FFCA7E> nutries/s while are away</color>";
}

void ScareCrowPowerUp::WakeUp() { WakeUpgraderAndRecharge(std::make_unique<ScareCrowUpgrader>()); }

double ScareCrowPowerUp::GetValue(int level) const { return ValueFor(BoardManager::Instance().TotalPlantTreeDps(), level); }

double ScareCrowPowerUp::ValueFor(double boardIncome, int level) {
    return std::ceil(boardIncome * (3.0 * level + 5.0) * 0.01);
}
