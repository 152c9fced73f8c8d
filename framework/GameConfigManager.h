/*
 * Declares the component that owns both tuning objects and the accessors over them. Readers either
 * go through the static Config() and BirdConfig(), which work without a manager, or take
 * Instance() and use the properties. The properties keep no state of their own: each reads or
 * writes a field of gameconfig, so a change made by a setter is seen at once through Config() as
 * well. Percent is the shared clamp of the setters that limit their input.
 */
#pragma once
// GameConfigManager: holds the tuning configuration; everything asks it for tuning values.
//
// Rules:
// - When created it becomes `instance`, loads "GameConfig/GameConfig" and
//   "GameConfig/BirdFlyGameConfig" synchronously and marks its object to survive scene loads. There
//   is no duplicate check: it sits in the first scene, loaded once, before anything reads a value.
// - A missing or unreadable asset logs an error line and leaves the class defaults in place.
// - Setters change the loaded values in memory only (never stored); some clamp to 0..100.
// - Config() and BirdConfig() give the loaded values, or the class defaults (with one error line
//   per World) while no manager exists, so a missing manager never blocks a reader.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/BirdFlyGameConfig.h"
#include "framework/GameConfig.h"

class GameConfigManager : public engine::Component {
public:
    // Inline, so the header alone defines the one shared handle. Awake fills it, and the static
    // reset in the .cpp empties it.
    static inline engine::Ref<GameConfigManager> instance;
    // Null while no manager exists. Unlike Config(), this neither logs nor falls back, so the
    // caller has to test the result.
    static GameConfigManager* Instance() { return instance.Get(); }

    // Static, so a reader needs no manager pointer and no null test. The result is const: changes
    // go through the setters or the public field of a live manager.
    static const GameConfig& Config();
    static const BirdFlyGameConfig& BirdConfig();

    // Public, so code can write a field directly, but such a write passes by the clamping that
    // some setters do.
    GameConfig gameconfig;
    // Has no properties below; readers use BirdConfig() or this field.
    BirdFlyGameConfig birdFlyGameConfig;

    // Replaces both config objects as a whole, so values set on them before this runs are lost.
    void Awake() override;

    // Reads the text as the bird's remote record and, when it reads, copies four of its values into
    // birdFlyGameConfig (the multiplier is logged, not copied). Nothing calls it.
    void ApplyDataFromRemoteConfig(const std::string& jsonText);

