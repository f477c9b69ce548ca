/*
 * Parses a binary object stream into a graph and reports failures as text. Parse checks the header
 * and reads records up to MessageEnd; object records recurse through Members or Elements into
 * ValueRecord and back into ObjectRecord. Objects are registered by id on the way, while
 * references keep their bare id until Resolve swaps in the pointers, as a target may come later in
 * the stream. Libraries and class descriptions, by contrast, must be read before a record that
 * names them. The first failure stops the parse, and its message carries the byte position.
 */
#include "core/save/NrbfReader.h"

#include "core/save/NrbfByteReader.h"

#include <algorithm>
#include <exception>
#include <unordered_map>

#include <fmt/format.h>

namespace {

// Object ids of a stream are dense around zero (positive for referenced objects,
// negative for nested values), so most live in two flat tables; others in a map.
class IdTable {
public:
    // The limit caps the flat tables, so one stray huge id costs a map entry instead of a huge
    // vector.
    explicit IdTable(size_t flatLimit) : limit_(flatLimit) {}
    // Id 0 falls through to the map, where Register never lets it in, so looking it up gives null.
    NrbfObject* Find(int32_t id) const {
        if (Flat(id)) {
            const auto& v = id > 0 ? pos_ : neg_;
            size_t i = Index(id);
            return i < v.size() ? v[i] : nullptr;
        }
        auto it = other_.find(id);
        return it == other_.end() ? nullptr : it->second;
    }
    // False means the id is taken; the object stored first stays.
    bool Insert(int32_t id, NrbfObject* o) {
        if (Flat(id)) {
            auto& v = id > 0 ? pos_ : neg_;
            size_t i = Index(id);
            // At least doubling keeps dense ids cheap: id 5 in an empty table makes 6 slots, id 6
            // then makes 12. Empty slots must be null, since null is what marks an id as free.
            if (i >= v.size()) v.resize(std::max(i + 1, v.size() * 2), nullptr);
            if (v[i]) return false;
            v[i] = o;
            return true;
        }
        return other_.emplace(id, o).second;
    }

private:
    bool Flat(int32_t id) const { return id != 0 && Index(id) < limit_; }
    // Widened before negating, because -INT32_MIN does not fit in 32 bits. Positive and negative
    // ids share index values, hence the two tables.
    static size_t Index(int32_t id) {
        return id > 0 ? static_cast<size_t>(id) : static_cast<size_t>(-static_cast<int64_t>(id));
    }
    size_t limit_;
    std::vector<NrbfObject*> pos_, neg_;
    std::unordered_map<int32_t, NrbfObject*> other_;
};

class Parser {
public:
    // The flat id limit follows the stream size up to 2^20: a stream of 1000 bytes keeps ids from
    // -1015 to 1015 flat, except 0.
    Parser(std::span<const uint8_t> data, const NrbfReadLimits& limits)
        : in_(data), limits_(limits), graph_(std::make_unique<NrbfGraph>()), objects_(std::min<size_t>(data.size() + 16, size_t{1} << 20)) {
        // A starting capacity, not a limit: 2400 bytes reserve room for 100 objects, and the list
        // still grows if more come.
        graph_->objects.reserve(std::min<size_t>(data.size() / 24, size_t{1} << 16));
    }

    // Good for one call, since success moves the graph and the record list out of the parser. On
    // failure the result gets the error text but not the partly built graph.
    NrbfReadResult Run() {
        NrbfReadResult r;
        if (Parse() && Resolve()) {
            r.bytesRead = in_.Position();
            // Bytes after MessageEnd are not an error here; the caller learns how many there are.
            r.trailingBytes = in_.Remaining();
            r.graph = std::move(graph_);
            r.records = std::move(records_);
        } else {
            r.error = error_.empty() ? std::string("unreadable stream") : error_;
        }
        return r;
    }

private:
    // Returns false so that a caller can write "return Fail(...)". The position is where the
    // cursor stands now, which is usually just behind the value that was refused.
    template <typename... Args>
    bool Fail(fmt::format_string<Args...> f, Args&&... args) {
        // The first message is kept, as it is closest to the cause.
        if (error_.empty())
            error_ = fmt::format("at byte {0}: {1}", in_.Position(), fmt::format(f, std::forward<Args>(args)...));
        return false;
    }
    bool Truncated() { return Fail("stream breaks off"); }

