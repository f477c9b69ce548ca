/*
 * Maps C++ field types to graph values and back by template specialisation, chosen at compile time
 * from the field's type. Lists, queues and fixed arrays handle their elements through the
 * SaveField of the element type, so an element rule holds the same way inside a container. Writing
 * adds objects to the builder's graph and returns a value that refers to them. Reading checks the
 * kind or class found before it converts; a mismatch is reported to the loader and returned as
 * false, which the containers pass straight up.
 */
#pragma once
// How each kind of field is saved. Every SaveField<F> gives the member type entry
// (Type), the graph value of a field (Write) and the field from a value (Read).
// Kinds that can be list elements also give the generic argument name, the array
// element type, and the value of an unused slot beyond the list's size.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "core/save/NrbfTypeInfo.h"
#include "core/save/NrbfValue.h"
#include "core/save/SaveClass.h"
#include "core/save/SaveGraphBuilder.h"
#include "core/save/SaveGraphLoader.h"
#include "core/save/SaveLibrary.h"
#include "core/save/SharedString.h"

// An enumeration says where it lives by specialising SaveEnum:
//   template <> struct SaveEnum<Nq::Game::Data::UserHouseStatus> {
//       static constexpr std::string_view Name = "Nq.Game.Data.UserHouseStatus";
//       static constexpr std::string_view Library = SaveLibrary::Game;
//   };
template <class E>
struct SaveEnum;

namespace SaveDetail {

// Left undefined on purpose of lookup: a type without a specialisation below has no kind, so
// IsPrimitive is false for it and another SaveField must match.
template <class T>
struct Primitive;
#define TW_SAVE_PRIMITIVE(T, P, N)                                                                                     \
    template <>                                                                                                        \
    struct Primitive<T> {                                                                                              \
        static constexpr NrbfPrimitiveType kind = NrbfPrimitiveType::P;                                                \
        static constexpr std::string_view name = N;                                                                    \
    };
// The kind decides how a value is stored and compared on reading, while the name goes into the
// generic names of lists and queues. Both must describe the same type, or a list would be named
// after one type and hold another.
TW_SAVE_PRIMITIVE(bool, Boolean, "System.Boolean")
TW_SAVE_PRIMITIVE(uint8_t, Byte, "System.Byte")
TW_SAVE_PRIMITIVE(int8_t, SByte, "System.SByte")
TW_SAVE_PRIMITIVE(int16_t, Int16, "System.Int16")
TW_SAVE_PRIMITIVE(uint16_t, UInt16, "System.UInt16")
TW_SAVE_PRIMITIVE(int32_t, Int32, "System.Int32")
TW_SAVE_PRIMITIVE(uint32_t, UInt32, "System.UInt32")
TW_SAVE_PRIMITIVE(int64_t, Int64, "System.Int64")
TW_SAVE_PRIMITIVE(uint64_t, UInt64, "System.UInt64")
TW_SAVE_PRIMITIVE(float, Single, "System.Single")
TW_SAVE_PRIMITIVE(double, Double, "System.Double")
#undef TW_SAVE_PRIMITIVE

template <class T>
concept IsPrimitive = requires { Primitive<T>::kind; };

// Class-typed member entry: a system class when the library is the core library.
inline NrbfTypeInfo ClassType(std::string name, std::string_view library) {
    if (library.empty()) return NrbfTypeInfo::SystemClass(std::move(name));
    return NrbfTypeInfo::Class(std::move(name), std::string(library));
}

// Describes an enumeration as a class with one Int32 member. The Int32 here, the cast in Write and
// the test in Read have to agree.
inline std::shared_ptr<const NrbfClassInfo> EnumClassInfo(std::string_view name, std::string_view library) {
    auto ci = std::make_shared<NrbfClassInfo>();
    ci->name = name;
    ci->library = library;
    ci->memberNames = {"value__"};
    ci->memberTypes = {NrbfTypeInfo::Primitive(NrbfPrimitiveType::Int32)};
    return ci;
}

} // namespace SaveDetail

