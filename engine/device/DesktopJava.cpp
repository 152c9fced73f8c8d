/*
 * Defines the Java classes that game calls reach by name on the desktop, and registers them with a
 * bridge. The classes answer the members they know and pass other names to their JavaClass base.
 * Objects are plain references made of a class name, an id and a text, so a later call on one
 * finds its class again by name. Only the toast class keeps data between calls: makeText stores a
 * text under the new object's id, and show uses it up.
 */
#include "engine/device/DesktopJava.h"

#include <array>
#include <map>

#include "engine/core/World.h"
#include "engine/device/DesktopDevice.h"
#include "engine/device/DesktopSdkHelper.h"
#include "engine/device/JavaBridge.h"
#include "engine/log/Log.h"

namespace engine {

namespace {

// Fixed ids, so repeated reads of the activity or context give references with the same class and
// id.
constexpr uint64_t kActivityId = 1;
constexpr uint64_t kContextId = 2;

class PlayerClass : public JavaClass {
public:
    PlayerClass() : JavaClass(JavaBridge::kPlayerClass) {}
    JavaValue GetStatic(JavaBridge& bridge, const std::string& field) override {
        if (field != "currentActivity") return JavaClass::GetStatic(bridge, field);
        return JavaObjectRef{DesktopJava::kActivityClass, kActivityId, ""};
    }
};

class ActivityClass : public JavaClass {
public:
    ActivityClass() : JavaClass(DesktopJava::kActivityClass) {}
    JavaValue Call(JavaBridge& bridge, const JavaObjectRef& self, const std::string& method,
                   const JavaArgs& args) override {
        if (method == "getApplicationContext") return JavaObjectRef{DesktopJava::kContextClass, kContextId, ""};
        if (method == "runOnUiThread") {
            // The UI thread keeps the runnable until it has run, as Android does.
            if (std::shared_ptr<JavaProxy> runnable = args.empty() ? nullptr : args[0].AsProxy()) {
                // Queued even when the caller is already on the main thread, so run never happens
                // inside this call. Unlike a listener report through Deliver, it leaves no
                // Callback record.
                bridge.RunOnUiThread([runnable] { runnable->Invoke("run", {}); });
            }
            return {};
        }
        if (method == "HideSplash" || method == "OpenTerms" || method == "OpenPrivacy" || method == "OpenHelp") {
            Log::Info("Desktop activity: " + method + " (nothing to do on the desktop)");
            return {};
        }
        return JavaClass::Call(bridge, self, method, args);
    }
};

// Has no members of its own; it is registered so that a call on a context reference finds a class
// and ends in the JavaClass base.
class ContextClass : public JavaClass {
public:
    ContextClass() : JavaClass(DesktopJava::kContextClass) {}
};

class ToastClass : public JavaClass {
public:
    explicit ToastClass(World& world) : JavaClass(DesktopJava::kToastClass), world_(world) {}
    JavaValue GetStatic(JavaBridge& bridge, const std::string& field) override {
        if (field == "LENGTH_SHORT") return 0;
        if (field == "LENGTH_LONG") return 1;
        return JavaClass::GetStatic(bridge, field);
    }
    JavaValue CallStatic(JavaBridge& bridge, const std::string& method, const JavaArgs& args) override {
        if (method != "makeText") return JavaClass::CallStatic(bridge, method, args);
        // Making the object through the bridge gives it a fresh id and adds a record: one toast
        // leaves Static makeText, New <init>, then Instance show.
        JavaObjectRef toast = bridge.NewObject(name());
        texts_[toast.id] = args.size() > 1 ? args[1].AsString().value_or("") : "";
        return toast;
    }
    JavaValue Call(JavaBridge& bridge, const JavaObjectRef& self, const std::string& method,
                   const JavaArgs& args) override {
        if (method != "show") return JavaClass::Call(bridge, self, method, args);
        const auto found = texts_.find(self.id);
        if (found != texts_.end()) {
            world_.GetSystem<DesktopDevice>().toasts().Show(found->second);
            // The text goes with the first show, so a second show of the same object does nothing.
            texts_.erase(found);
        }
        return {};
    }

private:
    // The device is looked up at show time, not kept here: this class is built inside the bridge's
    // constructor, and DesktopDevice needs the bridge for its own.
    World& world_;
    std::map<uint64_t, std::string> texts_;
};

class AdPositionClass : public JavaClass {
public:
    AdPositionClass() : JavaClass(DesktopJava::kAdPositionClass) {}
    JavaValue GetStatic(JavaBridge& bridge, const std::string& field) override {
        static constexpr std::array<const char*, 12> kNames = {"NONE",       "TOP",         "BOTTOM",
                                                               "TOPLEFT",    "TOPRIGHT",    "BOTTOMLEFT",
                                                               "BOTTOMRIGHT", "CENTER",     "LEFTCENTER",
                                                               "RIGHTCENTER", "TOPCENTER",  "BOTTOMCENTER"};
        for (size_t i = 0; i < kNames.size(); ++i) {
            // Ids follow the order of the names, starting at 1: "BOTTOM" is at index 2, so it gets
            // id 3. Reordering the names changes the ids.
            if (field == kNames[i]) return JavaObjectRef{name(), i + 1, field};
        }
        return JavaClass::GetStatic(bridge, field);
    }
};

}  // namespace

void DesktopJava::Install(JavaBridge& bridge, World& world) {
    bridge.RegisterClass(std::make_unique<PlayerClass>());
    bridge.RegisterClass(std::make_unique<ActivityClass>());
    bridge.RegisterClass(std::make_unique<ContextClass>());
    bridge.RegisterClass(std::make_unique<ToastClass>(world));
    bridge.RegisterClass(std::make_unique<AdPositionClass>());
    bridge.RegisterClass(std::make_unique<DesktopSdkHelper>(world));
}

}  // namespace engine
