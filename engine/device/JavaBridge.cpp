/*
 * Routes calls from game code to registered classes by name, and calls from those classes back to
 * listener proxies. A forward call runs at once in its caller: it is recorded, its class is looked
 * up, and the class answers or throws. A callback waits in the World's main-thread queue and is
 * recorded only when it runs. Queued work holds a weak flag of the bridge, since it may outlive
 * the bridge.
 */
#include "engine/device/JavaBridge.h"

#include "engine/core/World.h"
#include "engine/device/DesktopJava.h"
#include "engine/log/Log.h"

namespace engine {

// Class "A", member "b" and two arguments give "A.b(x, y)"; a field read gives just "A.b".
std::string JavaCall::Describe() const {
    std::string text = className + "." + member;
    if (kind == JavaCallKind::Field) return text;
    text += "(";
    for (size_t i = 0; i < args.size(); ++i) text += (i == 0 ? "" : ", ") + args[i].Describe();
    return text + ")";
}

// The classes are installed while the bridge is still being built, so their constructors must not
// ask the World for it.
JavaBridge::JavaBridge(World& world) : world_(world) { DesktopJava::Install(*this, world); }

JavaBridge::~JavaBridge() { *alive_ = false; }

JavaBridge& JavaBridge::Current() { return World::Current().GetSystem<JavaBridge>(); }

void JavaBridge::RegisterClass(std::unique_ptr<JavaClass> javaClass) {
    for (auto& existing : classes_) {
        if (existing->name() == javaClass->name()) {
            // Replaces a class of the same name in place, which destroys the old one; pointers got
            // earlier from Find to it are then invalid.
            existing = std::move(javaClass);
            return;
        }
    }
    classes_.push_back(std::move(javaClass));
}

JavaClass* JavaBridge::FindClass(const std::string& className) const {
    for (const auto& javaClass : classes_) {
        if (javaClass->name() == className) return javaClass.get();
    }
    return nullptr;
}

JavaClass& JavaBridge::Require(const std::string& className) const {
    JavaClass* found = FindClass(className);
    if (found == nullptr) throw JavaException("java.lang.ClassNotFoundException: " + className);
    return *found;
}

void JavaBridge::Record(JavaCallKind kind, const std::string& className, const std::string& member,
                        const JavaArgs& args) {
    // Drops the oldest record first, so the size never goes above kMaxRecordedCalls.
    if (calls_.size() >= kMaxRecordedCalls) calls_.pop_front();
    calls_.push_back({kind, className, member, args});
}

JavaValue JavaBridge::CallStatic(const std::string& className, const std::string& method, JavaArgs args) {
    // Recorded before the lookup, so a call to an unknown class is in the record even though it
    // throws.
    Record(JavaCallKind::Static, className, method, args);
    return Require(className).CallStatic(*this, method, args);
}

JavaValue JavaBridge::GetStatic(const std::string& className, const std::string& field) {
    Record(JavaCallKind::Field, className, field, {});
    return Require(className).GetStatic(*this, field);
}

JavaValue JavaBridge::Call(const JavaValue& object, const std::string& method, JavaArgs args) {
    const std::optional<JavaObjectRef> self = object.AsObject();
    // A call on null has no class name to record, so it throws without leaving a record.
    if (!self) throw JavaException("java.lang.NullPointerException: " + method + " on null");
    Record(JavaCallKind::Instance, self->className, method, args);
    return Require(self->className).Call(*this, *self, method, args);
}

JavaObjectRef JavaBridge::NewObject(const std::string& className, JavaArgs args) {
    Record(JavaCallKind::New, className, "<init>", args);
    // Called only for its exception: an unknown class throws before an id is used up.
    Require(className);
    return JavaObjectRef{className, nextObjectId_++, ""};
}

JavaValue JavaBridge::CurrentActivity() { return GetStatic(kPlayerClass, "currentActivity"); }

void JavaBridge::Deliver(const std::weak_ptr<JavaProxy>& proxy, std::string method, JavaArgs args) {
    std::weak_ptr<bool> bridgeAlive = alive_;
    world_.mainThreadQueue()->Post(
        [this, bridgeAlive, proxy, method = std::move(method), args = std::move(args)] {
            // The lock keeps the listener alive through its own callback, even if the callback
            // drops the last other reference. The bridge is checked before Record touches its
            // members.
            const std::shared_ptr<JavaProxy> target = proxy.lock();
            if (!target || bridgeAlive.expired()) return;
            Record(JavaCallKind::Callback, target->javaInterface(), method, args);
            // A std::exception from a listener is logged and stops here, so it does not escape
            // into the code that runs the queue.
            try {
                target->Invoke(method, args);
            } catch (const std::exception& error) {
                Log::Error(std::string("A Java callback failed: ") + error.what());
            }
        });
}

void JavaBridge::DeliverHeld(std::shared_ptr<JavaProxy> proxy, std::string method, JavaArgs args) {
    // Deliver itself keeps only a weak reference, so a one-shot listener with no other owner would
    // be gone before its report ran.
    std::weak_ptr<JavaProxy> weak = proxy;
    Deliver(weak, std::move(method), std::move(args));
    // Keeps the proxy alive until the delivery above has run (posted work runs in post order).
    world_.mainThreadQueue()->Post([held = std::move(proxy)] {});
}

void JavaBridge::RunOnUiThread(std::function<void()> action) {
    std::weak_ptr<bool> bridgeAlive = alive_;
    world_.mainThreadQueue()->Post([bridgeAlive, action = std::move(action)] {
        // An empty action is skipped, since calling an empty std::function would throw.
        if (!bridgeAlive.expired() && action) action();
    });
}

std::vector<JavaCall> JavaBridge::CallsOf(const std::string& member) const {
    std::vector<JavaCall> found;
    for (const JavaCall& call : calls_) {
        if (call.member == member) found.push_back(call);
    }
    return found;
}

}  // namespace engine