    bool U8(uint8_t& v) { return in_.ReadU8(v) || Truncated(); }
    bool I32(int32_t& v) { return in_.ReadI32(v) || Truncated(); }
    bool Str(std::string& s) {
        uint32_t len = 0;
        // Read7BitLength does not say why it failed. With no bytes left the failure is reported as
        // a truncated stream, otherwise as a malformed length.
        if (!in_.Read7BitLength(len))
            return in_.Remaining() == 0 ? Truncated() : Fail("bad text length");
        // Checked before ReadRaw, so a false length cannot trigger a large allocation and the
        // message can name the size.
        if (len > in_.Remaining()) return Fail("stream breaks off inside a text of {0} bytes", len);
        return in_.ReadRaw(s, len) || Truncated();
    }

    // Reads the header and then the top-level records. Nested records are consumed inside
    // ObjectRecord, so this loop sees a record type just where a top-level record begins.
    bool Parse() {
        uint8_t rt = 0;
        if (!U8(rt)) return false;
        if (rt != static_cast<uint8_t>(NrbfRecordType::SerializedStreamHeader)) return Fail("no stream header");
        int32_t rootId = 0, headerId = 0, major = 0, minor = 0;
        // headerId is not used further, but it has to be consumed to reach the version.
        if (!I32(rootId) || !I32(headerId) || !I32(major) || !I32(minor)) return false;
        if (major != 1 || minor != 0) return Fail("unsupported version {0}.{1}", major, minor);
        records_.push_back(NrbfRecordType::SerializedStreamHeader);
        for (;;) {
            if (!U8(rt)) return false;
            auto type = static_cast<NrbfRecordType>(rt);
            // Noted before the body is read, so the list keeps stream order: a container comes
            // before the records of its members.
            records_.push_back(type);
            if (type == NrbfRecordType::MessageEnd) break;
            if (type == NrbfRecordType::BinaryLibrary) {
                if (!Library()) return false;
                continue;
            }
            NrbfObject* o = nullptr;
            if (!ObjectRecord(type, 0, o)) return false;
            // ObjectRecord accepts kinds that are not objects with a null result; a top-level
            // ObjectNull, for example, ends here.
            if (!o) return Fail("record {0} ({1}) where an object was expected", rt, Nrbf::RecordTypeName(type));
        }
        // Looked up after the loop, because the root's record can stand anywhere among the
        // objects.
        graph_->root = objects_.Find(rootId);
        if (!graph_->root) return Fail("root object {0} is missing", rootId);
        return true;
    }

    bool Library() {
        int32_t id = 0;
        std::string name;
        if (!I32(id) || !Str(name)) return false;
        if (libraries_.count(id)) return Fail("library {0} defined twice", id);
        // The copy for lookups must come before the move below, which leaves name with no
        // dependable content.
        libraries_[id] = name;
        graph_->libraries[id] = std::move(name);
        return true;
    }

    // Fails for a library whose record has not been read yet, so definition must precede use.
    bool LibraryName(int32_t id, std::string& name) {
        auto it = libraries_.find(id);
        if (it == libraries_.end()) return Fail("unknown library {0}", id);
        name = it->second;
        return true;
    }

    // Gives o its id and makes it findable. The object readers call this before reading values, so
    // an object found inside cannot take the id of its container.
    bool Register(NrbfObject* o, int32_t id) {
        if (id == 0) return Fail("object id 0");
        if (!objects_.Insert(id, o)) return Fail("object id {0} defined twice", id);
        o->id = id;
        return true;
    }

