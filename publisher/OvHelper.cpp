/*
 * Holds one shared facade that passes each service call to its client and raises the client's
 * three events again as its own. The operations go through one of two Forward templates, which
 * test for a client and run the call under SafeJavaCall: one returns a fallback, the other serves
 * calls without a result. Instance() builds the facade on demand, and a static-state reset drops
 * it so that the next call builds another.
 */
#include "publisher/OvHelper.h"

#include "engine/core/StaticState.h"
#include "publisher/MyAppClientFactory.h"
#include "publisher/SafeJavaCall.h"

namespace MyApp::Api {

namespace {

// A function-local static is built on first use, so it exists whichever file's static initialisers
// run first.
std::unique_ptr<OvHelper>& Shared() {
    static std::unique_ptr<OvHelper> shared;
    return shared;
}

// Dropping the facade ends the life of references taken from Instance(), so ask for it again
// rather than keep one across a reset.
const engine::StaticState::Registration resetShared([] { Shared().reset(); });

}  // namespace

OvHelper::OvHelper() : client(MyAppClientFactory::GetHelperClient()) {
    if (!client) return;
    relays_.Relay(client->OnExitConfirm, OnExitConfirm, this);
    relays_.Relay(client->OnExitCancel, OnExitCancel, this);
    relays_.Relay(client->OnInitSuccess, OnInitSuccess, this);
}

OvHelper& OvHelper::Instance() {
    auto& shared = Shared();
    // A facade whose client could not be built is kept as well: until the next reset it answers
    // with fallbacks and does not try again.
    if (!shared) shared = std::make_unique<OvHelper>();
    return *shared;
}

// R comes from the fallback argument, which is why text getters pass std::string() and not a
// literal.
template <class R, class F>
R OvHelper::Forward(const char* what, R fallback, F&& call) {
    if (!client) return fallback;
    return SafeJavaCall(what, fallback, [&] { return call(*client); });
}

template <class F>
void OvHelper::Forward(const char* what, F&& call) {
    if (client) SafeJavaCall(what, [&] { call(*client); });
}

using Client = Common::IOvHelperClient;

void OvHelper::Init() { Forward("Init", [](Client& c) { c.Init(); }); }
std::string OvHelper::GetConfig() { return Forward("GetConfig", std::string(), [](Client& c) { return c.GetConfig(); }); }
std::string OvHelper::GetChannel() { return Forward("GetChannel", std::string(), [](Client& c) { return c.GetChannel(); }); }
void OvHelper::Exit() { Forward("Exit", [](Client& c) { c.Exit(); }); }
void OvHelper::OpenTerms() { Forward("OpenTerms", [](Client& c) { c.OpenTerms(); }); }
void OvHelper::OpenPrivacy() { Forward("OpenPrivacy", [](Client& c) { c.OpenPrivacy(); }); }
std::string OvHelper::GetAppInfo(const std::string& k, const std::string& defVal) {
    // defVal serves twice: as the fallback here, and inside the client for a null or empty answer.
    return Forward("GetAppInfo", defVal, [&](Client& c) { return c.GetAppInfo(k, defVal); });
}
void OvHelper::OnMoreGames() { Forward("OnMoreGames", [](Client& c) { c.OnMoreGames(); }); }
std::string OvHelper::GetAppName() { return Forward("GetAppName", std::string(), [](Client& c) { return c.GetAppName(); }); }
std::string OvHelper::GetPackageName() {
    return Forward("GetPackageName", std::string(), [](Client& c) { return c.GetPackageName(); });
}
std::string OvHelper::GetVersionName() {
    return Forward("GetVersionName", std::string(), [](Client& c) { return c.GetVersionName(); });
}
int OvHelper::GetVersionCode() { return Forward("GetVersionCode", 0, [](Client& c) { return c.GetVersionCode(); }); }
void OvHelper::LogEvent(const std::string& name, const std::string& data) {
    Forward("LogEvent", [&](Client& c) { c.LogEvent(name, data); });
}
void OvHelper::ShowToast(const std::string& msg, int duration) {
    Forward("ShowToast", [&](Client& c) { c.ShowToast(msg, duration); });
}
void OvHelper::SetFloatAdPosition(int position) {
    Forward("SetFloatAdPosition", [&](Client& c) { c.SetFloatAdPosition(position); });
}
void OvHelper::ShowFloatAd(int position) { Forward("ShowFloatAd", [&](Client& c) { c.ShowFloatAd(position); }); }
void OvHelper::HideFloatAd() { Forward("HideFloatAd", [](Client& c) { c.HideFloatAd(); }); }
bool OvHelper::IsStartFromGameCenter() {
    return Forward("IsStartFromGameCenter", false, [](Client& c) { return c.IsStartFromGameCenter(); });
}
void OvHelper::StartFromGameCenter() { Forward("StartFromGameCenter", [](Client& c) { c.StartFromGameCenter(); }); }

}  // namespace MyApp::Api
