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
// - is registered once with RegisterType<T>() before any store holding it loads (the owner's store
//   does it in its constructor).
//
// The registered table is the only way a stored "$type" text turns into an object: a name that is
// not in it makes the text unreadable; nothing is ever created from a name the game did not list.
// Registering the same name again is harmless; a second, different class under a name already
// taken is refused with a log line (the first stays).

#include <memory>
#include <string>
#include <string_view>

class RecordJsonReader;
class RecordJsonWriter;

class AbstractPersistentData {
public:
    using Factory = std::unique_ptr<AbstractPersistentData> (*)();

    virtual ~AbstractPersistentData() = default;

    virtual std::string_view TypeName() const = 0;
    virtual void WriteMembers(RecordJsonWriter& out) const = 0;
    virtual void ReadMembers(RecordJsonReader& in) = 0;

    static void RegisterType(std::string_view typeName, Factory factory);
    template <class T>
    static void RegisterType() {
        RegisterType(T::kTypeName, []() -> std::unique_ptr<AbstractPersistentData> { return std::make_unique<T>(); });
    }
    static bool IsRegistered(std::string_view typeName);
    // A new default record of the registered class, or none for a name not in the table.
    static std::unique_ptr<AbstractPersistentData> CreateType(std::string_view typeName);

protected:
    AbstractPersistentData() = default;
    AbstractPersistentData(const AbstractPersistentData&) = default;
    AbstractPersistentData& operator=(const AbstractPersistentData&) = default;
};
