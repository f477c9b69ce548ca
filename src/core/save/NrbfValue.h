#pragma once
// One member value or array element: a null, an unboxed primitive, or an object
// (text, class instance or array) of the graph. References read from a stream are
// kept as ids until the whole stream is read, then turned into objects.
#include <cstdint>
#include <cstring>

#include "core/save/NrbfEnums.h"

class NrbfObject;

struct NrbfValue {
    enum class Kind : uint8_t { Null, Primitive, Object, Reference };

    Kind kind = Kind::Null;
    NrbfPrimitiveType primitive = NrbfPrimitiveType::None;
    bool inPlace = false;       // read graphs: the object's record stood here (not a reference)
    int32_t refId = 0;          // Reference: the id to resolve; Object: the id it was read with
    uint64_t bits = 0;          // Primitive payload (see the accessors); Decimal: index of its text in the graph
    NrbfObject* object = nullptr;

    static NrbfValue Null() { return {}; }
    static NrbfValue Of(NrbfObject* o) {
        NrbfValue v;
        v.kind = o ? Kind::Object : Kind::Null;
        v.object = o;
        return v;
    }
    static NrbfValue Raw(NrbfPrimitiveType t, uint64_t b) {
        NrbfValue v;
        v.kind = Kind::Primitive;
        v.primitive = t;
        v.bits = b;
        return v;
    }
    static NrbfValue Bool(bool b) { return Raw(NrbfPrimitiveType::Boolean, b ? 1 : 0); }
    static NrbfValue Int32(int32_t i) { return Raw(NrbfPrimitiveType::Int32, static_cast<uint32_t>(i)); }
    static NrbfValue Int64(int64_t i) { return Raw(NrbfPrimitiveType::Int64, static_cast<uint64_t>(i)); }
    static NrbfValue Single(float f) {
        uint32_t u;
        std::memcpy(&u, &f, 4);
        return Raw(NrbfPrimitiveType::Single, u);
    }
    static NrbfValue Double(double d) {
        uint64_t u;
        std::memcpy(&u, &d, 8);
        return Raw(NrbfPrimitiveType::Double, u);
    }

    bool IsNull() const { return kind == Kind::Null; }
    bool IsPrimitive() const { return kind == Kind::Primitive; }
    bool IsObject() const { return kind == Kind::Object; }

    bool AsBool() const { return bits != 0; }
    int32_t AsInt32() const { return static_cast<int32_t>(static_cast<uint32_t>(bits)); }
    int64_t AsInt64() const { return static_cast<int64_t>(bits); }
    uint64_t AsUInt64() const { return bits; }
    float AsSingle() const {
        uint32_t u = static_cast<uint32_t>(bits);
        float f;
        std::memcpy(&f, &u, 4);
        return f;
    }
    double AsDouble() const {
        double d;
        std::memcpy(&d, &bits, 8);
        return d;
    }
    // Sign-extended view of the signed kinds, zero-extended of the unsigned ones.
    int64_t AsSigned() const {
        switch (primitive) {
        case NrbfPrimitiveType::SByte: return static_cast<int8_t>(bits);
        case NrbfPrimitiveType::Int16: return static_cast<int16_t>(bits);
        case NrbfPrimitiveType::Int32: return static_cast<int32_t>(bits);
        default: return static_cast<int64_t>(bits);
        }
    }
};