    // Reads the record body of an object record (type already consumed). Leaves `out`
    // null for record kinds that are not objects, so the caller can reject them.
    bool ObjectRecord(NrbfRecordType type, int depth, NrbfObject*& out) {
        out = nullptr;
        // Nesting in the stream becomes recursion here, so this limit protects the call stack.
        // Top-level records have depth 0 and a value position adds one.
        if (depth > limits_.maxDepth) return Fail("objects nested too deep");
        switch (type) {
        case NrbfRecordType::ClassWithId: return ClassWithId(depth, out);
        case NrbfRecordType::SystemClassWithMembers:
        case NrbfRecordType::ClassWithMembers:
        case NrbfRecordType::SystemClassWithMembersAndTypes:
        case NrbfRecordType::ClassWithMembersAndTypes: return ClassRecord(type, depth, out);
        case NrbfRecordType::BinaryObjectString: {
            int32_t id = 0;
            std::string text;
            if (!I32(id) || !Str(text)) return false;
            out = graph_->NewString(std::move(text));
            return Register(out, id);
        }
        case NrbfRecordType::BinaryArray: return BinaryArray(depth, out);
        case NrbfRecordType::ArraySinglePrimitive: return ArraySinglePrimitive(out);
        case NrbfRecordType::ArraySingleObject:
        case NrbfRecordType::ArraySingleString: return ArraySingle(type, depth, out);
        case NrbfRecordType::MethodCall:
        case NrbfRecordType::MethodReturn: return Fail("remoting records are not supported");
        // Not a failure yet: out is still null, and the caller words the error for its own
        // position.
        default: return true;
        }
    }

    // Reads what follows a type byte: one primitive byte, a class name, or a class name and
    // library id. The remaining kinds add nothing, so the cursor stays put.
    bool TypeInfoExtra(NrbfTypeInfo& t) {
        switch (t.type) {
        case NrbfBinaryType::Primitive:
        case NrbfBinaryType::PrimitiveArray: {
            uint8_t p = 0;
            if (!U8(p)) return false;
            if (!Nrbf::IsValuePrimitive(p)) return Fail("bad primitive type {0}", p);
            t.primitive = static_cast<NrbfPrimitiveType>(p);
            return true;
        }
        case NrbfBinaryType::SystemClass: return Str(t.className);
        case NrbfBinaryType::Class: {
            int32_t lib = 0;
            return Str(t.className) && I32(lib) && LibraryName(lib, t.library);
        }
        default: return true;
        }
    }

    bool BinaryTypeByte(NrbfTypeInfo& t) {
        uint8_t b = 0;
        if (!U8(b)) return false;
        // 7 is the highest NrbfBinaryType; checking first keeps the cast to a known enumerator.
        if (b > 7) return Fail("bad member type {0}", b);
        t.type = static_cast<NrbfBinaryType>(b);
        return true;
    }

    bool ClassRecord(NrbfRecordType type, int depth, NrbfObject*& out) {
        auto info = std::make_shared<NrbfClassInfo>();
        int32_t id = 0, count = 0;
        if (!I32(id) || !Str(info->name) || !I32(count)) return false;
        // The sign test comes before the casts, which would turn -1 into a huge size. Each member
        // name takes at least its one length byte, so a count above the remaining bytes cannot be
        // met and is refused before the resize.
        if (count < 0 || static_cast<size_t>(count) > limits_.maxMembers || static_cast<size_t>(count) > in_.Remaining())
            return Fail("bad member count {0}", count);
        info->memberNames.resize(static_cast<size_t>(count));
        for (auto& n : info->memberNames)
            if (!Str(n)) return false;
        info->hasTypes = type == NrbfRecordType::SystemClassWithMembersAndTypes ||
                         type == NrbfRecordType::ClassWithMembersAndTypes;
        if (info->hasTypes) {
            info->memberTypes.resize(static_cast<size_t>(count));
            // The stream holds the type bytes of the whole class first and their details
            // afterwards, so the two loops cannot be merged. Members typed Primitive, String and
            // Class give three type bytes, then a primitive byte, nothing, and a name with library
            // id.
            for (auto& t : info->memberTypes)
                if (!BinaryTypeByte(t)) return false;
            for (auto& t : info->memberTypes)
                if (!TypeInfoExtra(t)) return false;
        }
        if (type == NrbfRecordType::ClassWithMembers || type == NrbfRecordType::ClassWithMembersAndTypes) {
            int32_t lib = 0;
            if (!I32(lib) || !LibraryName(lib, info->library)) return false;
            // An empty library marks a system class in NrbfClassInfo, so accepting one here would
            // make IsSystem give the wrong answer.
            if (info->library.empty()) return Fail("class {0} names an empty library", info->name);
        }
        out = graph_->NewClass(info, depth > 0);
        out->record = type;
        if (!Register(out, id)) return false;
        // Stored before the members are read, because a member may hold a ClassWithId record that
        // reuses this class, as in a chain of nodes written in place.
        classes_[id] = info;
        return Members(out, depth);
    }

