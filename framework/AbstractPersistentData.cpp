#include "framework/AbstractPersistentData.h"

#include <map>
#include <typeinfo>

#include "engine/log/Log.h"

namespace {

// The table is code metadata, the same in every World, so it is not reset between Worlds.
std::map<std::string, AbstractPersistentData::Factory, std::less<>>& Types() {
    static std::map<std::string, AbstractPersistentData::Factory, std::less<>> types;
    return types;
}

}  // namespace

void AbstractPersistentData::RegisterType(std::string_view typeName, Factory factory) {
    if (typeName.empty() || factory == nullptr) {
        engine::Log::Error("Record type registration refused: empty name or no factory");
        return;
    }
    auto& types = Types();
    const auto found = types.find(typeName);
    if (found == types.end()) {
        types.emplace(std::string(typeName), factory);
        return;
    }
    if (found->second != factory) {
        // Two factories of one class may differ across translation units; compare what they make.
        const auto existing = found->second();
        const auto offered = factory();
        if (typeid(*existing) != typeid(*offered)) {
            engine::Log::Error("Record type " + std::string(typeName) + " is already registered for another class");
        }
    }
}

bool AbstractPersistentData::IsRegistered(std::string_view typeName) { return Types().contains(typeName); }

std::unique_ptr<AbstractPersistentData> AbstractPersistentData::CreateType(std::string_view typeName) {
    const auto& types = Types();
    const auto found = types.find(typeName);
    if (found == types.end()) return nullptr;
    return found->second();
}
