#pragma once
// OnExitListener: the Java proxy of "com.merulin.base.OnExitListener" handed to the SDK's exit
// dialog. onExitConfirm raises OnExitConfirm of the last OvHelperClient built, or quits the game at
// once when there is none; onExitCancel raises its OnExitCancel (nothing without a client).

#include "engine/device/JavaProxy.h"

namespace MyApp::Android {

class OnExitListener : public engine::JavaProxy {
public:
    OnExitListener() : engine::JavaProxy("com.merulin.base.OnExitListener") {}
    void Invoke(const std::string& method, const engine::JavaArgs& args) override;
};

}  // namespace MyApp::Android
