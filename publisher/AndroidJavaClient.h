#pragma once
// AndroidJavaClient: what every Android client of the publisher kit holds and does: it is a Java
// listener proxy of its own interface, and it calls the SDK's class "com.merulin.base.Helper".
//
// Rules:
// - Building one reads, in this order, the player class's current activity (once, kept in
//   `activity`) and makes a new Helper object with no arguments (`helper`).
// - CallHelper makes a static call on the Helper class through the bridge; a failing Java call
//   throws the bridge's JavaException to the caller (the facades above catch and log it).
// - Listener() is the client itself as the proxy the SDK calls back (through the bridge's
//   main-thread relay). Clients are always made by std::make_shared.

#include <memory>
#include <string>

#include "engine/device/JavaProxy.h"
#include "engine/device/JavaValue.h"

namespace MyApp::Android {

class AndroidJavaClient : public engine::JavaProxy, public std::enable_shared_from_this<AndroidJavaClient> {
public:
    static constexpr const char* kHelperClass = "com.merulin.base.Helper";
    static constexpr const char* kAdListener = "com.merulin.base.OnAdListener";

    explicit AndroidJavaClient(std::string javaInterface);

    std::string playerClass;
    engine::JavaValue activity;
    engine::JavaValue helper;

protected:
    engine::JavaValue CallHelper(const std::string& method, engine::JavaArgs args = {});
    std::shared_ptr<engine::JavaProxy> Listener() { return shared_from_this(); }
};

}  // namespace MyApp::Android
