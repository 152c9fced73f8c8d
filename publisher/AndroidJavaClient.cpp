/*
 * Ties a Java listener proxy to the current activity and gives the derived clients one route for
 * static calls on the helper class.
 */
#include "publisher/AndroidJavaClient.h"

#include "engine/device/JavaBridge.h"

namespace MyApp::Android {

AndroidJavaClient::AndroidJavaClient(std::string javaInterface) : engine::JavaProxy(std::move(javaInterface)) {
    engine::JavaBridge& bridge = engine::JavaBridge::Current();
    playerClass = engine::JavaBridge::kPlayerClass;
    activity = bridge.CurrentActivity();
    helper = bridge.NewObject(kHelperClass);
}

engine::JavaValue AndroidJavaClient::CallHelper(const std::string& method, engine::JavaArgs args) {
    // The call goes by class name, so the helper instance plays no part here.
    return engine::JavaBridge::Current().CallStatic(kHelperClass, method, std::move(args));
}

}  // namespace MyApp::Android
