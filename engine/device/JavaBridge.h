#pragma once
// JavaBridge: the seam between game code and Java classes (the platform's own and the publisher's
// SDK). Game code names classes, methods and fields as text, exactly as on a device; on the desktop
// every class is a stand-in registered here (see DesktopJava.h for the ones every World gets).
//
// Rules:
// - CallStatic, GetStatic, Call and NewObject go to the registered class of that name; an unknown
//   class, method or field throws JavaException in the caller, as the device bridge does.
// - Every call is recorded, in call order, before it runs (kind, class, member, arguments), so tests
//   can read the exact sequence a client made. The record keeps the last kMaxRecordedCalls calls.
// - Deliver(proxy, method, args) is how Java code calls a listener proxy back: the call is posted to
//   the main-thread queue and runs at the start of a frame, in post order, whatever thread posted it;
//   a proxy that is gone by then is skipped. Calls are recorded when they run (kind Callback).
// - RunOnUiThread posts an action the same way (the desktop's UI thread is the main thread).
// - CurrentActivity() reads the static "currentActivity" of the player class kPlayerClass.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/device/JavaClass.h"
#include "engine/device/JavaProxy.h"
#include "engine/device/JavaValue.h"

namespace engine {

class World;

enum class JavaCallKind { Static, Field, Instance, New, Callback };

struct JavaCall {
    JavaCallKind kind = JavaCallKind::Static;
    std::string className;  // for callbacks: the proxy's interface
    std::string member;
    JavaArgs args;

    // "Helper.loadBannerAd(<activity>, BOTTOM, proxy:...)" style text for test messages.
    std::string Describe() const;
};

class JavaBridge : public WorldSystem {
public:
    static constexpr const char* kPlayerClass = "org.grove.engine.Player";
    static constexpr size_t kMaxRecordedCalls = 4096;

    explicit JavaBridge(World& world);
    ~JavaBridge() override;

    // The bridge of the current World.
    static JavaBridge& Current();

    void RegisterClass(std::unique_ptr<JavaClass> javaClass);
    // The registered stand-in of that name as its own type, or nullptr.
    template <class T>
    T* Find(const std::string& className) const {
        return dynamic_cast<T*>(FindClass(className));
    }

    JavaValue CallStatic(const std::string& className, const std::string& method, JavaArgs args = {});
    JavaValue GetStatic(const std::string& className, const std::string& field);
    JavaValue Call(const JavaValue& object, const std::string& method, JavaArgs args = {});
    JavaObjectRef NewObject(const std::string& className, JavaArgs args = {});
    JavaValue CurrentActivity();

    void Deliver(const std::weak_ptr<JavaProxy>& proxy, std::string method, JavaArgs args = {});
    // The same for a proxy the Java side holds on to until the call has run (a one-shot listener).
    void DeliverHeld(std::shared_ptr<JavaProxy> proxy, std::string method, JavaArgs args = {});
    void RunOnUiThread(std::function<void()> action);

    const std::deque<JavaCall>& Calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }
    // The recorded calls of one member name, oldest first.
    std::vector<JavaCall> CallsOf(const std::string& member) const;

private:
    JavaClass* FindClass(const std::string& className) const;
    JavaClass& Require(const std::string& className) const;
    void Record(JavaCallKind kind, const std::string& className, const std::string& member, const JavaArgs& args);

    World& world_;
    std::vector<std::unique_ptr<JavaClass>> classes_;
    std::deque<JavaCall> calls_;
    uint64_t nextObjectId_ = 1;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