    // --- properties over gameconfig -------------------------------------------------------------
    double GameBalancingUpgradesPricesMultiplayer() const { return gameconfig.GameBalancingUpgradesPricesMultiplayer; }
    // Stored as given, with no range check: 0 and negative multipliers are kept too.
    void SetGameBalancingUpgradesPricesMultiplayer(double v) { gameconfig.GameBalancingUpgradesPricesMultiplayer = v; }
    double GameBalancingUpgradesTimeMultiplayer() const { return gameconfig.GameBalancingUpgradesTimeMultiplayer; }
    void SetGameBalancingUpgradesTimeMultiplayer(double v) { gameconfig.GameBalancingUpgradesTimeMultiplayer = v; }
    int PercentShowRatePopup() const { return gameconfig.percentShowRatePopup; }
    // Clamped before it is stored: 130 becomes 100 and -5 becomes 0, so the getter returns the
    // limited value and not the one passed in.
    void SetPercentShowRatePopup(int v) { gameconfig.percentShowRatePopup = Percent(v); }
    int StepRateShowRatePopup() const { return gameconfig.stepRate; }
    // Writes the field stepRate, whose name is shorter than the property's. It is a plain number
    // here and not a percentage, so it is not clamped.
    void SetStepRateShowRatePopup(int v) { gameconfig.stepRate = v; }
    int LevelAllowShowPopupRate() const { return gameconfig.levelAllowShowPopupRate; }
    void SetLevelAllowShowPopupRate(int v) { gameconfig.levelAllowShowPopupRate = v; }
    int PercentShowAdsLevelUp() const { return gameconfig.percentShowAdsLevelUp; }
    void SetPercentShowAdsLevelUp(int v) { gameconfig.percentShowAdsLevelUp = Percent(v); }
    int PercentShowAdsAfterSpin() const { return gameconfig.percentShowAdsAfterClaimReward; }
    void SetPercentShowAdsAfterSpin(int v) { gameconfig.percentShowAdsAfterClaimReward = Percent(v); }
    int PercentShowAdsAfterClaimReward() const { return gameconfig.percentShowAdsAfterClaimReward; }
    void SetPercentShowAdsAfterClaimReward(int v) { gameconfig.percentShowAdsAfterClaimReward = v; }
    int LevelAds() const { return gameconfig.level_Ads; }
    void SetLevelAds(int v) { gameconfig.level_Ads = v; }
    int LevelShowAds() const { return gameconfig.level_Show_Ads; }
    void SetLevelShowAds(int v) { gameconfig.level_Show_Ads = v; }
    int DayToSendNotification() const { return gameconfig.dayToSendNotification; }
    void SetDayToSendNotification(int v) { gameconfig.dayToSendNotification = v; }
    // Returns a reference to the string inside gameconfig. A later SetNotiValidTime changes what
    // it shows, so copy the text if the old value must last.
    const std::string& NotiValidTime() const { return gameconfig.noti_Valid_Time; }
    // Taken by value and moved into place, so a temporary is not copied. The text is not checked
    // here; whoever parses it must cope with a bad format.
    void SetNotiValidTime(std::string v) { gameconfig.noti_Valid_Time = std::move(v); }
    int PercentTreeHasBug() const { return gameconfig.percentTreeHasBug; }
    // Limited to 0..100 by Percent, like the other setters that call it.
    void SetPercentTreeHasBug(int v) { gameconfig.percentTreeHasBug = Percent(v); }
    int BugTimerRemaining() const { return gameconfig.bugTimerRemaining; }
    void SetBugTimerRemaining(int v) { gameconfig.bugTimerRemaining = v; }
    int TotalTapRemoveBug() const { return gameconfig.totalTapRemoveBug; }
    void SetTotalTapRemoveBug(int v) { gameconfig.totalTapRemoveBug = v; }
    int IncomeBugDescrease() const { return gameconfig.incomeDescrease; }
    // The amount is treated as a percentage: 250 is stored as 100. The property and its field
    // incomeDescrease have different names, so search for both when changing either.
    void SetIncomeBugDescrease(int v) { gameconfig.incomeDescrease = Percent(v); }
    const std::string& BugNotiValidTime() const { return gameconfig.bugNotiValidTime; }
    void SetBugNotiValidTime(std::string v) { gameconfig.bugNotiValidTime = std::move(v); }
    int PercentRandomBugIfNothingTreeHasBug() const { return gameconfig.percentRandomBugIfNothingTreeHasBug; }
    void SetPercentRandomBugIfNothingTreeHasBug(int v) { gameconfig.percentRandomBugIfNothingTreeHasBug = v; }
    // From here to PercentSpecialTreeFake the properties are read-only. Their values change only
    // when gameconfig itself is written, as Awake does.
    float IncomeIncreaseForSpecialTree() const { return gameconfig.incomeIcreaseForSpecialTree; }
    float TimeToDiedBugByAntibug() const { return gameconfig.timeToDiedBugByAntibug; }
    int TimeToSpinReload() const { return gameconfig.timeToSpinReload; }
    const std::string& TermOfServiceUrl() const { return gameconfig.termOfServiceUrl; }
    const std::string& PrivacyPolicyUrl() const { return gameconfig.privacyPolicyUrl; }
    const std::string& EmailFeedback() const { return gameconfig.emailFeedback; }
    const std::string& EmailSubject() const { return gameconfig.emailSubject; }
    const std::string& EmailContent() const { return gameconfig.emailContent; }
    const std::string& FollowFacebook() const { return gameconfig.followFacebook; }
    int LevelStartShowButtonRewardTree() const { return gameconfig.levelStartShowButtonRewardTree; }
    // Returned just as the field holds it. Percent runs in setters alone, so it does not touch a
    // value that came from the asset.
    int PercentSpecialTreeFake() const { return gameconfig.percentSpecialTreeFake; }
    int DelayTimeForShowInterstitial() const { return gameconfig.delayTimeForShowInterstitial; }
    void SetDelayTimeForShowInterstitial(int v) { gameconfig.delayTimeForShowInterstitial = v; }
    float TimeOfflineEarning() const { return gameconfig.timeOfflineEarning; }
    void SetTimeOfflineEarning(float v) { gameconfig.timeOfflineEarning = v; }
    int MiracleRainNotificationDelayTime() const { return gameconfig.miracleRainNotificationDelayTime; }
    void SetMiracleRainNotificationDelayTime(int v) { gameconfig.miracleRainNotificationDelayTime = v; }
    int AntiBugNotificationDelayTime() const { return gameconfig.antiBugNotificationDelayTime; }
    void SetAntiBugNotificationDelayTime(int v) { gameconfig.antiBugNotificationDelayTime = v; }
    int BeLikeBeeNotificationDelayTime() const { return gameconfig.beLikeBeeNotificationDelayTime; }
    void SetBeLikeBeeNotificationDelayTime(int v) { gameconfig.beLikeBeeNotificationDelayTime = v; }
    int SpinReadyNotificationDelayTime() const { return gameconfig.spinReadyNotificationDelayTime; }
    void SetSpinReadyNotificationDelayTime(int v) { gameconfig.spinReadyNotificationDelayTime = v; }
    int QuitGameNotificationDelayTime() const { return gameconfig.quitGameNotificationDelayTime; }
    void SetQuitGameNotificationDelayTime(int v) { gameconfig.quitGameNotificationDelayTime = v; }
    int MiracleRainNotificationPercent() const { return gameconfig.miracleRainNotificationPercent; }
    // Stored without a clamp, as are the other four notification percentages below: 150 reads back
    // as 150.
    void SetMiracleRainNotificationPercent(int v) { gameconfig.miracleRainNotificationPercent = v; }
    int AntiBugNotificationPercent() const { return gameconfig.antiBugNotificationPercent; }
    void SetAntiBugNotificationPercent(int v) { gameconfig.antiBugNotificationPercent = v; }
    int BeLikeBeeNotificationPercent() const { return gameconfig.beLikeBeeNotificationPercent; }
    void SetBeLikeBeeNotificationPercent(int v) { gameconfig.beLikeBeeNotificationPercent = v; }
    int SpinReadyNotificationPercent() const { return gameconfig.spinReadyNotificationPercent; }
    void SetSpinReadyNotificationPercent(int v) { gameconfig.spinReadyNotificationPercent = v; }
    int QuitGameNotificationPercent() const { return gameconfig.quitGameNotificationPercent; }
    void SetQuitGameNotificationPercent(int v) { gameconfig.quitGameNotificationPercent = v; }
    int TimeDistanceToInvokeNotify() const { return gameconfig.timeDistanceToInvokeNotify; }
    void SetTimeDistanceToInvokeNotify(int v) { gameconfig.timeDistanceToInvokeNotify = v; }

private:
    // Both ends are included: 0 and 100 pass unchanged, -1 gives 0 and 101 gives 100. A setter has
    // to call it explicitly; assigning the field does not.
    static int Percent(int value) { return value < 0 ? 0 : (value > 100 ? 100 : value); }
};
