/*
 * The base answers of a Java class: every call or static field read throws a JavaException naming
 * the class and member, as in "java.lang.NoSuchMethodError: Foo.bar". A subclass overrides what it
 * supports and can throw the same way.
 */
#include "engine/device/JavaClass.h"

namespace engine {

JavaValue JavaClass::CallStatic(JavaBridge&, const std::string& method, const JavaArgs&) { NoSuchMethod(method); }

JavaValue JavaClass::GetStatic(JavaBridge&, const std::string& field) { NoSuchField(field); }

JavaValue JavaClass::Call(JavaBridge&, const JavaObjectRef&, const std::string& method, const JavaArgs&) {
    NoSuchMethod(method);
}

void JavaClass::NoSuchMethod(const std::string& method) const {
    throw JavaException("java.lang.NoSuchMethodError: " + name_ + "." + method);
}

void JavaClass::NoSuchField(const std::string& field) const {
    throw JavaException("java.lang.NoSuchFieldError: " + name_ + "." + field);
}

}  // namespace engine
