#pragma once
// Declared type of a class member or of an array's elements: the kind, plus the
// primitive kind or the class name and library it carries on the wire.
#include <string>

#include "core/save/NrbfEnums.h"

struct NrbfTypeInfo {
    NrbfBinaryType type = NrbfBinaryType::Object;
    NrbfPrimitiveType primitive = NrbfPrimitiveType::None; // Primitive, PrimitiveArray
    std::string className;                                // SystemClass, Class
    std::string library;                                  // Class only; empty for the core library

    static NrbfTypeInfo Primitive(NrbfPrimitiveType p) { return {NrbfBinaryType::Primitive, p, {}, {}}; }
    static NrbfTypeInfo PrimitiveArray(NrbfPrimitiveType p) { return {NrbfBinaryType::PrimitiveArray, p, {}, {}}; }
    static NrbfTypeInfo String() { return {NrbfBinaryType::String, NrbfPrimitiveType::None, {}, {}}; }
    static NrbfTypeInfo Object() { return {NrbfBinaryType::Object, NrbfPrimitiveType::None, {}, {}}; }
    static NrbfTypeInfo StringArray() { return {NrbfBinaryType::StringArray, NrbfPrimitiveType::None, {}, {}}; }
    static NrbfTypeInfo ObjectArray() { return {NrbfBinaryType::ObjectArray, NrbfPrimitiveType::None, {}, {}}; }
    static NrbfTypeInfo SystemClass(std::string name) {
        return {NrbfBinaryType::SystemClass, NrbfPrimitiveType::None, std::move(name), {}};
    }
    static NrbfTypeInfo Class(std::string name, std::string lib) {
        return {NrbfBinaryType::Class, NrbfPrimitiveType::None, std::move(name), std::move(lib)};
    }

    bool operator==(const NrbfTypeInfo&) const = default;
};
