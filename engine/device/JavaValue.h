#pragma once
// JavaValue: one argument or result of a call across the Java bridge. It is null, a boolean, a
// number, a string, a Java object (by class and id) or a listener proxy of ours.
//
// Rules:
// - A null string and "no value" are the same null value (Java has no difference either).
// - Describe() gives the text the call log keeps: "null", "true", "3", "1.5", "\"text\"",
//   "<class#id>" for an object (its label for an enum constant) and "proxy:<interface>" for a proxy.
// - Typed readers (AsBool, AsInt, AsFloat, AsString) answer the given fallback for a value of
//   another type; numbers convert between int, float and double.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class JavaProxy;

// A Java object by class and id. Enum constants also carry their name as `label` ("BOTTOM").
struct JavaObjectRef {
    std::string className;
    uint64_t id = 0;
    std::string label;
    bool operator==(const JavaObjectRef&) const = default;
};

class JavaValue {
public:
    JavaValue() = default;
    JavaValue(std::nullptr_t) {}                                            // NOLINT: reads like Java null
    JavaValue(bool value) : value_(value) {}                                // NOLINT
    JavaValue(int value) : value_(value) {}                                 // NOLINT
    JavaValue(float value) : value_(value) {}                               // NOLINT
    JavaValue(double value) : value_(value) {}                              // NOLINT
    JavaValue(std::string value) : value_(std::move(value)) {}              // NOLINT
    JavaValue(const char* value) : value_(std::string(value)) {}            // NOLINT
    JavaValue(std::optional<std::string> value);                            // NOLINT: nullopt is null
    JavaValue(JavaObjectRef value) : value_(std::move(value)) {}            // NOLINT
    JavaValue(std::shared_ptr<JavaProxy> value);                            // NOLINT

    bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
    bool AsBool(bool fallback = false) const;
    int AsInt(int fallback = 0) const;
    float AsFloat(float fallback = 0.0f) const;
    std::optional<std::string> AsString() const;  // nullopt unless a string
    std::optional<JavaObjectRef> AsObject() const;
    std::shared_ptr<JavaProxy> AsProxy() const;

    std::string Describe() const;

private:
    std::variant<std::monostate, bool, int, float, double, std::string, JavaObjectRef, std::shared_ptr<JavaProxy>>
        value_;
};

using JavaArgs = std::vector<JavaValue>;

}  // namespace engine
