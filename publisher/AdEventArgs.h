#pragma once
// The arguments of the ad reports that carry some: a failure (code and message; the SDK's message
// may be null) and a reward (its type and amount).

#include <optional>
#include <string>

#include "publisher/AdEvent.h"

namespace MyApp::Api {

struct FailedEventArgs : EventArgs {
    int Code = 0;
    std::optional<std::string> Message;  // nullopt: the SDK gave no reason
};

struct Reward : EventArgs {
    std::string Type;
    double Amount = 0.0;
};

}  // namespace MyApp::Api
