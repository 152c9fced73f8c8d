/*
 * Builds a GameConfig from a JSON object by starting with the struct's defaults and letting a
 * reader lay the object's values over them. FromJson passes one TuningReader through two passes,
 * first the tuning values and then the remote key names, and finally has it warn about unknown
 * keys. Both passes write straight into the same config, which is returned by value.
 */
#include "framework/GameConfig.h"

#include "framework/TuningReader.h"

namespace {

// Each line ties a JSON key to the member of the same spelling. The string is the stored format:
// renaming a member is harmless as long as its string stays. A new tunable needs a default in the
// struct and a line here, or a value in the asset never reaches it.
void ReadTunables(TuningReader& in, GameConfig& c) {
    // No type is passed, so the member's declared type is all that tells Read what kind of value
    // to expect. Changing a member from int to float therefore also affects how the asset is read.
    in.Read("GameBalancingUpgradesPricesMultiplayer", c.GameBalancingUpgradesPricesMultiplayer);
    in.Read("GameBalancingUpgradesPricesMultiplayerForBoard", c.GameBalancingUpgradesPricesMultiplayerForBoard);
    in.Read("GameBalancingUpgradesTimeMultiplayer", c.GameBalancingUpgradesTimeMultiplayer);
    in.Read("percentShowRatePopup", c.percentShowRatePopup);
    in.Read("stepRate", c.stepRate);
    in.Read("levelAllowShowPopupRate", c.levelAllowShowPopupRate);
    in.Read("percentShowAdsLevelUp", c.percentShowAdsLevelUp);
    in.Read("percentShowAdsAfterClaimReward", c.percentShowAdsAfterClaimReward);
    in.Read("level_Ads", c.level_Ads);
    in.Read("level_Show_Ads", c.level_Show_Ads);
    in.Read("dayToSendNotification", c.dayToSendNotification);
    // Taken over as plain text; the time range is not split or checked in this function.
    in.Read("noti_Valid_Time", c.noti_Valid_Time);
    in.Read("percentTreeHasBug", c.percentTreeHasBug);
    in.Read("bugTimerRemaining", c.bugTimerRemaining);
    in.Read("totalTapRemoveBug", c.totalTapRemoveBug);
    in.Read("timeToDiedBugByAntibug", c.timeToDiedBugByAntibug);
    // The odd spelling is part of the format: an entry written as incomeDecrease would not match,
    // and the default of 40 would stay.
    in.Read("incomeDescrease", c.incomeDescrease);
    in.Read("percentRandomBugIfNothingTreeHasBug", c.percentRandomBugIfNothingTreeHasBug);
    in.Read("bugNotiValidTime", c.bugNotiValidTime);
    // A float member, so a fraction such as the default 1.5 can be held, whereas incomeDescrease
    // is a whole percent.
    in.Read("incomeIcreaseForSpecialTree", c.incomeIcreaseForSpecialTree);
    in.Read("timeToSpinReload", c.timeToSpinReload);
    in.Read("percentSpecialTreeFake", c.percentSpecialTreeFake);
    in.Read("termOfServiceUrl", c.termOfServiceUrl);
    in.Read("privacyPolicyUrl", c.privacyPolicyUrl);
    in.Read("emailFeedback", c.emailFeedback);
    in.Read("emailSubject", c.emailSubject);
    in.Read("emailContent", c.emailContent);
    in.Read("followFacebook", c.followFacebook);
    in.Read("levelStartShowButtonRewardTree", c.levelStartShowButtonRewardTree);
    in.Read("delayTimeForShowInterstitial", c.delayTimeForShowInterstitial);
    in.Read("timeOfflineEarning", c.timeOfflineEarning);
    in.Read("miracleRainNotificationDelayTime", c.miracleRainNotificationDelayTime);
    in.Read("miracleRainNotificationPercent", c.miracleRainNotificationPercent);
    in.Read("antiBugNotificationDelayTime", c.antiBugNotificationDelayTime);
    in.Read("antiBugNotificationPercent", c.antiBugNotificationPercent);
    in.Read("beLikeBeeNotificationDelayTime", c.beLikeBeeNotificationDelayTime);
    in.Read("beLikeBeeNotificationPercent", c.beLikeBeeNotificationPercent);
    in.Read("spinReadyNotificationDelayTime", c.spinReadyNotificationDelayTime);
    in.Read("spinReadyNotificationPercent", c.spinReadyNotificationPercent);
    in.Read("quitGameNotificationDelayTime", c.quitGameNotificationDelayTime);
    in.Read("quitGameNotificationPercent", c.quitGameNotificationPercent);
    in.Read("timeDistanceToInvokeNotify", c.timeDistanceToInvokeNotify);
    // The switch and the number after it are read independently, so turning the switch off neither
    // skips nor resets treeUnlockVideoFactor.
    in.Read("unlockTreeWithVideo", c.unlockTreeWithVideo);
    in.Read("treeUnlockVideoFactor", c.treeUnlockVideoFactor);
    in.Read("unlockBoardWithVideo", c.unlockBoardWithVideo);
    in.Read("boardEquilibriumConstant", c.boardEquilibriumConstant);
    in.Read("boardVideoConstant", c.boardVideoConstant);
    in.Read("x2BoosterStartDelay", c.x2BoosterStartDelay);
    in.Read("x2BoosterTimeRestart", c.x2BoosterTimeRestart);
    // A separate setting from x2BoosterTimeRestart although both default to 20; changing one in
    // the asset leaves the other alone.
    in.Read("x2BoosterNewTimeRestart", c.x2BoosterNewTimeRestart);
}

// The values read here are themselves names. The JSON key is the member's name, not the remote
// one: an entry "firebaseLevelAdsKey" replaces the text LEVEL_ADS, while "LEVEL_ADS" as a JSON key
// is not read. KeyStepRate and the two constants beside it are compile-time values, so the asset
// cannot change them.
void ReadRemoteKeys(TuningReader& in, GameConfig& c) {
    in.Read("firebaseGameBalancingUpgradesPricesMultiplayerKey", c.firebaseGameBalancingUpgradesPricesMultiplayerKey);
    in.Read("firebaseGameBalancingUpgradesPricesMultiplayerForBoardKey",
            c.firebaseGameBalancingUpgradesPricesMultiplayerForBoardKey);
    in.Read("firebaseGameBalancingUpgradesTimeMultiplayerKey", c.firebaseGameBalancingUpgradesTimeMultiplayerKey);
    in.Read("firebaseLevelAdsKey", c.firebaseLevelAdsKey);
    in.Read("firebaseLevelShowAdsKey", c.firebaseLevelShowAdsKey);
    in.Read("firebaseDayToSendNotificationKey", c.firebaseDayToSendNotificationKey);
    in.Read("firebaseNoti_Valid_Time_Key", c.firebaseNoti_Valid_Time_Key);
    in.Read("firebasePercentTreeHasBugKey", c.firebasePercentTreeHasBugKey);
    in.Read("firebaseBugTimerRemainingKey", c.firebaseBugTimerRemainingKey);
    in.Read("firebaseTotalTapRemoveBugKey", c.firebaseTotalTapRemoveBugKey);
    in.Read("firebaseIncomeBugDescreaseKey", c.firebaseIncomeBugDescreaseKey);
    in.Read("firebaseBugNotiValidTimeKey", c.firebaseBugNotiValidTimeKey);
    in.Read("firebasePercentRandomBugIfNothingTreeHasBugKey", c.firebasePercentRandomBugIfNothingTreeHasBugKey);
    in.Read("firebasePercentShowAdsAfterClaimRewardKey", c.firebasePercentShowAdsAfterClaimRewardKey);
    // JSON key, member and default value all share this text, yet they are independent: a new
    // default would not rename the key looked up in the asset.
    in.Read("SET_COUNT_TIME_SHOW_INTERSTITIAL", c.SET_COUNT_TIME_SHOW_INTERSTITIAL);
    in.Read("firebaseMiracleRainNotificationDelayTimeKey", c.firebaseMiracleRainNotificationDelayTimeKey);
    in.Read("firebaseAntiBugNotificationDelayTimeKey", c.firebaseAntiBugNotificationDelayTimeKey);
    in.Read("firebaseBeLikeBeeNotificationDelayTimeKey", c.firebaseBeLikeBeeNotificationDelayTimeKey);
    in.Read("firebaseSpinReadyNotificationDelayTimeKey", c.firebaseSpinReadyNotificationDelayTimeKey);
    in.Read("firebaseQuitGameNotificationDelayTimeKey", c.firebaseQuitGameNotificationDelayTimeKey);
    in.Read("firebaseMiracleRainNotificationPercentKey", c.firebaseMiracleRainNotificationPercentKey);
    in.Read("firebaseAntiBugNotificationPercentKey", c.firebaseAntiBugNotificationPercentKey);
    in.Read("firebaseBeLikeBeeNotificationPercentKey", c.firebaseBeLikeBeeNotificationPercentKey);
    in.Read("firebaseSpinReadyNotificationPercentKey", c.firebaseSpinReadyNotificationPercentKey);
    in.Read("firebaseQuitGameNotificationPercentKey", c.firebaseQuitGameNotificationPercentKey);
    in.Read("firebaseTimeDistanceInvokeNotifyKey", c.firebaseTimeDistanceInvokeNotifyKey);
}

}  // namespace

GameConfig GameConfig::FromJson(const nlohmann::json& object) {
    // Starts out with every default in place, so an empty object yields exactly the struct's
    // initial values.
    GameConfig config;
    TuningReader in("GameConfig", object);
    ReadTunables(in, config);
    ReadRemoteKeys(in, config);
    // Has to follow both passes: the reader is given no list of valid keys, only the Read calls,
    // so a key that had not been read yet could not be told from a misspelt one.
    in.WarnAboutUnknownKeys();
    return config;
}
