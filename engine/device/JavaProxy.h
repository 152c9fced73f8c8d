#pragma once
// JavaProxy: an object of ours that implements a Java interface, so that Java code calls it back by
// method name (an ad listener, an exit-dialog listener). A subclass answers Invoke.
//
// Rules:
// - Java code never calls a proxy directly: it hands the call to JavaBridge::Deliver, which runs
//   Invoke on the main thread at the start of a later frame (or the current frame's queue pass),
//   in the order the calls were made. A proxy destroyed meanwhile is not called.
// - Proxies are held by shared pointer by their owners and by weak pointer by the Java side.

#include <string>

#include "engine/device/JavaValue.h"

namespace engine {

class JavaProxy {
public:
    explicit JavaProxy(std::string javaInterface) : javaInterface_(std::move(javaInterface)) {}
    virtual ~JavaProxy() = default;
    JavaProxy(const JavaProxy&) = delete;
    JavaProxy& operator=(const JavaProxy&) = delete;

    const std::string& javaInterface() const { return javaInterface_; }

    // Runs the named callback; an unknown method name is ignored.
    virtual void Invoke(const std::string& method, const JavaArgs& args) = 0;

private:
    std::string javaInterface_;
};

}  // namespace engine
