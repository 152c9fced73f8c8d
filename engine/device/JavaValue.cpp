/*
 * Builds values from optional input, reads them back by type and turns them into log text. All of
 * it works on one variant whose first alternative means null, so a default-built value is null.
 * The readers test the stored type and answer a fallback, nullopt or nullptr on a mismatch; none
 * throws.
 */
#include "engine/device/JavaValue.h"

#include "engine/device/JavaProxy.h"
#include "engine/text/NumberText.h"

namespace engine {

JavaValue::JavaValue(std::optional<std::string> value) {
    // An empty optional leaves the variant on its null alternative, while an empty string inside
    // the optional is kept as a string.
    if (value) value_ = std::move(*value);
}

JavaValue::JavaValue(std::shared_ptr<JavaProxy> value) {
    // A null pointer becomes the null value, so IsNull is true for it and Describe can dereference
    // a stored proxy unchecked.
    if (value) value_ = std::move(value);
}

bool JavaValue::AsBool(bool fallback) const {
    // Numbers are not converted here: an int 1 gives the fallback.
    if (const bool* b = std::get_if<bool>(&value_)) return *b;
    return fallback;
}

int JavaValue::AsInt(int fallback) const {
    if (const int* i = std::get_if<int>(&value_)) return *i;
    // The cast cuts towards zero: 2.9 gives 2 and -2.9 gives -2.
    if (const float* f = std::get_if<float>(&value_)) return static_cast<int>(*f);
    if (const double* d = std::get_if<double>(&value_)) return static_cast<int>(*d);
    return fallback;
}

float JavaValue::AsFloat(float fallback) const {
    if (const float* f = std::get_if<float>(&value_)) return *f;
    if (const int* i = std::get_if<int>(&value_)) return static_cast<float>(*i);
    if (const double* d = std::get_if<double>(&value_)) return static_cast<float>(*d);
    return fallback;
}

std::optional<std::string> JavaValue::AsString() const {
    if (const std::string* s = std::get_if<std::string>(&value_)) return *s;
    return std::nullopt;
}

std::optional<JavaObjectRef> JavaValue::AsObject() const {
    if (const JavaObjectRef* o = std::get_if<JavaObjectRef>(&value_)) return *o;
    return std::nullopt;
}

std::shared_ptr<JavaProxy> JavaValue::AsProxy() const {
    if (const auto* p = std::get_if<std::shared_ptr<JavaProxy>>(&value_)) return *p;
    return nullptr;
}

std::string JavaValue::Describe() const {
    struct Visitor {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int i) const { return std::to_string(i); }
        std::string operator()(float f) const { return NumberText::FormatGeneral15(static_cast<double>(f), Culture::Invariant()); }
        std::string operator()(double d) const { return NumberText::FormatGeneral15(d, Culture::Invariant()); }
        std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
        std::string operator()(const JavaObjectRef& o) const {
            // The label wins over class and id. Without one, class Foo with id 3 reads "<Foo#3>".
            if (!o.label.empty()) return o.label;
            return "<" + o.className + "#" + std::to_string(o.id) + ">";
        }
        std::string operator()(const std::shared_ptr<JavaProxy>& p) const { return "proxy:" + p->javaInterface(); }
    };
    return std::visit(Visitor{}, value_);
}

}  // namespace engine
