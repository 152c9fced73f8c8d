#pragma once
// RecordTypes: the record classes one record store can build from its text, by their stored name.
//
// Every store names the classes it holds when it is made (PersistentDataStorage::Initialize), so a
// store reads its own records whatever other stores exist or were made before it:
//
//   Initialize(RecordTypes::Of<Tree::PersistentData, Upgrader::PersistentData,
//                              TreeUpgrader::TreePersistentData>());
//
// Rules:
// - A class is listed by its `kTypeName` ("Tree+PersistentData"); Create(name) makes a default
//   record of the listed class, or nothing for a name the store did not list. Nothing is ever made
//   from a name the game did not list.
// - Listing two classes under one name keeps the first (logged), so a stored name always means one
//   class.

#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/AbstractPersistentData.h"

class RecordTypes {
public:
    using Factory = std::unique_ptr<AbstractPersistentData> (*)();

    RecordTypes() = default;

    template <class... T>
    static RecordTypes Of() {
        static_assert((std::is_base_of_v<AbstractPersistentData, T> && ...), "record classes only");
        RecordTypes types;
        (types.Add(T::kTypeName, [] { return std::unique_ptr<AbstractPersistentData>(std::make_unique<T>()); }), ...);
        return types;
    }

    bool Contains(std::string_view typeName) const;
    // A new default record of the class listed under the name, or none.
    std::unique_ptr<AbstractPersistentData> Create(std::string_view typeName) const;

private:
    struct Entry {
        std::string_view name;  // a class's kTypeName: static storage
        Factory factory;
    };

    void Add(std::string_view typeName, Factory factory);

    std::vector<Entry> entries_;
};
