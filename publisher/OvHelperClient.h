#pragma once
// OvHelperClient: the publisher SDK's other services over Android: static calls on
// "com.merulin.base.Helper" with the arguments below (activity: the current activity, read once
// when the client is built).
//
//   Init "init"(activity)                      GetConfig "getConfig"() - "{}" when the call throws
//   GetChannel "getChannel"()                  Exit "onExit"(activity, a new OnExitListener)
//   OpenTerms "openTerms"(activity)            OpenPrivacy "openPrivacy"(activity)
//   GetAppInfo "getAppInfo"(".", k)            - defVal when the answer is null or empty
//   OnMoreGames "onMoreGame"(activity)         GetAppName "getAppName"()
//   GetPackageName "getPackageName"()          GetVersionName "getAppVersionName"()
//   GetVersionCode "getAppVersionCode"()       - parsed as a 32-bit integer; 0 (logged) otherwise
//   LogEvent "logEvent"(name, data)            ShowToast "showToast"(activity, msg, duration)
//   SetFloatAdPosition, ShowFloatAd "showFloatAd"(activity, position)
//   HideFloatAd "hideFloatAd"(activity)        IsStartFromGameCenter "isStartFromGameCenter"()
//   StartFromGameCenter "startFromGameCenter"(activity)
//
// Each event starts with one handler that does nothing. The last client built is `instance`; the
// exit and init listener proxies raise its events.

#include <memory>

#include "engine/device/JavaValue.h"
#include "publisher/IOvHelperClient.h"

namespace MyApp::Android {

class OvHelperClient : public Common::IOvHelperClient {
public:
    OvHelperClient();
    // Builds a client and makes it `instance`.
    static std::shared_ptr<OvHelperClient> Make();

    // The last client built (empty once it is gone).
    static std::shared_ptr<OvHelperClient> instance();

    std::string playerClass;
    engine::JavaValue activity;
    engine::JavaValue helper;

    void Init() override;
    std::string GetConfig() override;
    std::string GetChannel() override;
    void Exit() override;
    void OpenTerms() override;
    void OpenPrivacy() override;
    std::string GetAppInfo(const std::string& k, const std::string& defVal) override;
    void OnMoreGames() override;
    std::string GetAppName() override;
    std::string GetPackageName() override;
    std::string GetVersionName() override;
    int GetVersionCode() override;
    void LogEvent(const std::string& name, const std::string& data) override;
    void ShowToast(const std::string& msg, int duration) override;
    void SetFloatAdPosition(int position) override;
    void ShowFloatAd(int position) override;
    void HideFloatAd() override;
    bool IsStartFromGameCenter() override;
    void StartFromGameCenter() override;

private:
    engine::JavaValue CallHelper(const std::string& method, engine::JavaArgs args = {});
    std::string CallText(const std::string& method, engine::JavaArgs args = {});
};

}  // namespace MyApp::Android