// int, long, float, bool, ...: written raw in the class record.
template <class T>
struct SaveField<T, std::enable_if_t<SaveDetail::IsPrimitive<T>>> {
    static constexpr NrbfPrimitiveType kind = SaveDetail::Primitive<T>::kind;
    static NrbfTypeInfo Type() { return NrbfTypeInfo::Primitive(kind); }
    // Signed values are widened with their sign and then cut to the width of T, so an int8_t of -1
    // becomes 0xFF and not 64 set bits. Eight-byte types take the full mask directly, because
    // shifting a 64-bit one by 64 is undefined.
    static NrbfValue Write(const T& v, SaveGraphBuilder&) {
        if constexpr (std::is_same_v<T, float>) return NrbfValue::Single(v);
        else if constexpr (std::is_same_v<T, double>) return NrbfValue::Double(v);
        else if constexpr (std::is_same_v<T, bool>) return NrbfValue::Bool(v);
        else if constexpr (std::is_signed_v<T>)
            return NrbfValue::Raw(kind, static_cast<uint64_t>(static_cast<int64_t>(v)) &
                                            (sizeof(T) == 8 ? ~0ull : ((1ull << (8 * sizeof(T))) - 1)));
        else return NrbfValue::Raw(kind, static_cast<uint64_t>(v));
    }
    static bool Read(T& out, const NrbfValue& v, SaveGraphLoader& l) {
        // The kind must match exactly; nothing is widened. An Int32 in the file does not load into
        // an int64_t field, so changing a field's C++ type makes files written with the former
        // type fail here.
        if (!v.IsPrimitive() || v.primitive != kind)
            return l.Fail(fmt::format("expected a {0}, found {1}", Nrbf::PrimitiveTypeName(kind),
                                      SaveGraphLoader::Describe(v)));
        if constexpr (std::is_same_v<T, float>) out = v.AsSingle();
        else if constexpr (std::is_same_v<T, double>) out = v.AsDouble();
        else if constexpr (std::is_same_v<T, bool>) out = v.AsBool();
        else if constexpr (std::is_signed_v<T>) out = static_cast<T>(v.AsSigned());
        else out = static_cast<T>(v.bits);
        return true;
    }
    // As a list element.
    static std::string GenericArg() { return SaveLibrary::GenericArg(SaveDetail::Primitive<T>::name, {}); }
    static NrbfTypeInfo ArrayType() { return NrbfTypeInfo::PrimitiveArray(kind); }
    static NrbfTypeInfo ElementType() { return NrbfTypeInfo::Primitive(kind); }
    // Spare slots hold zero or false, since an element of a primitive array cannot be null.
    static NrbfValue EmptySlot(SaveGraphBuilder& b) { return Write(T{}, b); }
};

// Texts: written in place the first time, referenced after.
template <>
struct SaveField<SharedString> {
    static NrbfTypeInfo Type() { return NrbfTypeInfo::String(); }
    static NrbfValue Write(const SharedString& s, SaveGraphBuilder& b) { return NrbfValue::Of(b.Text(s)); }
    static bool Read(SharedString& out, const NrbfValue& v, SaveGraphLoader& l) { return l.Text(v, out); }
    static std::string GenericArg() { return SaveLibrary::GenericArg("System.String", {}); }
    static NrbfTypeInfo ArrayType() { return NrbfTypeInfo::StringArray(); }
    static NrbfTypeInfo ElementType() { return NrbfTypeInfo::String(); }
    // Unlike numbers, spare text slots are null, so no text is added to the graph for them.
    static NrbfValue EmptySlot(SaveGraphBuilder&) { return NrbfValue::Null(); }
};

