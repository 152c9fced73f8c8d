/*
 * Reads both multipliers from the tuning at the moment of the click, so the line shows their
 * current values; with no tuning loaded it logs an error instead.
 */
#include "shell/dev/ShowData.h"

#include "engine/log/Log.h"
#include "engine/text/NumberText.h"
#include "framework/GameConfigManager.h"

void ShowData::OnClick() {
    const GameConfigManager* tuning = GameConfigManager::Instance();
    if (tuning == nullptr) return engine::Log::Error("ShowData: no tuning loaded");
    engine::Log::Info(engine::NumberText::FormatGeneral15(tuning->GameBalancingUpgradesPricesMultiplayer()) + " " +
                      engine::NumberText::FormatGeneral15(tuning->GameBalancingUpgradesTimeMultiplayer()));
}
