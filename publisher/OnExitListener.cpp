/*
 * Routes the exit dialog's two answers to the client that is current when the answer arrives, not
 * when the dialog was opened.
 */
#include "publisher/OnExitListener.h"

#include "engine/app/Application.h"
#include "publisher/OvHelperClient.h"

namespace MyApp::Android {

void OnExitListener::Invoke(const std::string& method, const engine::JavaArgs&) {
    // This shared pointer keeps the client alive while its handlers run.
    const std::shared_ptr<OvHelperClient> client = OvHelperClient::instance();
    if (method == "onExitConfirm") {
        if (client) {
            client->OnExitConfirm.Raise(client.get());
        } else {
            engine::Application::Quit();
        }
    } else if (method == "onExitCancel") {
        if (client) client->OnExitCancel.Raise(client.get());
    }
}

}  // namespace MyApp::Android
