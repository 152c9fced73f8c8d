#pragma once
// FirebaseEventName: the analytics event names and name patterns the game hands to
// MyFirebase::SendLogEvent. "{0}" and "{1}" are slots the caller fills by plain text replacement
// (Fill); numbers go in as decimal digits without grouping.
//
// How the callers fill the slots:
//   UNLOCK_LEVEL_KEY, OPEN_BOARD_KEY   the level index, the row index + 1: at least 4 digits (Padded4)
//   PLANT_KEY                          the tree's generation, then its name (NamePart)
//   SPECIAL_PLANT_KEY                  the tree's name (NamePart)
//   UPDATE_BOOSTER_KEY, ..._BOOSTERS_  the power-up's name ("BOOSTER_RAIN", "BOOSTER_BE_LIKE_BEE",
//                                      "BOOSTER_ANTI" or "BOOSTER_SCARECROW"), then its new level
//   SPIN_ITEM_NAME_KEY                 the segment's name ("Gold", "SpinAgain", ...)
//   DAILY_REWARD_DAY_INDEX             the claimed day counting from 1
//   BIRD_WATCH_VIDEO_Xn                the bird multiplier

#include <string>
#include <string_view>

class FirebaseEventName {
public:
    static constexpr std::string_view UNLOCK_LEVEL_KEY = "UNLOCK_LEVEL_{0}";
    static constexpr std::string_view PLANT_KEY = "NORMAL_PLANT_S{0}_{1}";
    static constexpr std::string_view SPECIAL_PLANT_KEY = "SPECIAL_PLANT_{0}";
    static constexpr std::string_view BOOSTER_RAIN_KEY = "BOOSTER_RAIN";
    static constexpr std::string_view BOOSTER_ANTI_KEY = "BOOSTER_ANTI";
    static constexpr std::string_view BOOSTER_BE_LIKE_BEE_KEY = "BOOSTER_BE_LIKE_BEE";
    static constexpr std::string_view WATCH_VIDEO_RELOAD_BOOSTER_KEY = "WATCH_VIDEO_RELOAD_BOOSTER";
    static constexpr std::string_view WATCH_VIDEO_FOR_SPIN_KEY = "WATCH_VIDEO_FOR_SPIN";
    static constexpr std::string_view WATCH_VIDEO_FOR_X3_AWAY_KEY = "WATCH_VIDEO_FOR_X3_AWAY";
    static constexpr std::string_view WATCH_VIDEO_FOR_X3_LEVEL_UP_KEY = "WATCH_VIDEO_FOR_X3_LEVEL_UP";
    static constexpr std::string_view OPEN_BOARD_KEY = "OPEN_BOARD_{0}";
    static constexpr std::string_view SPIN_ITEM_NAME_KEY = "SPIN_ITEM_NAME_{0}";
    static constexpr std::string_view DAILY_REWARD_DAY_INDEX = "DAILY_REWARD_DAY_{0}";
    static constexpr std::string_view DAILY_REWARD_WATCH_X2 = "DAILY_REWARD_WATCH_X2";
    static constexpr std::string_view WATCH_VIDEO_REWARD_TREE_SPECIAL_LEVEL_UP = "WATCH_VIDEO_REWARD_TREE_SPECIAL_LEVEL_UP";
    static constexpr std::string_view UPDATE_BOOSTER_KEY = "UPDATE_BOOSTER_{0}";
    static constexpr std::string_view UPDATE_BOOSTERS_KEY = "UPDATE_BOOSTER_{0}_{1}";
    static constexpr std::string_view WATCH_VIDEO_ACCELERATE = "WATCH_VIDEO_ACCELERATE";
    static constexpr std::string_view TAP_BUG = "TAP_BUG";
    static constexpr std::string_view TAP_BIRD = "TAP_BIRD";
    static constexpr std::string_view BIRD_WATCH_VIDEO_Xn = "BIRD_WATCH_VIDEO_X{0}";
    static constexpr std::string_view BIRD_IS_SHOW = "BIRD_IS_SHOW";
    static constexpr std::string_view WATCH_VIDEO_GROWN = "WATCH_VIDEO_GROWN";
    static constexpr std::string_view WATCH_VIDEO_OPEN_BOARD = "WATCH_VIDEO_OPEN_BOARD";
    static constexpr std::string_view WATCH_VIDEO_OPEN_TREE = "WATCH_VIDEO_OPEN_TREE";
    static constexpr std::string_view WATCH_VIDEO_X2_BOOSTER = "WATCH_VIDEO_X2_BOOSTER";

    // The pattern with every "{0}" replaced by first and every "{1}" by second.
    static std::string Fill(std::string_view pattern, std::string_view first, std::string_view second = {});
    // A number with at least four digits, zero-padded: 7 gives "0007", 12345 gives "12345".
    static std::string Padded4(int value);
    // A tree's name as it goes into an event name: every '-', '.' and ' ' becomes '_'.
    static std::string NamePart(std::string_view name);
};
