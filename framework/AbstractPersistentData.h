#pragma once
// AbstractPersistentData: the base of every record kept in a record store (PersistentDataStorage).
// Each stored class nests its own record class (Tree::PersistentData, BoardItem::PersistentData,
// Upgrader::PersistentData, ...), which derives from this one.
//
// A record class:
// - names itself with `static constexpr std::string_view kTypeName` and returns it from TypeName():
//   the enclosing and the nested class joined by a plus sign, as "Tree+PersistentData";
// - writes its stored members in WriteMembers: its own in declaration order first, then its base
//   class's (a derived record calls the base's WriteMembers last);
// - reads them back in ReadMembers by name: members missing from the text keep the class defaults,
//   members it does not know are ignored;
// - is listed in the RecordTypes of every store that holds it (the store names them when it is
//   made), which is the only way a stored "$type" text turns into an object.

#include <string_view>

class RecordJsonReader;
class RecordJsonWriter;

class AbstractPersistentData {
public:
    virtual ~AbstractPersistentData() = default;

    virtual std::string_view TypeName() const = 0;
    virtual void WriteMembers(RecordJsonWriter& out) const = 0;
    virtual void ReadMembers(RecordJsonReader& in) = 0;

protected:
    AbstractPersistentData() = default;
    AbstractPersistentData(const AbstractPersistentData&) = default;
    AbstractPersistentData& operator=(const AbstractPersistentData&) = default;
};