    // Reads an instance that borrows the layout of an earlier class record. meta is the object id
    // of that full record; the id of another ClassWithId is not entered in classes_ and so does
    // not work.
    bool ClassWithId(int depth, NrbfObject*& out) {
        int32_t id = 0, meta = 0;
        if (!I32(id) || !I32(meta)) return false;
        auto it = classes_.find(meta);
        if (it == classes_.end()) return Fail("ClassWithId refers to unknown class record {0}", meta);
        out = graph_->NewClass(it->second, depth > 0);
        out->record = NrbfRecordType::ClassWithId;
        return Register(out, id) && Members(out, depth);
    }

    // Fills the value slots that NewClass sized from the member names. o and its class info stay
    // valid while nested objects are created, since graph objects do not move and o shares
    // ownership of the info.
    bool Members(NrbfObject* o, int depth) {
        const NrbfClassInfo& info = *o->classInfo;
        for (size_t i = 0; i < o->values.size(); ++i) {
            // A member declared primitive is stored as bare bytes without a record type. Others,
            // and the members of an untyped class, come as full records, so an untyped number
            // arrives as MemberPrimitiveTyped.
            if (info.hasTypes && info.memberTypes[i].type == NrbfBinaryType::Primitive) {
                if (!RawPrimitive(info.memberTypes[i].primitive, o->values[i])) return false;
            } else {
                int32_t nulls = 0;
                if (!ValueRecord(o->values[i], nulls, depth + 1, false)) return false;
            }
        }
        return true;
    }

    // One record in a value position (member or array element). A run of nulls is
    // returned in `nulls` (only where allowed, in arrays).
    bool ValueRecord(NrbfValue& v, int32_t& nulls, int depth, bool allowNullRun) {
        nulls = 0;
        // Repeats just for library records, which may stand ahead of the value; the other cases
        // return.
        for (;;) {
            uint8_t rt = 0;
            if (!U8(rt)) return false;
            auto type = static_cast<NrbfRecordType>(rt);
            records_.push_back(type);
            switch (type) {
            case NrbfRecordType::BinaryLibrary:
                if (!Library()) return false;
                continue;
            case NrbfRecordType::ObjectNull: v = NrbfValue::Null(); return true;
            case NrbfRecordType::MemberReference: {
                int32_t id = 0;
                if (!I32(id)) return false;
                v = NrbfValue{};
                // Resolve looks for this kind and replaces it once the target is known.
                v.kind = NrbfValue::Kind::Reference;
                v.refId = id;
                ++pendingRefs_;
                return true;
            }
            case NrbfRecordType::MemberPrimitiveTyped: {
                uint8_t p = 0;
                if (!U8(p)) return false;
                if (!Nrbf::IsValuePrimitive(p)) return Fail("bad primitive type {0}", p);
                return RawPrimitive(static_cast<NrbfPrimitiveType>(p), v);
            }
            case NrbfRecordType::ObjectNullMultiple256:
            case NrbfRecordType::ObjectNullMultiple: {
                if (!allowNullRun) return Fail("run of nulls outside an array");
                if (type == NrbfRecordType::ObjectNullMultiple256) {
                    uint8_t n = 0;
                    if (!U8(n)) return false;
                    nulls = n;
                } else if (!I32(nulls)) {
                    return false;
                }
                // Refusing zero and negative counts lets Elements take nulls > 0 as the sign of a
                // run and 0 as one ordinary value.
                if (nulls < 1) return Fail("empty run of nulls");
                v = NrbfValue::Null();
                return true;
            }
            default: {
                NrbfObject* o = nullptr;
                if (!ObjectRecord(type, depth, o)) return false;
                if (!o) return Fail("record {0} ({1}) where a value was expected", rt, Nrbf::RecordTypeName(type));
                // NewClass already got this from the depth, but strings and arrays did not.
                // Without it ToJson would list them a second time at top level.
                o->nested = true;
                v = NrbfValue::Of(o);
                v.refId = o->id;
                // Tells an object written here from a resolved reference, which also ends up with
                // kind Object but is not given this flag by Resolve.
                v.inPlace = true;
                return true;
            }
            }
        }
    }

