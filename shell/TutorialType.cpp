/*
 * Turns step types into names for the log and stored numbers into step types, with None as the
 * fallback both ways.
 */
#include "shell/TutorialType.h"

#include <array>

namespace {

// Indexed by the enumeration's number, so the order must match it and "None" must stay last, where
// back() finds it.
constexpr std::array<std::string_view, 19> kNames = {
    "TapToContinue",
    "TapToOpenPlantMenu",
    "TapHereToPlant",
    "TapToSelectSlotToPlant",
    "TapToGetMoreTokens",
    "TapToContinueAfterGetMoreTokens",
    "TapToOpenSpinMenu",
    "TapHereToSpin",
    "TapToOpenSpecialPlantMenu",
    "SpecialPlantDescription",
    "TapToActiveBooster",
    "LookYourBoosterIsActive",
    "UpgradeBooster",
    "TapToOpenBoosterMenu",
    "TapToUpgradeTree",
    "TapToUpgradeX10Tree",
    "TapToOpenPlantMenuAfterGetMoreTokens",
    "BugTutorial",
    "None",
};

}  // namespace

std::string_view TutorialTypeName(TutorialType type) {
    const int index = static_cast<int>(type);
    return index >= 0 && index < static_cast<int>(kNames.size()) ? kNames[static_cast<size_t>(index)] : kNames.back();
}

TutorialType TutorialTypeFromStored(int stored) {
    // None doubles as the upper bound: 17 gives BugTutorial, 19 and -1 give None. A new type needs
    // a number below it.
    if (stored < 0 || stored > static_cast<int>(TutorialType::None)) return TutorialType::None;
    return static_cast<TutorialType>(stored);
}
