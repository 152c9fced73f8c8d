#pragma once
// OvHelper: the static facade of the publisher SDK's services besides ads. Instance() is built on
// first use (and anew in every new World) with the client MyAppClientFactory makes; the client's
// three events are passed on as the facade's own, with the facade as sender.
//
// Every operation forwards to the client with the same arguments. Without a client, or when the
// Java call fails (logged), it does nothing and answers "", 0, false or the given default.

#include <memory>
#include <string>

#include "publisher/EventRelays.h"
#include "publisher/IOvHelperClient.h"

namespace MyApp::Api {

class OvHelper {
public:
    OvHelper();
    static OvHelper& Instance();

    std::shared_ptr<Common::IOvHelperClient> client;

    AdEvent<> OnExitConfirm;
    AdEvent<> OnExitCancel;
    AdEvent<> OnInitSuccess;

    void Init();
    std::string GetConfig();
    std::string GetChannel();
    void Exit();
    void OpenTerms();
    void OpenPrivacy();
    std::string GetAppInfo(const std::string& k, const std::string& defVal);
    void OnMoreGames();
    std::string GetAppName();
    std::string GetPackageName();
    std::string GetVersionName();
    int GetVersionCode();
    void LogEvent(const std::string& name, const std::string& data);
    void ShowToast(const std::string& msg, int duration);
    void SetFloatAdPosition(int position);
    void ShowFloatAd(int position);
    void HideFloatAd();
    bool IsStartFromGameCenter();
    void StartFromGameCenter();

private:
    template <class R, class F>
    R Forward(const char* what, R fallback, F&& call);
    template <class F>
    void Forward(const char* what, F&& call);

    EventRelays relays_;
};

}  // namespace MyApp::Api