    // Charges n elements to a total shared by the arrays of the stream and must run before their
    // values are allocated. minBytesEach 0 skips the size test, because one short null run can
    // stand for a great many elements.
    bool CountElements(uint64_t n, size_t minBytesEach) {
        // Subtracting avoids an overflowing sum; totalElements_ never exceeds the limit, so the
        // difference does not wrap.
        if (n > limits_.maxTotalElements - totalElements_) return Fail("too many array elements ({0})", n);
        // Dividing avoids an overflowing product: 100 Int32 values with 399 bytes left fail, as
        // 399 / 4 is 99.
        if (minBytesEach > 0 && n > in_.Remaining() / minBytesEach) return Truncated();
        totalElements_ += static_cast<size_t>(n);
        return true;
    }

    // Reads the general array form in stream order: id, kind, rank, lengths, lower bounds for
    // offset kinds, element type, elements. The limits are checked on the way, ahead of the
    // allocations they guard.
    bool BinaryArray(int depth, NrbfObject*& out) {
        int32_t id = 0, rank = 0;
        uint8_t kind = 0;
        if (!I32(id) || !U8(kind) || !I32(rank)) return false;
        if (kind > 5) return Fail("bad array kind {0}", kind);
        auto ak = static_cast<NrbfArrayKind>(kind);
        if (rank < 1 || rank > limits_.maxRank) return Fail("bad array rank {0}", rank);
        // Rectangular kinds may have rank 1 as well, so the test below runs one way only.
        bool oneDim = ak == NrbfArrayKind::Single || ak == NrbfArrayKind::Jagged || ak == NrbfArrayKind::SingleOffset ||
                      ak == NrbfArrayKind::JaggedOffset;
        if (oneDim && rank != 1) return Fail("array of kind {0} with rank {1}", Nrbf::ArrayKindName(ak), rank);
        std::vector<int32_t> lengths(static_cast<size_t>(rank)), lower;
        uint64_t total = 1;
        for (auto& l : lengths) {
            if (!I32(l)) return false;
            if (l < 0) return Fail("negative array length {0}", l);
            // Lengths 3 and 4 give 12 elements, and a zero length gives none. Testing after each
            // factor stops an oversized product before the next length multiplies it.
            total *= static_cast<uint64_t>(l);
            if (total > limits_.maxTotalElements) return Fail("too many array elements");
        }
        if (ak == NrbfArrayKind::SingleOffset || ak == NrbfArrayKind::JaggedOffset ||
            ak == NrbfArrayKind::RectangularOffset) {
            lower.resize(static_cast<size_t>(rank));
            for (auto& b : lower)
                if (!I32(b)) return false;
        }
        NrbfTypeInfo elem;
        if (!BinaryTypeByte(elem) || !TypeInfoExtra(elem)) return false;
        bool primitive = elem.type == NrbfBinaryType::Primitive;
        // Elements that are not primitive come as records, which may be null runs, so no minimum
        // size applies to them.
        if (!CountElements(total, primitive ? Nrbf::MinPrimitiveSize(elem.primitive) : 0)) return false;
        out = graph_->NewObject();
        out->kind = NrbfObjectKind::Array;
        out->record = NrbfRecordType::BinaryArray;
        out->arrayKind = ak;
        out->lengths = std::move(lengths);
        out->lowerBounds = std::move(lower);
        out->elementType = std::move(elem);
        if (!Register(out, id)) return false;
        return Elements(out, static_cast<size_t>(total), depth);
    }

