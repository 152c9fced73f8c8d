#pragma once
// TutorialType: the kinds of tutorial step. The numbers are what "Current_Tutorial_Key" stores;
// the order of the chain is the steps' own business, not these numbers'.

#include <string_view>

enum class TutorialType : int {
    TapToContinue = 0,
    TapToOpenPlantMenu = 1,
    TapHereToPlant = 2,
    TapToSelectSlotToPlant = 3,
    TapToGetMoreTokens = 4,
    TapToContinueAfterGetMoreTokens = 5,
    TapToOpenSpinMenu = 6,
    TapHereToSpin = 7,
    TapToOpenSpecialPlantMenu = 8,
    SpecialPlantDescription = 9,
    TapToActiveBooster = 10,
    LookYourBoosterIsActive = 11,
    UpgradeBooster = 12,
    TapToOpenBoosterMenu = 13,
    TapToUpgradeTree = 14,
    TapToUpgradeX10Tree = 15,
    TapToOpenPlantMenuAfterGetMoreTokens = 16,
    BugTutorial = 17,
    None = 18,
};

// The member's name, for log lines ("None" for a value outside the enumeration).
std::string_view TutorialTypeName(TutorialType type);
// The kind a stored number stands for; a number outside 0..18 (a damaged store) is None.
TutorialType TutorialTypeFromStored(int stored);
