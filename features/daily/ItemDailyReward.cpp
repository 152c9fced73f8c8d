/*
 * Builds the log text of a gift, with the kind written as its enumerator's name.
 */
#include "features/daily/ItemDailyReward.h"

#include "engine/text/Culture.h"
#include "engine/text/NumberText.h"

namespace {

const char* TypeName(TypeRewardDaily type) {
    switch (type) {
        case TypeRewardDaily::COIN: return "COIN";
        case TypeRewardDaily::BOOSTER_BE_LIKE_BEE: return "BOOSTER_BE_LIKE_BEE";
        case TypeRewardDaily::BOOSTER_RAIN: return "BOOSTER_RAIN";
        case TypeRewardDaily::BOOSTER_ANTI: return "BOOSTER_ANTI";
        case TypeRewardDaily::TREE: return "TREE";
    }
    // Reached when the value matches no enumerator, for example after a cast from an integer; the
    // result is therefore never null when ToString appends it.
    return "?";
}

}  // namespace

std::string ItemDailyReward::ToString() const {
    // The invariant culture keeps the number's form independent of the player's locale.
    return "\nname : " + name + "\n isClaim : " + (isClaim ? "True" : "False") + "\n value : " +
           engine::NumberText::FormatGeneral15(value, engine::Culture::Invariant()) + "\n valueView : " + valueView +
           "\n typeRewardDaily : " + TypeName(typeRewardDaily) + "\n";
}
