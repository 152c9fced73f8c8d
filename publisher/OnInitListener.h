#pragma once
// OnInitListener: the Java proxy of "com.merulin.base.OnInitListener". onInitSuccess raises
// OnInitSuccess of the last OvHelperClient built; onInitFailure(code, msg) does nothing. Nothing in
// the game builds one (the SDK initialises by itself).

#include "engine/device/JavaProxy.h"

namespace MyApp::Android {

class OnInitListener : public engine::JavaProxy {
public:
    OnInitListener() : engine::JavaProxy("com.merulin.base.OnInitListener") {}
    void Invoke(const std::string& method, const engine::JavaArgs& args) override;
};

}  // namespace MyApp::Android
