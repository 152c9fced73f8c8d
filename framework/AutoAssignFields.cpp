/*
 * Fills a component's marked fields by running the assign function of each mark, and logs every
 * result. SetComponent supplies both the target and its type's mark list, so Assign needs no
 * knowledge of the concrete type.
 */
#include "framework/AutoAssignFields.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // The demangler returns a malloc'd buffer, hence free as the deleter. If it fails, the raw
    // type name is used; otherwise "engine::Text" is cut after the last "::" to "Text".
    std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                         &std::free);
    std::string name = status == 0 && readable ? std::string(readable.get()) : std::string(type.name());
    // The class's own name, without its namespaces.
    const size_t scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace

std::string AutoAssignFields::Describe(const engine::Component& component) {
    return component.gameObject().name() + " (" + TypeName(typeid(component)) + ")";
}

void AutoAssignFields::Assign() {
    engine::Component* target = component_.Get();
    if (target == nullptr || marks_ == nullptr) return;
    engine::Log::Info("Component = " + Describe(*target));
    for (const AutoAssignAttribute& mark : marks_()) {
        // The call itself stores the field; the pointer it returns serves only the log.
        const engine::Component* found = mark.assign(*target);
        engine::Log::Info("Assign " + (found != nullptr ? Describe(*found) : std::string("null")) + " => " +
                          std::string(mark.fieldName));
    }
}
