#pragma once
// JavaClass: the desktop stand-in of one Java class, answering what the game asks of it through the
// bridge: static calls, static fields, instance calls and construction. Each operation it does not
// answer throws JavaException, as a missing method or field does on a device.

#include <stdexcept>
#include <string>

#include "engine/device/JavaValue.h"

namespace engine {

class JavaBridge;

class JavaException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class JavaClass {
public:
    explicit JavaClass(std::string name) : name_(std::move(name)) {}
    virtual ~JavaClass() = default;
    JavaClass(const JavaClass&) = delete;
    JavaClass& operator=(const JavaClass&) = delete;

    const std::string& name() const { return name_; }

    virtual JavaValue CallStatic(JavaBridge& bridge, const std::string& method, const JavaArgs& args);
    virtual JavaValue GetStatic(JavaBridge& bridge, const std::string& field);
    virtual JavaValue Call(JavaBridge& bridge, const JavaObjectRef& self, const std::string& method,
                           const JavaArgs& args);

protected:
    [[noreturn]] void NoSuchMethod(const std::string& method) const;
    [[noreturn]] void NoSuchField(const std::string& field) const;

private:
    std::string name_;
};

}  // namespace engine
