#pragma once
// OvHelperController: the publisher SDK's services for game code: the exit dialog, the splash
// screen's hiding, the app-information flags, the configuration text and the moment of the last
// quit or pause. Game code reaches the SDK's exit dialog only through Exit.
//
// Rules:
// - The first controller made becomes Instance and survives scene loads; a later one destroys its
//   object (and leaves Instance alone). Destroying the registered one clears Instance.
// - When it starts: 0.1 s of real time later it calls the activity's "HideSplash"; it subscribes
//   once to the SDK facade's exit and init reports (IsInitialized); then IsStart becomes true.
// - Exit(confirm, cancel) stores both actions (replacing unanswered ones) and opens the SDK's exit
//   dialog. A confirm logs "HandleExitConfirm" and, 0.1 s of real time later, runs the confirm
//   action once or quits the game when none is stored. A cancel logs "HandleExitCancel" and runs
//   the cancel action at once, inside the report. Each answer clears the action it ran.
// - An init report logs "HandleInitSuccess" and raises OnInitSuccess with the controller as sender.
// - "__last_time__" := the current local time as a file time (100-ns ticks since 1601, of the local
//   wall clock; written in decimal) when the game quits, and when it pauses once the controller has
//   started.
// - The flags ask the SDK anew on every read: Lang "lang" (text), IsCADPA "cadpa", IsMoreAd
//   "moreAd", IsRewardVideo "reward_video", IsAdFlag "ad_flag", IsHelp "help", IsPrivacy "privacy",
//   IsProtocol "protocol", IsMore "more" (each: the text is "true"); IsDemo "demo" and IsDemoAd
//   "demoAd" (the text is exactly "y"). Missing information reads "" and every flag false.
// - Activity methods ("OpenTerms", "OpenPrivacy", "OpenHelp") are called by name with no
//   arguments; a failure is logged and swallowed.

#include <chrono>
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/Callback.h"
#include "publisher/AdEvent.h"

namespace MyApp::Utils {

class OvHelperController : public engine::Component {
public:
    static constexpr const char* LastTimeKey = "__last_time__";
    using FileTimeSpan = std::chrono::duration<int64_t, std::ratio<1, 10000000>>;

    static engine::Ref<OvHelperController> Instance;

    bool IsInitialized = false;
    Callback<> _OnExitConfirm;
    Callback<> _OnExitCancel;
    AdEvent<> OnInitSuccess;
    bool IsStart = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void Initialize();
    void Exit(Callback<> OnExitConfirm = {}, Callback<> OnExitCancel = {});

    // --- app information and channel ---------------------------------------------------------
    static std::string Lang();
    static bool IsCADPA();
    static bool IsDemo();
    static bool IsDemoAd();
    static bool IsMoreAd();
    static bool IsRewardVideo();
    static bool IsAdFlag();
    static bool IsHelp();
    static bool IsPrivacy();
    static bool IsProtocol();
    static bool IsMore();
    static bool IsTranssion();
    static bool IsOppo();
    static bool IsVivo();
    static bool IsInGameBannerAd();

    // --- forwarded to the SDK facade ---------------------------------------------------------
    std::string GetAppInfo(const std::string& k, const std::string& defVal);
    std::string GetConfig();
    std::string GetChannel();
    std::string GetAppName();
    std::string GetPackageName();
    std::string GetVersionName();
    int GetVersionCode();
    void OnMoreGames();
    void ShowToast(const std::string& msg, int duration);
    void SetFloatAdPosition(int position);
    bool IsStartFromGameCenter();
    void StartFromGameCenter();
    void LogEvent(const std::string& name, const std::string& data);
    // One string member per pair, properly escaped.
    void LogEvent(const std::string& name, const std::map<std::string, std::string>& data);

    void OpenTerms();
    void OpenPrivacy();
    void OpenHelp();

    int64_t GetLastTime() const;
    void RemoveLastTime();
    FileTimeSpan GetOfflineTimeSpan() const;

private:
    static bool AppInfoIs(const char* key, const char* value);
    static int64_t NowFileTime();
    static void CallActivityMethod(const std::string& method);
    void RecordLastTime();
    void HandleExitConfirm();
    void HandleExitCancel();
    engine::Routine HideSplashLater();
    engine::Routine ConfirmLater();

    uint64_t exitConfirmId_ = 0;
    uint64_t exitCancelId_ = 0;
    uint64_t initSuccessId_ = 0;
};

}  // namespace MyApp::Utils
