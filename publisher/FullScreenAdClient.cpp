/*
 * Maps full-screen operations onto static helper calls and hands incoming callbacks to the shared
 * report code.
 */
#include "publisher/FullScreenAdClient.h"

#include "publisher/AdListenerReports.h"

namespace MyApp::Android {

void FullScreenAdClient::Create(const std::string&) {}

// Listener() uses shared_from_this, which throws unless a shared_ptr already owns the client, so
// loading cannot move into the constructor.
void FullScreenAdClient::LoadAd() { CallHelper("loadFullScreenAd", {activity, Listener()}); }

bool FullScreenAdClient::IsLoaded() { return CallHelper("isFullScreenAdLoaded", {activity}).AsBool(); }

void FullScreenAdClient::ShowAd() { CallHelper("showFullScreenAd", {activity}); }

void FullScreenAdClient::Destroy() { CallHelper("destroyFullScreenAd", {activity}); }

void FullScreenAdClient::Invoke(const std::string& method, const engine::JavaArgs& args) {
    RaiseSharedAdReport(*this, method, args);
}

}  // namespace MyApp::Android