    bool ArraySinglePrimitive(NrbfObject*& out) {
        int32_t id = 0, length = 0;
        uint8_t p = 0;
        if (!I32(id) || !I32(length) || !U8(p)) return false;
        if (length < 0) return Fail("negative array length {0}", length);
        if (!Nrbf::IsValuePrimitive(p)) return Fail("bad primitive type {0}", p);
        auto pt = static_cast<NrbfPrimitiveType>(p);
        if (!CountElements(static_cast<uint64_t>(length), Nrbf::MinPrimitiveSize(pt))) return false;
        out = graph_->NewObject();
        out->kind = NrbfObjectKind::Array;
        out->record = NrbfRecordType::ArraySinglePrimitive;
        out->lengths = {length};
        out->elementType = NrbfTypeInfo::Primitive(pt);
        if (!Register(out, id)) return false;
        // CountElements has approved this length. The values follow packed, without record types,
        // so RawPrimitive reads them directly.
        out->values.resize(static_cast<size_t>(length));
        for (auto& v : out->values)
            if (!RawPrimitive(pt, v)) return false;
        return true;
    }

    // Reads one-dimensional arrays of objects or strings. The record type alone fixes the element
    // type, but the reader does not check that a string array really holds strings.
    bool ArraySingle(NrbfRecordType type, int depth, NrbfObject*& out) {
        int32_t id = 0, length = 0;
        if (!I32(id) || !I32(length)) return false;
        if (length < 0) return Fail("negative array length {0}", length);
        if (!CountElements(static_cast<uint64_t>(length), 0)) return false;
        out = graph_->NewObject();
        out->kind = NrbfObjectKind::Array;
        out->record = type;
        out->lengths = {length};
        out->elementType =
            type == NrbfRecordType::ArraySingleString ? NrbfTypeInfo::String() : NrbfTypeInfo::Object();
        if (!Register(out, id)) return false;
        return Elements(out, static_cast<size_t>(length), depth);
    }

    // n is the product of the lengths, so an array of several dimensions is filled as one flat run
    // of values.
    bool Elements(NrbfObject* a, size_t n, int depth) {
        a->values.resize(n);
        if (a->elementType.type == NrbfBinaryType::Primitive) {
            for (auto& v : a->values)
                if (!RawPrimitive(a->elementType.primitive, v)) return false;
            return true;
        }
        // The step depends on what was read: with n = 5, a value, a run of 3 nulls and another
        // value move i from 0 to 1, 4 and 5.
        for (size_t i = 0; i < n;) {
            int32_t nulls = 0;
            if (!ValueRecord(a->values[i], nulls, depth + 1, true)) return false;
            if (nulls > 0) {
                // Compared with the slots left, which cannot overflow as i + nulls could.
                if (static_cast<size_t>(nulls) > n - i) return Fail("run of {0} nulls past the array end", nulls);
                i += static_cast<size_t>(nulls); // slots are already null
            } else {
                ++i;
            }
        }
        return true;
    }

    // Reads one UTF-8 character of up to three bytes, so the result fits in 16 bits. Lead bytes of
    // longer forms and stray continuation bytes are refused.
    bool Char(uint64_t& out) {
        uint8_t b0 = 0;
        if (!U8(b0)) return false;
        if (b0 < 0x80) {
            out = b0;
            return true;
        }
        int extra = (b0 & 0xE0) == 0xC0 ? 1 : (b0 & 0xF0) == 0xE0 ? 2 : -1;
        if (extra < 0) return Fail("bad UTF-8 character");
        // The mask drops the length marker of the lead byte. For C3 A9 it leaves 3, and the loop
        // gives (3 << 6) | 0x29 = 0xE9.
        uint32_t cp = b0 & (extra == 1 ? 0x1F : 0x0F);
        for (int i = 0; i < extra; ++i) {
            uint8_t b = 0;
            if (!U8(b)) return false;
            if ((b & 0xC0) != 0x80) return Fail("bad UTF-8 character");
            cp = (cp << 6) | (b & 0x3F);
        }
        // A character must use its shortest form; C0 80 would decode to 0, which one byte can
        // hold.
        if ((extra == 1 && cp < 0x80) || (extra == 2 && cp < 0x800)) return Fail("overlong UTF-8 character");
        out = cp;
        return true;
    }

