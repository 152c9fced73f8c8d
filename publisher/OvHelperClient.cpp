/*
 * Carries out the SDK services as static Java calls on the helper class and remembers the newest
 * client for the listeners. Methods go through CallHelper, or through CallText when the answer is
 * text. Apart from GetConfig, failures of the bridge are not caught here but left to the
 * SafeJavaCall in the facade. The activity read by the constructor is reused by the later calls
 * that need one.
 */
#include "publisher/OvHelperClient.h"

#include "engine/core/StaticState.h"
#include "engine/device/JavaBridge.h"
#include "engine/log/Log.h"
#include "engine/text/NumberText.h"
#include "publisher/AndroidJavaClient.h"
#include "publisher/OnExitListener.h"

namespace MyApp::Android {

namespace {

// Weak, so remembering the client does not keep it alive: it goes when its last owner drops it.
std::weak_ptr<OvHelperClient>& Last() {
    static std::weak_ptr<OvHelperClient> last;
    return last;
}

const engine::StaticState::Registration resetLast([] { Last().reset(); });

}  // namespace

OvHelperClient::OvHelperClient() {
    OnExitConfirm.Add([](EventSender, const EventArgs&) {});
    OnExitCancel.Add([](EventSender, const EventArgs&) {});
    OnInitSuccess.Add([](EventSender, const EventArgs&) {});
    engine::JavaBridge& bridge = engine::JavaBridge::Current();
    playerClass = engine::JavaBridge::kPlayerClass;
    activity = bridge.CurrentActivity();
    helper = bridge.NewObject(AndroidJavaClient::kHelperClass);
}

std::shared_ptr<OvHelperClient> OvHelperClient::Make() {
    auto client = std::make_shared<OvHelperClient>();
    // Set after construction has succeeded, so a constructor that throws leaves the former client
    // in place.
    Last() = client;
    return client;
}

std::shared_ptr<OvHelperClient> OvHelperClient::instance() { return Last().lock(); }

engine::JavaValue OvHelperClient::CallHelper(const std::string& method, engine::JavaArgs args) {
    return engine::JavaBridge::Current().CallStatic(AndroidJavaClient::kHelperClass, method, std::move(args));
}

std::string OvHelperClient::CallText(const std::string& method, engine::JavaArgs args) {
    return CallHelper(method, std::move(args)).AsString().value_or("");
}

void OvHelperClient::Init() { CallHelper("init", {activity}); }

std::string OvHelperClient::GetConfig() {
    try {
        // Caught here so that a failed call yields an empty JSON object; the facade's own fallback
        // would be an empty text. A null answer does not throw and still gives an empty text.
        return CallText("getConfig");
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("getConfig failed: ") + error.what());
        return "{}";
    }
}

std::string OvHelperClient::GetChannel() { return CallText("getChannel"); }

// Each call hands over a new listener, which holds no client and looks one up when the dialog is
// answered.
void OvHelperClient::Exit() { CallHelper("onExit", {activity, std::shared_ptr<engine::JavaProxy>(std::make_shared<OnExitListener>())}); }

void OvHelperClient::OpenTerms() { CallHelper("openTerms", {activity}); }

void OvHelperClient::OpenPrivacy() { CallHelper("openPrivacy", {activity}); }

std::string OvHelperClient::GetAppInfo(const std::string& k, const std::string& defVal) {
    // With k "lang" and defVal "en", a null answer becomes "" in CallText and then "en".
    const std::string text = CallText("getAppInfo", {".", k});
    return text.empty() ? defVal : text;
}

void OvHelperClient::OnMoreGames() { CallHelper("onMoreGame", {activity}); }

std::string OvHelperClient::GetAppName() { return CallText("getAppName"); }

std::string OvHelperClient::GetPackageName() { return CallText("getPackageName"); }

std::string OvHelperClient::GetVersionName() { return CallText("getAppVersionName"); }

int OvHelperClient::GetVersionCode() {
    const std::string text = CallText("getAppVersionCode");
    if (const auto code = engine::NumberText::ParseInt32(text)) return *code;
    engine::Log::Error("The app's version code is not a number: \"" + text + "\"; using 0");
    return 0;
}

void OvHelperClient::LogEvent(const std::string& name, const std::string& data) { CallHelper("logEvent", {name, data}); }

void OvHelperClient::ShowToast(const std::string& msg, int duration) { CallHelper("showToast", {activity, msg, duration}); }

void OvHelperClient::SetFloatAdPosition(int position) { ShowFloatAd(position); }

void OvHelperClient::ShowFloatAd(int position) { CallHelper("showFloatAd", {activity, position}); }

void OvHelperClient::HideFloatAd() { CallHelper("hideFloatAd", {activity}); }

bool OvHelperClient::IsStartFromGameCenter() { return CallHelper("isStartFromGameCenter").AsBool(); }

void OvHelperClient::StartFromGameCenter() { CallHelper("startFromGameCenter", {activity}); }

}  // namespace MyApp::Android