// Enumerations: a class record with the single member value__, nested in place.
template <class E>
struct SaveField<E, std::enable_if_t<std::is_enum_v<E>>> {
    // Write casts to int32_t and Read casts back; a wider enumeration would lose its high bits.
    static_assert(sizeof(E) == 4, "saved enumerations are 32-bit");
    // Built once per enumeration type and shared by every object written for it.
    static const std::shared_ptr<const NrbfClassInfo>& Info() {
        static const auto info = SaveDetail::EnumClassInfo(SaveEnum<E>::Name, SaveEnum<E>::Library);
        return info;
    }
    static NrbfTypeInfo Type() { return SaveDetail::ClassType(std::string(SaveEnum<E>::Name), SaveEnum<E>::Library); }
    // Each write makes a new object, even for equal values. Slot 0 is value__, the only member in
    // Info.
    static NrbfValue Write(const E& e, SaveGraphBuilder& b) {
        NrbfObject* o = b.Graph().NewClass(Info(), true);
        o->values[0] = NrbfValue::Int32(static_cast<int32_t>(e));
        return NrbfValue::Of(o);
    }
    static bool Read(E& out, const NrbfValue& v, SaveGraphLoader& l) {
        const NrbfObject* o =
            l.ClassObject(v, std::string(SaveEnum<E>::Name), std::string(SaveEnum<E>::Library));
        if (!o) return false;
        // Looked up by name, so the member's position in the file does not matter.
        const NrbfValue* inner = o->Member("value__");
        if (!inner || !inner->IsPrimitive() || inner->primitive != NrbfPrimitiveType::Int32)
            return l.Fail(fmt::format("enumeration {0} without an Int32 value__", SaveEnum<E>::Name));
        // The number is not compared with the declared enumerators: a file holding 99 yields an E
        // with the value 99, and code that switches on it has to cope with that.
        out = static_cast<E>(inner->AsInt32());
        return true;
    }
    static std::string GenericArg() { return SaveLibrary::GenericArg(SaveEnum<E>::Name, SaveEnum<E>::Library); }
    static NrbfTypeInfo ArrayType() {
        return SaveDetail::ClassType(std::string(SaveEnum<E>::Name) + "[]", SaveEnum<E>::Library);
    }
    static NrbfTypeInfo ElementType() { return Type(); }
    // Spare slots hold the number 0 whether or not E has an enumerator for it.
    static NrbfValue EmptySlot(SaveGraphBuilder& b) { return Write(static_cast<E>(0), b); }
};

// A record held by a shared pointer: referenced, may be null, may be shared.
template <SaveRecord R>
struct SaveField<std::shared_ptr<R>> {
    static const SaveClass<R>& D() { return SaveRecordInfo<R>::Get(); }
    // Needs the finished table of R. SaveClass calls it only when a table is first used, which
    // lets a record hold a pointer to its own class without re-entering the set-up of that table.
    static NrbfTypeInfo Type() { return SaveDetail::ClassType(D().Name(), D().Library()); }
    // Passes the address and not a copy, so two fields holding the same record give the builder
    // the same pointer. The record must stay alive while the graph is being built.
    static NrbfValue Write(const std::shared_ptr<R>& r, SaveGraphBuilder& b) { return NrbfValue::Of(b.Shared(r.get())); }
    static bool Read(std::shared_ptr<R>& out, const NrbfValue& v, SaveGraphLoader& l) { return l.Shared(v, out); }
    static std::string GenericArg() { return SaveLibrary::GenericArg(D().Name(), D().Library()); }
    static NrbfTypeInfo ArrayType() { return SaveDetail::ClassType(D().Name() + "[]", D().Library()); }
    static NrbfTypeInfo ElementType() { return Type(); }
    static NrbfValue EmptySlot(SaveGraphBuilder&) { return NrbfValue::Null(); }
};

