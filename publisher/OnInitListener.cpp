/*
 * Passes on a successful init report, holding the client by shared pointer until its handlers have
 * returned; other methods are ignored.
 */
#include "publisher/OnInitListener.h"

#include "publisher/OvHelperClient.h"

namespace MyApp::Android {

void OnInitListener::Invoke(const std::string& method, const engine::JavaArgs&) {
    if (method != "onInitSuccess") return;
    if (const std::shared_ptr<OvHelperClient> client = OvHelperClient::instance()) client->OnInitSuccess.Raise(client.get());
}

}  // namespace MyApp::Android
