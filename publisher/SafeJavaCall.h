#pragma once
// SafeJavaCall: runs a call that goes across the Java bridge and turns a failure of the call into
// an error log line and a fallback result, so a missing SDK method never escapes into a frame.

#include <exception>
#include <string>

#include "engine/log/Log.h"

namespace MyApp {

template <class R, class F>
R SafeJavaCall(const char* what, R fallback, F&& call) {
    try {
        return call();
    } catch (const std::exception& error) {
        engine::Log::Error(std::string(what) + ": " + error.what());
        return fallback;
    }
}

template <class F>
void SafeJavaCall(const char* what, F&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        engine::Log::Error(std::string(what) + ": " + error.what());
    }
}

}  // namespace MyApp
