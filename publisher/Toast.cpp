/*
 * Shows a toast in two stages. ShowMessage fetches the application context on the caller's thread
 * and posts a Runnable to the activity; when Java calls its run method, the proxy builds the toast
 * and shows it.
 */
#include "publisher/Toast.h"

#include "engine/device/JavaBridge.h"
#include "engine/device/JavaProxy.h"
#include "publisher/SafeJavaCall.h"

namespace MyApp::Utils {

namespace {

constexpr const char* kToastClass = "android.widget.Toast";

// The Runnable handed to the UI thread.
class ShowToastRunnable : public engine::JavaProxy {
public:
    // Context and text are held by value because run may come after the caller's string is gone.
    ShowToastRunnable(engine::JavaValue context, std::string message)
        : engine::JavaProxy("java.lang.Runnable"), context_(std::move(context)), message_(std::move(message)) {}

    void Invoke(const std::string& method, const engine::JavaArgs&) override {
        if (method != "run") return;
        // Java may get here after ShowMessage has returned, when the guard there no longer covers
        // the call, so failures are caught here as well.
        SafeJavaCall("Toast", [&] {
            engine::JavaBridge& bridge = engine::JavaBridge::Current();
            const engine::JavaValue length = bridge.GetStatic(kToastClass, "LENGTH_SHORT");
            const engine::JavaValue toast = bridge.CallStatic(kToastClass, "makeText", {context_, message_, length});
            bridge.Call(toast, "show");
        });
    }

private:
    engine::JavaValue context_;
    std::string message_;
};

}  // namespace

void Toast::ShowMessage(const std::string& msg) {
    SafeJavaCall("Toast", [&] {
        engine::JavaBridge& bridge = engine::JavaBridge::Current();
        const engine::JavaValue activity = bridge.CurrentActivity();
        const engine::JavaValue context = bridge.Call(activity, "getApplicationContext");
        bridge.Call(activity, "runOnUiThread", {std::shared_ptr<engine::JavaProxy>(std::make_shared<ShowToastRunnable>(context, msg))});
    });
}

}  // namespace MyApp::Utils
