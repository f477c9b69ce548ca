/*
 * Turns the numeric kinds of the object stream into fixed display names. The reader puts these
 * names into its error messages, and the JSON view writes them as the record, type and array kind
 * of what it shows. The functions keep no state and return views of string literals, so a result
 * stays valid for the whole run. Renaming a text here therefore changes the JSON output as well.
 */
#include "core/save/NrbfEnums.h"

namespace Nrbf {

// The switch has no default, so a compiler that checks enum coverage can point out an enumerator
// without a name.
std::string_view RecordTypeName(NrbfRecordType t) {
    switch (t) {
    case NrbfRecordType::SerializedStreamHeader: return "SerializedStreamHeader";
    case NrbfRecordType::ClassWithId: return "ClassWithId";
    case NrbfRecordType::SystemClassWithMembers: return "SystemClassWithMembers";
    case NrbfRecordType::ClassWithMembers: return "ClassWithMembers";
    case NrbfRecordType::SystemClassWithMembersAndTypes: return "SystemClassWithMembersAndTypes";
    case NrbfRecordType::ClassWithMembersAndTypes: return "ClassWithMembersAndTypes";
    case NrbfRecordType::BinaryObjectString: return "BinaryObjectString";
    case NrbfRecordType::BinaryArray: return "BinaryArray";
    case NrbfRecordType::MemberPrimitiveTyped: return "MemberPrimitiveTyped";
    case NrbfRecordType::MemberReference: return "MemberReference";
    case NrbfRecordType::ObjectNull: return "ObjectNull";
    case NrbfRecordType::MessageEnd: return "MessageEnd";
    case NrbfRecordType::BinaryLibrary: return "BinaryLibrary";
    case NrbfRecordType::ObjectNullMultiple256: return "ObjectNullMultiple256";
    case NrbfRecordType::ObjectNullMultiple: return "ObjectNullMultiple";
    case NrbfRecordType::ArraySinglePrimitive: return "ArraySinglePrimitive";
    case NrbfRecordType::ArraySingleObject: return "ArraySingleObject";
    case NrbfRecordType::ArraySingleString: return "ArraySingleString";
    case NrbfRecordType::MethodCall: return "MethodCall";
    case NrbfRecordType::MethodReturn: return "MethodReturn";
    }
    // Reached for a number without an enumerator: the reader casts the raw record byte before
    // checking it, so byte 18 arrives here and becomes "Unknown" in the error message.
    return "Unknown";
}

// Number 4 has no enumerator and yields "Unknown". Null and String have names here although
// IsValuePrimitive refuses them as carriers of a value.
std::string_view PrimitiveTypeName(NrbfPrimitiveType t) {
    switch (t) {
    case NrbfPrimitiveType::None: return "None";
    case NrbfPrimitiveType::Boolean: return "Boolean";
    case NrbfPrimitiveType::Byte: return "Byte";
    case NrbfPrimitiveType::Char: return "Char";
    case NrbfPrimitiveType::Decimal: return "Decimal";
    case NrbfPrimitiveType::Double: return "Double";
    case NrbfPrimitiveType::Int16: return "Int16";
    case NrbfPrimitiveType::Int32: return "Int32";
    case NrbfPrimitiveType::Int64: return "Int64";
    case NrbfPrimitiveType::SByte: return "SByte";
    case NrbfPrimitiveType::Single: return "Single";
    case NrbfPrimitiveType::TimeSpan: return "TimeSpan";
    case NrbfPrimitiveType::DateTime: return "DateTime";
    case NrbfPrimitiveType::UInt16: return "UInt16";
    case NrbfPrimitiveType::UInt32: return "UInt32";
    case NrbfPrimitiveType::UInt64: return "UInt64";
    case NrbfPrimitiveType::Null: return "Null";
    case NrbfPrimitiveType::String: return "String";
    }
    return "Unknown";
}

// The reader refuses type bytes above 7 before casting, so a type it has read has a name here.
std::string_view BinaryTypeName(NrbfBinaryType t) {
    switch (t) {
    case NrbfBinaryType::Primitive: return "Primitive";
    case NrbfBinaryType::String: return "String";
    case NrbfBinaryType::Object: return "Object";
    case NrbfBinaryType::SystemClass: return "SystemClass";
    case NrbfBinaryType::Class: return "Class";
    case NrbfBinaryType::ObjectArray: return "ObjectArray";
    case NrbfBinaryType::StringArray: return "StringArray";
    case NrbfBinaryType::PrimitiveArray: return "PrimitiveArray";
    }
    return "Unknown";
}

// The reader checks the kind byte against 5 before it casts, which keeps its rank error message
// from printing "Unknown".
std::string_view ArrayKindName(NrbfArrayKind k) {
    switch (k) {
    case NrbfArrayKind::Single: return "Single";
    case NrbfArrayKind::Jagged: return "Jagged";
    case NrbfArrayKind::Rectangular: return "Rectangular";
    case NrbfArrayKind::SingleOffset: return "SingleOffset";
    case NrbfArrayKind::JaggedOffset: return "JaggedOffset";
    case NrbfArrayKind::RectangularOffset: return "RectangularOffset";
    }
    return "Unknown";
}

} // namespace Nrbf
