/*
 * Builds the JSON view of a graph by walking from its object list down through members and
 * elements. ToJson starts Object for the objects that are not nested, Object calls Value for what
 * they hold, and Value calls Object again for what was written in place. References end the
 * descent with an id, so cycles in the graph cannot make the walk endless.
 */
#include "core/save/NrbfJson.h"

#include <fmt/format.h>

namespace {
// Bounds the recursion between Value and Object; deeper in-place objects are shown as a plain
// reference.
constexpr int kMaxDepth = 64;

// Encodes a code up to 0xFFFF in one to three bytes: 0x20AC gives E2 82 AC.
std::string Utf8(uint32_t cp) {
    std::string s;
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | ((cp >> 12) & 0x0F));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return s;
}
} // namespace

nlohmann::ordered_json NrbfJson::Type(const NrbfTypeInfo& t) {
    nlohmann::ordered_json j = {{"kind", Nrbf::BinaryTypeName(t.type)}};
    if (t.type == NrbfBinaryType::Primitive || t.type == NrbfBinaryType::PrimitiveArray)
        j["primitive"] = Nrbf::PrimitiveTypeName(t.primitive);
    if (!t.className.empty()) j["class"] = t.className;
    if (!t.library.empty()) j["library"] = t.library;
    return j;
}

// depth counts the in-place objects around v, not the array or member position.
nlohmann::ordered_json NrbfJson::Value(const NrbfGraph& graph, const NrbfValue& v, int depth) {
    switch (v.kind) {
    case NrbfValue::Kind::Null: return nullptr;
    case NrbfValue::Kind::Reference: return {{"$ref", v.refId}};
    case NrbfValue::Kind::Object: {
        const NrbfObject& o = *v.object;
        // A text or a value type appears where it was written; anything else is a reference.
        if (v.inPlace && depth < kMaxDepth)
            return Object(graph, o, depth + 1);
        // The text is repeated beside the id, so a shared string can be read without looking it
        // up.
        if (o.IsString()) return {{"$ref", o.id}, {"string", o.text}};
        return {{"$ref", o.id}};
    }
    case NrbfValue::Kind::Primitive: break;
    }
    switch (v.primitive) {
    case NrbfPrimitiveType::Boolean: return v.AsBool();
    case NrbfPrimitiveType::Byte:
    case NrbfPrimitiveType::UInt16:
    case NrbfPrimitiveType::UInt32:
    case NrbfPrimitiveType::UInt64: return v.AsUInt64();
    case NrbfPrimitiveType::SByte:
    case NrbfPrimitiveType::Int16:
    case NrbfPrimitiveType::Int32:
    case NrbfPrimitiveType::Int64: return v.AsSigned();
    // Widening to double is exact, so 0.1f shows up with its float rounding, as
    // 0.10000000149011612.
    case NrbfPrimitiveType::Single: return static_cast<double>(v.AsSingle());
    case NrbfPrimitiveType::Double: return v.AsDouble();
    case NrbfPrimitiveType::Char: return Utf8(static_cast<uint32_t>(v.bits));
    case NrbfPrimitiveType::Decimal: return {{"decimal", graph.DecimalText(v)}};
    case NrbfPrimitiveType::TimeSpan: return {{"timeSpanTicks", v.AsInt64()}};
    case NrbfPrimitiveType::DateTime:
        // The low 62 bits hold the ticks and the top two the kind: 0x4000000000000064 gives ticks
        // 100 and kind 1.
        return {{"dateTimeTicks", static_cast<int64_t>(v.bits & 0x3FFFFFFFFFFFFFFFull)}, {"kind", v.bits >> 62}};
    default: return {{"primitive", static_cast<int>(v.primitive)}, {"bits", v.bits}};
    }
}

nlohmann::ordered_json NrbfJson::Object(const NrbfGraph& graph, const NrbfObject& o, int depth) {
    nlohmann::ordered_json j = {{"$id", o.id}, {"record", Nrbf::RecordTypeName(o.record)}};
    switch (o.kind) {
    case NrbfObjectKind::String: j["string"] = o.text; break;
    case NrbfObjectKind::Class: {
        const NrbfClassInfo& ci = *o.classInfo;
        j["class"] = ci.name;
        if (!ci.library.empty()) j["library"] = ci.library;
        nlohmann::ordered_json members = nlohmann::ordered_json::array();
        // Names and types are indexed by value position, so values must not outnumber memberNames,
        // nor memberTypes when hasTypes is set.
        for (size_t i = 0; i < o.values.size(); ++i) {
            nlohmann::ordered_json m = {{"name", ci.memberNames[i]}};
            if (ci.hasTypes) m["type"] = Type(ci.memberTypes[i]);
            m["value"] = Value(graph, o.values[i], depth);
            members.push_back(std::move(m));
        }
        j["members"] = std::move(members);
        break;
    }
    case NrbfObjectKind::Array: {
        j["arrayKind"] = Nrbf::ArrayKindName(o.arrayKind);
        j["lengths"] = o.lengths;
        if (!o.lowerBounds.empty()) j["lowerBounds"] = o.lowerBounds;
        j["elementType"] = Type(o.elementType);
        nlohmann::ordered_json elems = nlohmann::ordered_json::array();
        for (const auto& v : o.values) elems.push_back(Value(graph, v, depth));
        j["elements"] = std::move(elems);
        break;
    }
    }
    return j;
}

nlohmann::ordered_json NrbfJson::ToJson(const NrbfGraph& graph) {
    // Created as an object up front, so a graph without libraries gives {} instead of null.
    nlohmann::ordered_json libs = nlohmann::ordered_json::object();
    for (const auto& [id, name] : graph.libraries) libs[fmt::format("{0}", id)] = name;
    nlohmann::ordered_json objects = nlohmann::ordered_json::array();
    // Nested objects are left out because they appear inside their holder.
    for (const auto& o : graph.objects)
        if (!o->nested) objects.push_back(Object(graph, *o));
    // A graph without a root reports id 0, which the reader refuses as an object id.
    return {{"root", graph.root ? graph.root->id : 0}, {"libraries", libs}, {"objects", objects}};
}
