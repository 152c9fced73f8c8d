/*
 * Turns a record into an object by letting its WriteMembers fill that object through a temporary
 * writer.
 */
#include "framework/RecordJsonWriter.h"

RecordValue RecordJsonWriter::ToValue(const AbstractPersistentData& record, std::string_view declaredType) {
    RecordValue object = RecordValue::object();
    RecordJsonWriter writer(object);
    record.WriteMembers(writer);
    if (record.TypeName() != declaredType) object["$type"] = std::string(record.TypeName());
    return object;
}
