#pragma once
// IOvHelperClient: what the SDK facade OvHelper asks of a platform's client (the publisher SDK's
// services besides ads), and the reports the client raises (sender: the client).

#include <string>

#include "publisher/AdEvent.h"

namespace MyApp::Common {

class IOvHelperClient {
public:
    virtual ~IOvHelperClient() = default;

    AdEvent<> OnExitConfirm;
    AdEvent<> OnExitCancel;
    AdEvent<> OnInitSuccess;

    virtual void Init() = 0;
    virtual std::string GetConfig() = 0;
    virtual std::string GetChannel() = 0;
    virtual void Exit() = 0;
    virtual void OpenTerms() = 0;
    virtual void OpenPrivacy() = 0;
    virtual std::string GetAppInfo(const std::string& k, const std::string& defVal) = 0;
    virtual void OnMoreGames() = 0;
    virtual std::string GetAppName() = 0;
    virtual std::string GetPackageName() = 0;
    virtual std::string GetVersionName() = 0;
    virtual int GetVersionCode() = 0;
    virtual void LogEvent(const std::string& name, const std::string& data) = 0;
    virtual void ShowToast(const std::string& msg, int duration) = 0;
    virtual void SetFloatAdPosition(int position) = 0;
    virtual void ShowFloatAd(int position) = 0;
    virtual void HideFloatAd() = 0;
    virtual bool IsStartFromGameCenter() = 0;
    virtual void StartFromGameCenter() = 0;
};

}  // namespace MyApp::Common
