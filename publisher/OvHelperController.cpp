/*
 * Gives game code one surviving component through which it uses the SDK facade. Awake settles
 * which controller is the registered one, Start subscribes to the facade's reports, and OnDestroy
 * undoes both. Exit stores the two actions before the dialog opens; the report handlers later take
 * them out and run them. Flags and forwarded calls keep no state here, while activity methods go
 * straight over the Java bridge. The time of the last pause or quit is kept in the preferences,
 * from which the offline time is worked out.
 */
#include "publisher/OvHelperController.h"

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/core/World.h"
#include "engine/device/JavaBridge.h"
#include "engine/log/Log.h"
#include "engine/text/NumberText.h"
#include "publisher/OvHelper.h"
#include "publisher/SafeJavaCall.h"

namespace MyApp::Utils {

engine::Ref<OvHelperController> OvHelperController::Instance;

namespace {

const engine::StaticState::Registration resetInstance([] { OvHelperController::Instance.Reset(); });

// Local wall-clock ticks minus the ticks from 0001-01-01 to 1601-01-01.
constexpr int64_t kFileTimeEpochTicks = 504911232000000000;
constexpr float kAnswerWaitSeconds = 0.1f;

// Fetched for every call, because a static-state reset replaces the facade.
Api::OvHelper& Sdk() { return Api::OvHelper::Instance(); }

}  // namespace

void OvHelperController::Awake() {
    // Returning before Instance is set matters: the surplus controller's OnDestroy then sees that
    // it is not the registered one and leaves the survivor's registration alone.
    if (Instance && !Instance.Is(this)) {
        world().Destroy(gameObject());
        return;
    }
    Instance = *this;
    world().DontDestroyOnLoad(gameObject());
}

void OvHelperController::Start() {
    StartRoutine(HideSplashLater());
    Initialize();
    // Set last: a pause that comes earlier does not write the time, so the one stored by the
    // previous session can still be read.
    IsStart = true;
}

void OvHelperController::OnDestroy() {
    if (!Instance.Is(this)) return;
    Instance.Reset();
    // Without this test Sdk() could build a facade merely to remove handlers that were never
    // added.
    if (!IsInitialized) return;
    Api::OvHelper& sdk = Sdk();
    sdk.OnExitConfirm.Remove(exitConfirmId_);
    sdk.OnExitCancel.Remove(exitCancelId_);
    sdk.OnInitSuccess.Remove(initSuccessId_);
}

engine::Routine OvHelperController::HideSplashLater() {
    co_await engine::WaitForRealSeconds(kAnswerWaitSeconds);
    CallActivityMethod("HideSplash");
}

void OvHelperController::Initialize() {
    if (IsInitialized) return;
    Api::OvHelper& sdk = Sdk();
    // The handlers hold a Ref and ask it each time, so a report arriving after the controller is
    // gone does nothing; a captured this would dangle.
    engine::Ref<OvHelperController> self(this);
    exitConfirmId_ = sdk.OnExitConfirm.Add([self](EventSender, const EventArgs&) {
        if (auto* controller = self.Get()) controller->HandleExitConfirm();
    });
    exitCancelId_ = sdk.OnExitCancel.Add([self](EventSender, const EventArgs&) {
        if (auto* controller = self.Get()) controller->HandleExitCancel();
    });
    initSuccessId_ = sdk.OnInitSuccess.Add([self](EventSender, const EventArgs&) {
        if (auto* controller = self.Get()) {
            engine::Log::Info("HandleInitSuccess");
            controller->OnInitSuccess.Raise(controller);
        }
    });
    IsInitialized = true;
}

void OvHelperController::Exit(Callback<> OnExitConfirm, Callback<> OnExitCancel) {
    // Both actions are in place before the dialog is opened, in case the answer arrives during the
    // call.
    _OnExitConfirm = std::move(OnExitConfirm);
    _OnExitCancel = std::move(OnExitCancel);
    Sdk().Exit();
}

void OvHelperController::HandleExitConfirm() {
    engine::Log::Info("HandleExitConfirm");
    StartRoutine(ConfirmLater());
}

engine::Routine OvHelperController::ConfirmLater() {
    co_await engine::WaitForRealSeconds(kAnswerWaitSeconds);
    // Looked up after the wait, so an Exit call made within that 0.1 s decides what runs.
    if (_OnExitConfirm.IsEmpty()) {
        engine::Application::Quit();
        co_return;
    }
    // The member is emptied before the action runs; an action that calls Exit again stores its new
    // action without having it wiped afterwards.
    const Callback<> action = std::exchange(_OnExitConfirm, {});
    action();
}

void OvHelperController::HandleExitCancel() {
    engine::Log::Info("HandleExitCancel");
    const Callback<> action = std::exchange(_OnExitCancel, {});
    action();
}

// --- app information -------------------------------------------------------------------------

bool OvHelperController::AppInfoIs(const char* key, const char* value) { return Sdk().GetAppInfo(key, "") == value; }

std::string OvHelperController::Lang() { return Sdk().GetAppInfo("lang", ""); }
// The comparison is exact, so "True" or "1" reads as false.
bool OvHelperController::IsCADPA() { return AppInfoIs("cadpa", "true"); }
bool OvHelperController::IsDemo() { return AppInfoIs("demo", "y"); }
bool OvHelperController::IsDemoAd() { return AppInfoIs("demoAd", "y"); }
bool OvHelperController::IsMoreAd() { return AppInfoIs("moreAd", "true"); }
bool OvHelperController::IsRewardVideo() { return AppInfoIs("reward_video", "true"); }
bool OvHelperController::IsAdFlag() { return AppInfoIs("ad_flag", "true"); }
bool OvHelperController::IsHelp() { return AppInfoIs("help", "true"); }
bool OvHelperController::IsPrivacy() { return AppInfoIs("privacy", "true"); }
bool OvHelperController::IsProtocol() { return AppInfoIs("protocol", "true"); }
bool OvHelperController::IsMore() { return AppInfoIs("more", "true"); }

bool OvHelperController::IsTranssion() {
    const std::string channel = Sdk().GetChannel();
    return channel == "cy" || channel == "cy1";
}
bool OvHelperController::IsOppo() { return Sdk().GetChannel() == "oppo"; }
bool OvHelperController::IsVivo() { return Sdk().GetChannel() == "vivo"; }
bool OvHelperController::IsInGameBannerAd() {
    const std::string channel = Sdk().GetChannel();
    // A list of exclusions, so an unknown channel, or the empty text given without a client,
    // answers true.
    return channel != "google" && channel != "cy" && channel != "cyGP" && channel != "apple";
}

// --- forwarded -------------------------------------------------------------------------------

std::string OvHelperController::GetAppInfo(const std::string& k, const std::string& defVal) {
    return Sdk().GetAppInfo(k, defVal);
}
std::string OvHelperController::GetConfig() { return Sdk().GetConfig(); }
std::string OvHelperController::GetChannel() { return Sdk().GetChannel(); }
std::string OvHelperController::GetAppName() { return Sdk().GetAppName(); }
std::string OvHelperController::GetPackageName() { return Sdk().GetPackageName(); }
std::string OvHelperController::GetVersionName() { return Sdk().GetVersionName(); }
int OvHelperController::GetVersionCode() { return Sdk().GetVersionCode(); }
void OvHelperController::OnMoreGames() { Sdk().OnMoreGames(); }
void OvHelperController::ShowToast(const std::string& msg, int duration) { Sdk().ShowToast(msg, duration); }
void OvHelperController::SetFloatAdPosition(int position) { Sdk().SetFloatAdPosition(position); }
bool OvHelperController::IsStartFromGameCenter() { return Sdk().IsStartFromGameCenter(); }
void OvHelperController::StartFromGameCenter() { Sdk().StartFromGameCenter(); }
void OvHelperController::LogEvent(const std::string& name, const std::string& data) { Sdk().LogEvent(name, data); }

void OvHelperController::LogEvent(const std::string& name, const std::map<std::string, std::string>& data) {
    // Starting from an object makes an empty map come out as {}; a default json value would print
    // null.
    nlohmann::json members = nlohmann::json::object();
    for (const auto& [key, value] : data) members[key] = value;
    // Compact output, such as {"level":"3"}; invalid UTF-8 is replaced, where the default handler
    // would throw.
    Sdk().LogEvent(name, members.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void OvHelperController::CallActivityMethod(const std::string& method) {
    SafeJavaCall("Activity call", [&] {
        engine::JavaBridge& bridge = engine::JavaBridge::Current();
        bridge.Call(bridge.CurrentActivity(), method);
    });
}

// This goes to the activity's own method, not to the facade's OpenTerms, which calls the helper
// class.
void OvHelperController::OpenTerms() { CallActivityMethod("OpenTerms"); }
void OvHelperController::OpenPrivacy() { CallActivityMethod("OpenPrivacy"); }
void OvHelperController::OpenHelp() { CallActivityMethod("OpenHelp"); }

// --- last quit or pause ----------------------------------------------------------------------

int64_t OvHelperController::NowFileTime() {
    // Midnight of 1970-01-01 local time is 621355968000000000 ticks and gives 116444736000000000.
    // Being local time, the value shifts with the time zone and daylight saving.
    return engine::World::Current().clock().LocalNowTicks() - kFileTimeEpochTicks;
}

void OvHelperController::RecordLastTime() {
    world().preferences().SetString(LastTimeKey, std::to_string(NowFileTime()));
}

void OvHelperController::OnApplicationPause(bool paused) {
    if (paused && IsStart) RecordLastTime();
}

// Unlike a pause, a quit is recorded even when Start has not run.
void OvHelperController::OnApplicationQuit() { RecordLastTime(); }

int64_t OvHelperController::GetLastTime() const {
    const std::string stored = world().preferences().GetString(LastTimeKey, "");
    // No stored time, or one that does not parse, counts as now.
    if (const auto value = engine::NumberText::ParseInt64(stored)) return *value;
    return NowFileTime();
}

// Afterwards the offline time is about zero until a pause or quit stores a new time.
void OvHelperController::RemoveLastTime() { world().preferences().DeleteKey(LastTimeKey); }

OvHelperController::FileTimeSpan OvHelperController::GetOfflineTimeSpan() const {
    // One hour away gives 36000000000 ticks. The result is negative when the local clock has been
    // set back past the stored time.
    return FileTimeSpan(NowFileTime() - GetLastTime());
}

}  // namespace MyApp::Utils