    // Reads a value whose kind is already known, either from a type byte just read or from the
    // class or array. v is overwritten completely.
    bool RawPrimitive(NrbfPrimitiveType t, NrbfValue& v) {
        v = NrbfValue{};
        v.kind = NrbfValue::Kind::Primitive;
        v.primitive = t;
        switch (t) {
        case NrbfPrimitiveType::Boolean: {
            uint8_t b = 0;
            if (!U8(b)) return false;
            // Nonzero bytes other than 1 are folded into 1, so equal booleans have equal bits.
            v.bits = b ? 1 : 0;
            return true;
        }
        case NrbfPrimitiveType::Char: return Char(v.bits);
        case NrbfPrimitiveType::Decimal: {
            std::string s;
            if (!Str(s)) return false;
            // Replaces v as a whole: the text goes into the graph, and the value holds its index
            // instead of the number.
            v = graph_->Decimal(std::move(s));
            return true;
        }
        case NrbfPrimitiveType::Byte:
        case NrbfPrimitiveType::SByte:
        case NrbfPrimitiveType::Int16:
        case NrbfPrimitiveType::UInt16:
        case NrbfPrimitiveType::Int32:
        case NrbfPrimitiveType::UInt32:
        case NrbfPrimitiveType::Single:
        case NrbfPrimitiveType::Int64:
        case NrbfPrimitiveType::UInt64:
        case NrbfPrimitiveType::Double:
        case NrbfPrimitiveType::TimeSpan:
        case NrbfPrimitiveType::DateTime:
            // For these kinds the minimum size is the exact size. The bits are not sign-extended:
            // an Int16 of -1 is stored as 0xFFFF, so a signed reading has to go by the primitive
            // kind.
            return in_.ReadLE(v.bits, Nrbf::MinPrimitiveSize(t)) || Truncated();
        default: return Fail("bad primitive type {0}", static_cast<int>(t));
        }
    }

    // Turns reference ids into objects once every record is known (forward references are normal).
    bool Resolve() {
        if (pendingRefs_ == 0) return true;
        // The graph lists nested objects too, so one flat pass reaches their references without
        // recursion, and cycles need no special care.
        for (auto& o : graph_->objects) {
            for (auto& v : o->values) {
                if (v.kind != NrbfValue::Kind::Reference) continue;
                NrbfObject* target = objects_.Find(v.refId);
                if (!target) return Fail("reference to unknown object {0}", v.refId);
                v.kind = NrbfValue::Kind::Object;
                v.object = target;
            }
        }
        return true;
    }

    NrbfByteReader in_;
    NrbfReadLimits limits_;
    std::unique_ptr<NrbfGraph> graph_;
    std::string error_;
    // Ids of the objects read so far, nested ones included; the graph owns the objects.
    IdTable objects_;
    std::unordered_map<int32_t, std::string> libraries_;
    // Keyed by the object id of the full class record; instances share the description.
    std::unordered_map<int32_t, std::shared_ptr<const NrbfClassInfo>> classes_;
    std::vector<NrbfRecordType> records_;
    size_t totalElements_ = 0;
    // References met while parsing; at zero Resolve skips its pass.
    size_t pendingRefs_ = 0;
};

} // namespace

// Texts are copied into the graph, so data has to last just for this call. The parser is a
// temporary, and a partly built graph is freed with it if an exception passes through.
NrbfReadResult NrbfReader::Read(std::span<const uint8_t> data, const NrbfReadLimits& limits) {
    // The limits keep allocations small; should memory still run out, say so instead of throwing.
    try {
        return Parser(data, limits).Run();
    } catch (const std::exception& e) {
        NrbfReadResult r;
        r.error = std::string("read failed: ") + e.what();
        return r;
    }
}
