#pragma once
// Turns the SDK's onAdFailed(String reason) into the kit's failure arguments: code 0 and the
// reason (null stays null).

#include "engine/device/JavaValue.h"
#include "publisher/AdEventArgs.h"

namespace MyApp::Android {

inline Api::FailedEventArgs FailureFromJava(const engine::JavaArgs& args) {
    Api::FailedEventArgs failure;
    failure.Code = 0;
    if (!args.empty()) failure.Message = args[0].AsString();
    return failure;
}

}  // namespace MyApp::Android
