#pragma once
// GameConfig: the game's balancing and service settings, the design asset "GameConfig/GameConfig".
// The values written here are the defaults; a value stored in the asset replaces its default, and a
// field the asset leaves out keeps it (see TuningReader for bad values). Each tunable also names a
// remote-configuration key; nothing reads remote values, so the asset's values are final.
// GameConfigManager loads it once and is what the game asks for tuning values.

#include <string>

#include <nlohmann/json.hpp>

struct GameConfig {
    static constexpr const char* PATH = "GameConfig/GameConfig";

    double GameBalancingUpgradesPricesMultiplayer = 1;           // tree and power-up upgrade prices
    double GameBalancingUpgradesPricesMultiplayerForBoard = 0.5;  // row unlock price
    double GameBalancingUpgradesTimeMultiplayer = 1;             // planting time
    int percentShowRatePopup = 50;
    int stepRate = 5;
    int levelAllowShowPopupRate = 10;
    int percentShowAdsLevelUp = 50;
    int percentShowAdsAfterClaimReward = 100;
    int level_Ads = 4;                // interstitial after the level-up popup above this level
    int level_Show_Ads = 5;
    int dayToSendNotification = 2;
    std::string noti_Valid_Time = "11:00:00-23:00:00";
    int percentTreeHasBug = 30;       // chance of a bug, percent
    int bugTimerRemaining = 300;      // seconds
    int totalTapRemoveBug = 10;
    float timeToDiedBugByAntibug = 1;
    int incomeDescrease = 40;         // income cut of a tree with a bug, percent
    int percentRandomBugIfNothingTreeHasBug = 30;
    std::string bugNotiValidTime;
    float incomeIcreaseForSpecialTree = 1.5f;
    int timeToSpinReload = 20;
    int percentSpecialTreeFake = 60;
    std::string termOfServiceUrl = "https://example.com/grove/terms";
    std::string privacyPolicyUrl = "https://example.com/grove/privacy";
    std::string emailFeedback = "feedback@example.com";
    std::string emailSubject = "Feedback";
    std::string emailContent = "Feedback : ";
    std::string followFacebook = "https://example.com/grove";
    int levelStartShowButtonRewardTree = 5;
    int delayTimeForShowInterstitial = 120;  // seconds of game time between interstitials
    float timeOfflineEarning = 30;           // minimum away time
    int miracleRainNotificationDelayTime = 7200;
    int miracleRainNotificationPercent = 100;
    int antiBugNotificationDelayTime = 7200;
    int antiBugNotificationPercent = 100;
    int beLikeBeeNotificationDelayTime = 7200;
    int beLikeBeeNotificationPercent = 100;
    int spinReadyNotificationDelayTime = 7200;
    int spinReadyNotificationPercent = 100;
    int quitGameNotificationDelayTime = 3600;
    int quitGameNotificationPercent = 100;
    int timeDistanceToInvokeNotify = 7200;
    bool unlockTreeWithVideo = true;
    int treeUnlockVideoFactor = 3;
    bool unlockBoardWithVideo = true;
    int boardEquilibriumConstant = 4;  // videos required to unlock a row
    int boardVideoConstant = 8;
    int x2BoosterStartDelay = 120;
    int x2BoosterTimeRestart = 20;
    int x2BoosterNewTimeRestart = 20;

    // Remote-configuration key names.
    std::string firebaseGameBalancingUpgradesPricesMultiplayerKey = "GameBalancingUpgradesPricesMultiplayer";
    std::string firebaseGameBalancingUpgradesPricesMultiplayerForBoardKey =
        "GameBalancingUpgradesPricesMultiplayerForBoard";
    std::string firebaseGameBalancingUpgradesTimeMultiplayerKey = "GameBalancingUpgradesTimeMultiplayer";
    std::string firebaseLevelAdsKey = "LEVEL_ADS";
    std::string firebaseLevelShowAdsKey = "LEVEL_SHOW_ADS";
    std::string firebaseDayToSendNotificationKey = "NOTI_DAY";
    std::string firebaseNoti_Valid_Time_Key = "NOTI_VALID_TIME";
    std::string firebasePercentTreeHasBugKey = "PERCENT_TREE_HAS_BUG";
    std::string firebaseBugTimerRemainingKey = "BUG_TIMER_REMAINING";
    std::string firebaseTotalTapRemoveBugKey = "TOTAL_TAP_REMOVE_BUG";
    std::string firebaseIncomeBugDescreaseKey = "INCOME_BUG_DESCREASE";
    std::string firebaseBugNotiValidTimeKey = "BUG_NOTI_VALID_TIME";
    std::string firebasePercentRandomBugIfNothingTreeHasBugKey = "PERCENT_RANDOM_BUG_IF_NOTHING_TREE_HAS_BUG";
    std::string firebasePercentShowAdsAfterClaimRewardKey = "PERCENT_SHOW_ADS_AFTER_CLAIM_REWARD";
    std::string SET_COUNT_TIME_SHOW_INTERSTITIAL = "SET_COUNT_TIME_SHOW_INTERSTITIAL";
    std::string firebaseMiracleRainNotificationDelayTimeKey = "Miracle_Rain_Notification_Delay_Time";
    std::string firebaseAntiBugNotificationDelayTimeKey = "Anti_Bug_Notification_Delay_Time";
    std::string firebaseBeLikeBeeNotificationDelayTimeKey = "Be_Like_Bee_Notification_Delay_Time";
    std::string firebaseSpinReadyNotificationDelayTimeKey = "Spin_Ready_Notification_Delay_Time";
    std::string firebaseQuitGameNotificationDelayTimeKey = "Quit_Game_Notification_Delay_Time";
    std::string firebaseMiracleRainNotificationPercentKey = "Miracle_Rain_Notification_Percent";
    std::string firebaseAntiBugNotificationPercentKey = "Anti_Bug_Notification_Percent";
    std::string firebaseBeLikeBeeNotificationPercentKey = "Be_Like_Bee_Notification_Percent";
    std::string firebaseSpinReadyNotificationPercentKey = "Spin_Ready_Notification_Percent";
    std::string firebaseQuitGameNotificationPercentKey = "Quit_Game_Notification_Percent";
    std::string firebaseTimeDistanceInvokeNotifyKey = "Time_Distance_Invoke_Notify";
    static constexpr const char* KeyStepRate = "KEY_STEP_RATE";
    static constexpr const char* KeyLevelAllowShowPopupRate = "KEY_LEVEL_ALLOW_SHOW_POPUP_RATE";
    static constexpr const char* KeyPercentShowPopupRate = "KEY_PERCENT_SHOW_POPUP_RATE";

    // The defaults with the object's values laid over them.
    static GameConfig FromJson(const nlohmann::json& object);
};
