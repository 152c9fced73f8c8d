#pragma once
// The SDK listener reports every ad client shares, and how they become the client's events.
// FailureFromJava turns onAdFailed(String reason) into the kit's failure arguments: code 0 and the
// reason (null stays null).

#include <string>

#include "engine/device/JavaValue.h"
#include "publisher/AdEventArgs.h"

namespace MyApp::Android {

inline Api::FailedEventArgs FailureFromJava(const engine::JavaArgs& args) {
    Api::FailedEventArgs failure;
    failure.Code = 0;
    if (!args.empty()) failure.Message = args[0].AsString();
    return failure;
}

// Raises the client's event for the reports every ad unit has (onAdLoaded, onAdFailed, onAdOpened,
// onAdClosed, onAdLeftApplication), with the client as the sender; false for any other report,
// which the client handles itself.
template <class Client>
bool RaiseSharedAdReport(Client& client, const std::string& method, const engine::JavaArgs& args) {
    if (method == "onAdLoaded") {
        client.OnAdLoaded.Raise(&client);
    } else if (method == "onAdFailed") {
        client.OnAdFailed.Raise(&client, FailureFromJava(args));
    } else if (method == "onAdOpened") {
        client.OnAdOpened.Raise(&client);
    } else if (method == "onAdClosed") {
        client.OnAdClosed.Raise(&client);
    } else if (method == "onAdLeftApplication") {
        client.OnAdLeavingApplication.Raise(&client);
    } else {
        return false;
    }
    return true;
}

}  // namespace MyApp::Android