// A record held by value: never null; a value type (BaseNum) is nested in place.
template <SaveRecord R>
struct SaveField<R> {
    static const SaveClass<R>& D() { return SaveRecordInfo<R>::Get(); }
    static NrbfTypeInfo Type() { return SaveDetail::ClassType(D().Name(), D().Library()); }
    static NrbfValue Write(const R& r, SaveGraphBuilder& b) { return NrbfValue::Of(b.Record(r)); }
    // A null does not fail the document: the field keeps what the record's factory gave it, and a
    // warning is left. Anything else is loaded into the existing object.
    static bool Read(R& out, const NrbfValue& v, SaveGraphLoader& l) {
        if (v.IsNull()) {
            l.Warn("null where a value was saved; default kept");
            return true;
        }
        return l.Record(v, out);
    }
    static std::string GenericArg() { return SaveLibrary::GenericArg(D().Name(), D().Library()); }
    static NrbfTypeInfo ArrayType() { return SaveDetail::ClassType(D().Name() + "[]", D().Library()); }
    static NrbfTypeInfo ElementType() { return Type(); }
    // A value type cannot be null, so each spare slot gets a default-made R; for other classes the
    // slot is null.
    static NrbfValue EmptySlot(SaveGraphBuilder& b) {
        return D().IsValueType() ? Write(R{}, b) : NrbfValue::Null();
    }
};

namespace SaveDetail {

// The element array of a list or a fixed array: `length` slots, the first `items`
// filled from the elements.
template <class E, class It>
NrbfObject* ElementArray(SaveGraphBuilder& b, It first, size_t items, size_t length) {
    using F = SaveField<E>;
    // Made once per pair of element and iterator types, on the first call.
    static const NrbfTypeInfo elementType = F::ElementType();
    // The array is created before its elements, and writing those may add more objects to the same
    // graph. The pointer therefore has to stay valid while the graph grows.
    NrbfObject* a = b.Graph().NewArray(elementType, static_cast<int32_t>(length));
    size_t i = 0;
    // Requires items <= length, as values has only length slots. With 3 items and a length of 4,
    // slots 0 to 2 take elements and slot 3 takes the empty value.
    for (It it = first; i < items; ++it, ++i) a->values[i] = F::Write(*it, b);
    for (; i < length; ++i) a->values[i] = F::EmptySlot(b);
    return a;
}

// Accepts only one-dimensional arrays whose element type equals the expected one exactly. On a
// null result the failure has already been reported, so callers simply return false.
inline const NrbfObject* ArrayObject(const NrbfValue& v, const NrbfTypeInfo& element, SaveGraphLoader& l) {
    if (!v.IsObject() || !v.object->IsArray() || v.object->lengths.size() != 1) {
        l.Fail("expected an array, found " + SaveGraphLoader::Describe(v));
        return nullptr;
    }
    if (!(v.object->elementType == element)) {
        l.Fail("array of another element type");
        return nullptr;
    }
    return v.object;
}

// Leaves out untouched when the member is absent or is not an Int32.
inline bool IntMember(const NrbfObject* o, std::string_view name, int32_t& out, SaveGraphLoader& l) {
    const NrbfValue* v = o->Member(name);
    if (!v || !v->IsPrimitive() || v->primitive != NrbfPrimitiveType::Int32)
        return l.Fail(fmt::format("{0} without an Int32 {1}", o->ClassName(), name));
    out = v->AsInt32();
    return true;
}

} // namespace SaveDetail

