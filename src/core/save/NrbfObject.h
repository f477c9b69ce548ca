#pragma once
// An object of a graph: a text, a class instance (members in the class's order) or
// an array (elements in row-major order). `nested` marks objects that were or are
// to be written in place (value types) instead of being referenced.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/NrbfClassInfo.h"
#include "core/save/NrbfEnums.h"
#include "core/save/NrbfTypeInfo.h"
#include "core/save/NrbfValue.h"

enum class NrbfObjectKind : uint8_t { Class, String, Array };

class NrbfObject {
public:
    NrbfObjectKind kind = NrbfObjectKind::Class;
    int32_t id = 0;        // id in the stream it was read from (0 for built objects)
    bool nested = false;   // written in place: a value-type instance
    NrbfRecordType record = NrbfRecordType::ClassWithMembersAndTypes; // record it was read from

    // Class
    std::shared_ptr<const NrbfClassInfo> classInfo;
    // String
    std::string text;
    // Array
    NrbfArrayKind arrayKind = NrbfArrayKind::Single;
    std::vector<int32_t> lengths;     // one per dimension
    std::vector<int32_t> lowerBounds; // only for the offset kinds
    NrbfTypeInfo elementType;

    // Members (Class) or elements (Array).
    std::vector<NrbfValue> values;

    bool IsClass() const { return kind == NrbfObjectKind::Class; }
    bool IsString() const { return kind == NrbfObjectKind::String; }
    bool IsArray() const { return kind == NrbfObjectKind::Array; }
    const std::string& ClassName() const {
        static const std::string none;
        return classInfo ? classInfo->name : none;
    }
    // Member value by name, or nullptr when the class has no such member.
    const NrbfValue* Member(std::string_view name) const {
        if (!classInfo) return nullptr;
        int i = classInfo->IndexOf(name);
        return (i < 0 || static_cast<size_t>(i) >= values.size()) ? nullptr : &values[static_cast<size_t>(i)];
    }
};
