#pragma once
// The names of the events raised on the bus; each constant's text is its own name.
//
//   event                                      argument
//   On_Coin_Changed                            double: the new coin balance
//   On_Level_Changed                           int: the new level index
//   On_Start_Plant_Waitting                    string: the tree species' key
//   On_Stop_Plant_Waitting                     string: the tree species' key
//   On_Upgrade_Tree                            the tree's plant data
//   On_Invoke_Bug                              the tree's bug
//   On_Watch_Video_Completed_From_TreeView     string: the tree species' key
//   On_Collected_Card                          string: the tree species' key
//   On_Stop_Plant_Tree_Particle, Box_Tree      the board's tree view concerned
//   Theme_Changed                              int: 0 day, 1 night
//   On_Admob_Show                              float: the banner height
//   On_Admob_Hide, ON_SCENE_START, On_Button_Show, Booster_Activate, Booster_Deactivate,
//   Booster_Remaining_Ready, Booster_Remaining_Used                  no argument
//   On_Start_Move_Tree, On_Stop_Move_Tree                            declared, never raised

#include <string_view>

struct EventName {
    static constexpr std::string_view On_Coin_Changed = "On_Coin_Changed";
    static constexpr std::string_view On_Level_Changed = "On_Level_Changed";
    static constexpr std::string_view On_Start_Plant_Waitting = "On_Start_Plant_Waitting";
    static constexpr std::string_view On_Stop_Plant_Waitting = "On_Stop_Plant_Waitting";
    static constexpr std::string_view On_Upgrade_Tree = "On_Upgrade_Tree";
    static constexpr std::string_view On_Invoke_Bug = "On_Invoke_Bug";
    static constexpr std::string_view On_Watch_Video_Completed_From_TreeView =
        "On_Watch_Video_Completed_From_TreeView";
    static constexpr std::string_view On_Collected_Card = "On_Collected_Card";
    static constexpr std::string_view On_Stop_Plant_Tree_Particle = "On_Stop_Plant_Tree_Particle";
    static constexpr std::string_view Box_Tree = "Box_Tree";
    static constexpr std::string_view Theme_Changed = "Theme_Changed";
    static constexpr std::string_view On_Admob_Show = "On_Admob_Show";
    static constexpr std::string_view On_Admob_Hide = "On_Admob_Hide";
    static constexpr std::string_view ON_SCENE_START = "ON_SCENE_START";
    static constexpr std::string_view On_Button_Show = "On_Button_Show";
    static constexpr std::string_view Booster_Activate = "Booster_Activate";
    static constexpr std::string_view Booster_Deactivate = "Booster_Deactivate";
    static constexpr std::string_view Booster_Remaining_Ready = "Booster_Remaining_Ready";
    static constexpr std::string_view Booster_Remaining_Used = "Booster_Remaining_Used";
    static constexpr std::string_view On_Start_Move_Tree = "On_Start_Move_Tree";
    static constexpr std::string_view On_Stop_Move_Tree = "On_Stop_Move_Tree";
};