// Lists: the platform's generic list, {_items, _size, _version}.
template <class E>
struct SaveField<std::vector<E>> {
    using F = SaveField<E>;
    // Built from the element's GenericArg. Lists, queues and fixed arrays do not define one
    // themselves, so a list of lists does not compile.
    static const std::string& Name() {
        static const std::string name = SaveLibrary::ListName(F::GenericArg());
        return name;
    }
    static const std::shared_ptr<const NrbfClassInfo>& Info() {
        static const auto info = [] {
            auto ci = std::make_shared<NrbfClassInfo>();
            ci->name = Name();
            // Write fills values by index, so this order and the indexes there must change
            // together.
            ci->memberNames = {"_items", "_size", "_version"};
            ci->memberTypes = {F::ArrayType(), NrbfTypeInfo::Primitive(NrbfPrimitiveType::Int32),
                               NrbfTypeInfo::Primitive(NrbfPrimitiveType::Int32)};
            return std::shared_ptr<const NrbfClassInfo>(ci);
        }();
        return info;
    }
    static NrbfTypeInfo Type() { return NrbfTypeInfo::SystemClass(Name()); }
    static NrbfValue Write(const std::vector<E>& list, SaveGraphBuilder& b) {
        NrbfObject* o = b.Graph().NewClass(Info());
        // The capacity must not be below the list's size, since ElementArray writes that many
        // elements into it. Slots beyond the size are filled with the element's empty value.
        size_t capacity = static_cast<size_t>(SaveLibrary::GrownCapacity(list.size()));
        o->values[0] = NrbfValue::Of(SaveDetail::ElementArray<E>(b, list.begin(), list.size(), capacity));
        o->values[1] = NrbfValue::Int32(static_cast<int32_t>(list.size()));
        o->values[2] = NrbfValue::Int32(static_cast<int32_t>(list.size())); // one change per add
        return NrbfValue::Of(o);
    }
    static bool Read(std::vector<E>& out, const NrbfValue& v, SaveGraphLoader& l) {
        out.clear();
        // A null list reads as an empty one. Write always makes a list object, so the difference
        // is gone once the document is saved again.
        if (v.IsNull()) return true;
        const NrbfObject* o = l.ClassObject(v, Name(), {});
        if (!o) return false;
        const NrbfValue* items = o->Member("_items");
        int32_t size = 0;
        if (!items) return l.Fail("list without _items");
        if (!SaveDetail::IntMember(o, "_size", size, l)) return false;
        const NrbfObject* a = SaveDetail::ArrayObject(*items, F::ElementType(), l);
        if (!a) return false;
        // Checked before the resize, so the size in the file can never ask for more elements than
        // the array holds. An array of 4 with size 3 gives three elements and its last slot is
        // ignored; size 5 fails.
        if (size < 0 || static_cast<size_t>(size) > a->values.size())
            return l.Fail(fmt::format("list size {0} outside its array of {1}", size, a->values.size()));
        out.resize(static_cast<size_t>(size));
        for (size_t i = 0; i < out.size(); ++i) {
            // Has to be a named local: a temporary would be destroyed before the element is read,
            // and the index would no longer apply to it.
            SaveGraphLoader::Scope scope(l, fmt::format("[{0}]", i));
            if (!F::Read(out[i], a->values[i], l)) return false;
        }
        return true;
    }
};

