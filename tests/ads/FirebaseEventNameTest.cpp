// The analytics names: the table's texts and the names the callers compose from the patterns.

#include "ads/FirebaseEventName.h"

#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace {

using N = FirebaseEventName;

// Compares the analytics names with literal texts. The first test checks the constants,
// placeholders included; the second sends several of those patterns through Fill, with Padded4 and
// NamePart preparing some of the arguments. No World is built, since the constants and helpers are
// reached through the class alone.
TEST(FirebaseEventName, TheTableHoldsEveryNameAsTheGameSendsIt) {
    // Both sides are views, so a row compares characters and not addresses.
    const std::pair<std::string_view, std::string_view> table[] = {
        {N::UNLOCK_LEVEL_KEY, "UNLOCK_LEVEL_{0}"},
        {N::PLANT_KEY, "NORMAL_PLANT_S{0}_{1}"},
        {N::SPECIAL_PLANT_KEY, "SPECIAL_PLANT_{0}"},
        {N::BOOSTER_RAIN_KEY, "BOOSTER_RAIN"},
        {N::BOOSTER_ANTI_KEY, "BOOSTER_ANTI"},
        {N::BOOSTER_BE_LIKE_BEE_KEY, "BOOSTER_BE_LIKE_BEE"},
        {N::WATCH_VIDEO_RELOAD_BOOSTER_KEY, "WATCH_VIDEO_RELOAD_BOOSTER"},
        {N::WATCH_VIDEO_FOR_SPIN_KEY, "WATCH_VIDEO_FOR_SPIN"},
        {N::WATCH_VIDEO_FOR_X3_AWAY_KEY, "WATCH_VIDEO_FOR_X3_AWAY"},
        {N::WATCH_VIDEO_FOR_X3_LEVEL_UP_KEY, "WATCH_VIDEO_FOR_X3_LEVEL_UP"},
        {N::OPEN_BOARD_KEY, "OPEN_BOARD_{0}"},
        {N::SPIN_ITEM_NAME_KEY, "SPIN_ITEM_NAME_{0}"},
        {N::DAILY_REWARD_DAY_INDEX, "DAILY_REWARD_DAY_{0}"},
        {N::DAILY_REWARD_WATCH_X2, "DAILY_REWARD_WATCH_X2"},
        {N::WATCH_VIDEO_REWARD_TREE_SPECIAL_LEVEL_UP, "WATCH_VIDEO_REWARD_TREE_SPECIAL_LEVEL_UP"},
        {N::UPDATE_BOOSTER_KEY, "UPDATE_BOOSTER_{0}"},
        {N::UPDATE_BOOSTERS_KEY, "UPDATE_BOOSTER_{0}_{1}"},
        {N::WATCH_VIDEO_ACCELERATE, "WATCH_VIDEO_ACCELERATE"},
        {N::TAP_BUG, "TAP_BUG"},
        {N::TAP_BIRD, "TAP_BIRD"},
        {N::BIRD_WATCH_VIDEO_Xn, "BIRD_WATCH_VIDEO_X{0}"},
        {N::BIRD_IS_SHOW, "BIRD_IS_SHOW"},
        {N::WATCH_VIDEO_GROWN, "WATCH_VIDEO_GROWN"},
        {N::WATCH_VIDEO_OPEN_BOARD, "WATCH_VIDEO_OPEN_BOARD"},
        {N::WATCH_VIDEO_OPEN_TREE, "WATCH_VIDEO_OPEN_TREE"},
        {N::WATCH_VIDEO_X2_BOOSTER, "WATCH_VIDEO_X2_BOOSTER"},
    };
    // EXPECT lets the loop go on after a mismatch, so one run lists every row that differs.
    for (const auto& [constant, text] : table) EXPECT_EQ(constant, text);
}

TEST(FirebaseEventName, ComposedNames) {
    // Padded4 fills with zeros up to four digits and cuts nothing: 12 gives 0012, 12345 stays
    // whole. The 9 + 1 row mirrors the board, whose row index 9 is named 10. NamePart turns '-',
    // '.' and the space into '_'. In the "{1}" row the inserted text must not be scanned again, or
    // the 5 would appear twice.
    const std::pair<std::string, std::string_view> cases[] = {
        {N::Fill(N::UNLOCK_LEVEL_KEY, N::Padded4(12)), "UNLOCK_LEVEL_0012"},
        {N::Fill(N::UNLOCK_LEVEL_KEY, N::Padded4(12345)), "UNLOCK_LEVEL_12345"},
        {N::Fill(N::OPEN_BOARD_KEY, N::Padded4(9 + 1)), "OPEN_BOARD_0010"},
        {N::Fill(N::PLANT_KEY, "3", N::NamePart("A-B.C D")), "NORMAL_PLANT_S3_A_B_C_D"},
        {N::Fill(N::SPECIAL_PLANT_KEY, N::NamePart("C-PAIN")), "SPECIAL_PLANT_C_PAIN"},
        {N::Fill(N::UPDATE_BOOSTER_KEY, "BOOSTER_SCARECROW"), "UPDATE_BOOSTER_BOOSTER_SCARECROW"},
        {N::Fill(N::UPDATE_BOOSTERS_KEY, "BOOSTER_SCARECROW", "5"), "UPDATE_BOOSTER_BOOSTER_SCARECROW_5"},
        {N::Fill(N::UPDATE_BOOSTERS_KEY, "{1}", "5"), "UPDATE_BOOSTER_{1}_5"},
        {N::Fill(N::DAILY_REWARD_DAY_INDEX, "14"), "DAILY_REWARD_DAY_14"},
    };
    for (const auto& [composed, expected] : cases) EXPECT_EQ(composed, expected);
}

}  // namespace
