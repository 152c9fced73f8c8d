/*
 * Logs the earning when the grown-tree popup opens and clears the pending mark, both then and when
 * the reward is taken.
 */
#include "board/TreeGrownPopup.h"

#include "ads/FirebaseEventName.h"
#include "engine/log/Log.h"
#include "framework/GameSetting.h"
#include <cstdio>

void TreeGrownPopup::OnOpened() {
    // Fifteen significant digits with sign and exponent fit in 32 characters.
    char amount[32];
    std::snprintf(amount, sizeof amount, "%.15g", _earning);
    engine::Log::Info(std::string("Grown Tree Earning = ") + amount);
    GameSetting::WaittingToShowGrowPopup = false;
}

void TreeGrownPopup::OnRewardTaken() { GameSetting::WaittingToShowGrowPopup = false; }

std::string TreeGrownPopup::VideoEventName() const { return std::string(FirebaseEventName::WATCH_VIDEO_GROWN); }