// Queues of integers: {_array, _head, _tail, _size, _version}, elements from _head on,
// wrapping at the end of _array.
template <class E>
struct SaveField<std::deque<E>, std::enable_if_t<SaveDetail::IsPrimitive<E>>> {
    using F = SaveField<E>;
    static const std::string& Name() {
        static const std::string name = SaveLibrary::QueueName(F::GenericArg());
        return name;
    }
    static const std::shared_ptr<const NrbfClassInfo>& Info() {
        static const auto info = [] {
            auto ci = std::make_shared<NrbfClassInfo>();
            ci->name = Name();
            ci->library = SaveLibrary::System;
            // The same order as the indexes used in Write: array, head, tail, size, version.
            ci->memberNames = {"_array", "_head", "_tail", "_size", "_version"};
            auto i32 = NrbfTypeInfo::Primitive(NrbfPrimitiveType::Int32);
            ci->memberTypes = {F::ArrayType(), i32, i32, i32, i32};
            return std::shared_ptr<const NrbfClassInfo>(ci);
        }();
        return info;
    }
    static NrbfTypeInfo Type() { return NrbfTypeInfo::Class(Name(), std::string(SaveLibrary::System)); }
    static NrbfValue Write(const std::deque<E>& q, SaveGraphBuilder& b) {
        NrbfObject* o = b.Graph().NewClass(Info());
        size_t capacity = static_cast<size_t>(SaveLibrary::GrownCapacity(q.size()));
        o->values[0] = NrbfValue::Of(SaveDetail::ElementArray<E>(b, q.begin(), q.size(), capacity));
        int32_t size = static_cast<int32_t>(q.size());
        o->values[1] = NrbfValue::Int32(0);
        // The elements are laid out from slot 0, whatever the position they had in a queue read
        // earlier.
        o->values[2] = NrbfValue::Int32(capacity == q.size() ? 0 : size);
        // The tail is the slot for the next element and wraps at the end. Three elements in 4
        // slots give 3; four in 4 slots give 0, because 4 would lie outside the array.
        o->values[3] = NrbfValue::Int32(size);
        o->values[4] = NrbfValue::Int32(size);
        return NrbfValue::Of(o);
    }
    static bool Read(std::deque<E>& out, const NrbfValue& v, SaveGraphLoader& l) {
        out.clear();
        if (v.IsNull()) return true;
        const NrbfObject* o = l.ClassObject(v, Name(), std::string(SaveLibrary::System));
        if (!o) return false;
        const NrbfValue* arr = o->Member("_array");
        int32_t head = 0, size = 0;
        if (!arr) return l.Fail("queue without _array");
        // Head and size are enough to find every element, so _tail and _version are not looked at.
        if (!SaveDetail::IntMember(o, "_head", head, l) || !SaveDetail::IntMember(o, "_size", size, l)) return false;
        const NrbfObject* a = SaveDetail::ArrayObject(*arr, F::ElementType(), l);
        if (!a) return false;
        size_t cap = a->values.size();
        // An empty array is accepted only with head 0 and size 0. The loop below then does not
        // run, which keeps its "% cap" from dividing by zero.
        if (size < 0 || static_cast<size_t>(size) > cap || head < 0 || (cap > 0 && static_cast<size_t>(head) >= cap) ||
            (cap == 0 && head != 0))
            return l.Fail(fmt::format("queue head {0} and size {1} outside its array of {2}", head, size, cap));
        for (size_t i = 0; i < static_cast<size_t>(size); ++i) {
            E e{};
            // Wraps past the end of the array: with 4 slots, head 3 and size 2, slots 3 and 0 are
            // read in that order. If an element fails, those before it remain in out.
            if (!F::Read(e, a->values[(static_cast<size_t>(head) + i) % cap], l)) return false;
            out.push_back(e);
        }
        return true;
    }
};

// Fixed-length arrays (T[]): exactly the elements, no spare slots.
template <class E>
struct SaveArrayField<std::vector<E>> {
    using F = SaveField<E>;
    // The member's type is the bare array and not a list object, so switching a field between
    // Field and ArrayField changes the saved format.
    static NrbfTypeInfo Type() { return F::ArrayType(); }
    static NrbfValue Write(const std::vector<E>& v, SaveGraphBuilder& b) {
        // Length equals the number of elements, so no empty slot is ever written.
        return NrbfValue::Of(SaveDetail::ElementArray<E>(b, v.begin(), v.size(), v.size()));
    }
    static bool Read(std::vector<E>& out, const NrbfValue& v, SaveGraphLoader& l) {
        out.clear();
        if (v.IsNull()) return true;
        const NrbfObject* a = SaveDetail::ArrayObject(v, F::ElementType(), l);
        if (!a) return false;
        // The array's own length is the element count; there is no separate size to check as there
        // is for lists.
        out.resize(a->values.size());
        for (size_t i = 0; i < out.size(); ++i)
            if (!F::Read(out[i], a->values[i], l)) return false;
        return true;
    }
};
