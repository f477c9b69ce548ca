/*
 * Turns a root object and what it refers to into record bytes, using a work queue and some
 * recursion. The main loop takes an object from the queue and writes its record; a value inside it
 * is either written on the spot, one level deeper, or replaced by a reference while its object
 * waits in the queue. Ids, libraries and class layouts are remembered for the whole run, so the
 * order of calls decides the numbers in the output. A library record goes straight to the output
 * and must therefore be out before the record that names it begins. The first error stops the
 * queue.
 */
#include "core/save/NrbfWriter.h"

#include <deque>
#include <string_view>
#include <exception>
#include <unordered_map>

#include <fmt/format.h>

#include "core/save/NrbfByteWriter.h"

namespace {

// Counts only objects written inside one another: an object taken from the queue starts again at
// depth 0, so a long chain of references does not come near this limit.
constexpr int kMaxNesting = 64;

// Holds the state of a single write. Ids and the tables of written classes and libraries are valid
// only for the stream being built, so a second stream needs a new instance.
class Emitter {
public:
    explicit Emitter(const NrbfGraph& g) : graph_(g) { ids_.reserve(g.objects.size()); }

    NrbfWriteResult Run(const NrbfObject* root) {
        NrbfWriteResult r;
        if (!root) {
            r.error = "no root object";
            return r;
        }
        bool isNew;
        // The root is the first lookup, so it gets id 1, and a later reference back to it finds
        // that id instead of queueing it again.
        int32_t rootId = GetId(root, isNew);
        queue_.push_back(root);
        out_.U8(static_cast<uint8_t>(NrbfRecordType::SerializedStreamHeader));
        out_.I32(rootId);
        out_.I32(-1);
        out_.I32(1);
        out_.I32(0);
        while (!queue_.empty() && error_.empty()) {
            const NrbfObject* o = queue_.front();
            queue_.pop_front();
            // An object gets its id before it is queued, so this lookup finds an existing entry
            // and does not insert a zero.
            WriteObject(o, ids_[o], 0);
        }
        out_.U8(static_cast<uint8_t>(NrbfRecordType::MessageEnd));
        r.error = error_;
        r.bytes = std::move(out_.Bytes());
        return r;
    }

private:
    template <typename... Args>
    void Fail(fmt::format_string<Args...> f, Args&&... args) {
        // Keeps the first message only. Failing does not unwind by itself: callers return or test
        // error_, and later failures caused by the first one do not hide it.
        if (error_.empty()) error_ = fmt::format(f, std::forward<Args>(args)...);
    }

    // Every lookup draws a number, found or not; only a repeat of the object looked
    // up just before is answered without drawing one.
    int32_t GetId(const NrbfObject* o, bool& isNew) {
        // With the counter at 1, looking up A, B, A gives 1, 2, 1, but the third lookup has used
        // up 3, so the next new object becomes 4. Looking up A, A uses only 1.
        if (o == last_) {
            isNew = false;
            return lastId_;
        }
        int32_t candidate = counter_++;
        // emplace leaves an existing entry alone, so for a known object the candidate is dropped
        // and stays as a gap in the numbering.
        auto [it, inserted] = ids_.emplace(o, candidate);
        isNew = inserted;
        last_ = o;
        lastId_ = it->second;
        return it->second;
    }

    int32_t EnsureLibrary(const std::string& name) {
        if (name.empty()) return 0;
        // Most names come from a few shared class tables: look up by address first.
        auto fast = librariesByAddress_.find(&name);
        if (fast != librariesByAddress_.end()) return fast->second;
        // Equal names held in different strings must share one library id, so the text decides
        // when the address is not known yet.
        auto it = libraries_.find(name);
        if (it != libraries_.end()) {
            librariesByAddress_.emplace(&name, it->second);
            return it->second;
        }
        int32_t id = counter_++;
        // Forgets the last object because the library has drawn a number in between; the next
        // lookup of that same object draws one again.
        last_ = nullptr;
        libraries_[name] = id;
        librariesByAddress_.emplace(&name, id);
        out_.U8(static_cast<uint8_t>(NrbfRecordType::BinaryLibrary));
        out_.I32(id);
        out_.String(name);
        return id;
    }

    // The empty name stands for no library, and EnsureLibrary then writes nothing.
    static const std::string& LibraryOf(const NrbfObject* o) {
        static const std::string none;
        if (o->IsClass() && o->classInfo) return o->classInfo->library;
        if (o->IsArray() && o->elementType.type == NrbfBinaryType::Class) return o->elementType.library;
        return none;
    }

    void WriteObject(const NrbfObject* o, int32_t id, int depth) {
        if (depth > kMaxNesting) return Fail("objects nested in place too deep");
        switch (o->kind) {
        case NrbfObjectKind::String:
            out_.U8(static_cast<uint8_t>(NrbfRecordType::BinaryObjectString));
            out_.I32(id);
            out_.String(o->text);
            return;
        case NrbfObjectKind::Class: return WriteClass(o, id, depth);
        case NrbfObjectKind::Array: return WriteArray(o, id, depth);
        }
    }

    // Member types as written; classes read without types get them from their values.
    static NrbfTypeInfo InferType(const NrbfValue& v) {
        if (v.IsPrimitive()) return NrbfTypeInfo::Primitive(v.primitive);
        if (v.IsObject() && v.object->IsString()) return NrbfTypeInfo::String();
        if (v.IsObject() && v.object->IsClass() && v.object->classInfo) {
            const auto& ci = *v.object->classInfo;
            return ci.IsSystem() ? NrbfTypeInfo::SystemClass(ci.name) : NrbfTypeInfo::Class(ci.name, ci.library);
        }
        return NrbfTypeInfo::Object();
    }

    void WriteClass(const NrbfObject* o, int32_t id, int depth) {
        if (!o->classInfo) return Fail("class object without a class");
        const NrbfClassInfo& ci = *o->classInfo;
        if (o->values.size() != ci.memberNames.size())
            return Fail("class {0}: {1} values for {2} members", ci.name, o->values.size(), ci.memberNames.size());
        std::vector<NrbfTypeInfo> inferred;
        const std::vector<NrbfTypeInfo>* types = &ci.memberTypes;
        // Declared types are used only when there is one for every member; otherwise the whole
        // list is taken from this object's values.
        if (!ci.hasTypes || ci.memberTypes.size() != ci.memberNames.size()) {
            for (const auto& v : o->values) inferred.push_back(InferType(v));
            types = &inferred;
        }
        int32_t libId = EnsureLibrary(ci.library);
        // The order here fixes the library ids: the object's own class first, then the values in
        // member order, then the declared types. A null has no object to ask, so its declared type
        // supplies the library.
        for (size_t i = 0; i < o->values.size(); ++i) {
            const NrbfValue& v = o->values[i];
            if (v.IsObject())
                EnsureLibrary(LibraryOf(v.object));
            else if (v.IsNull() && (*types)[i].type == NrbfBinaryType::Class)
                EnsureLibrary((*types)[i].library);
        }
        // Covers declared libraries that the values did not bring in, such as a member declared
        // with a class from one library that holds an object from another. TypeExtra relies on
        // this.
        for (const auto& t : *types)
            if (t.type == NrbfBinaryType::Class) EnsureLibrary(t.library);

        // Zero can mean "not written yet" because the counter starts at 1 and ids written in place
        // are negative.
        int32_t metaId = 0;
        auto fast = classesByInfo_.find(&ci);
        if (fast != classesByInfo_.end()) {
            metaId = fast->second;
        } else {
            // The same class may be described by several info objects. Name and library together
            // identify it, and the result is stored by address for the next time.
            auto seen = classIds_.find(ci.name + '\n' + ci.library);
            if (seen != classIds_.end()) {
                metaId = seen->second;
                classesByInfo_.emplace(&ci, metaId);
            }
        }
        if (metaId != 0) {
            // The short record carries no names or types; it points to the id of the object that
            // carried the full record. That id is negative if that object was written in place.
            out_.U8(static_cast<uint8_t>(NrbfRecordType::ClassWithId));
            out_.I32(id);
            out_.I32(metaId);
        } else {
            // Registered before the members are written, so an object of the same class nested in
            // this one already gets the short record.
            classIds_[ci.name + '\n' + ci.library] = id;
            classesByInfo_.emplace(&ci, id);
            out_.U8(static_cast<uint8_t>(ci.IsSystem() ? NrbfRecordType::SystemClassWithMembersAndTypes
                                                       : NrbfRecordType::ClassWithMembersAndTypes));
            out_.I32(id);
            out_.String(ci.name);
            out_.I32(static_cast<int32_t>(ci.memberNames.size()));
            for (const auto& n : ci.memberNames) out_.String(n);
            // All the kind bytes come first, then the extra data of the types that have any, so
            // these two loops cannot be merged.
            for (const auto& t : *types) out_.U8(static_cast<uint8_t>(t.type));
            for (const auto& t : *types) TypeExtra(t);
            if (!ci.IsSystem()) out_.I32(libId);
        }
        for (size_t i = 0; i < o->values.size() && error_.empty(); ++i) {
            const NrbfTypeInfo& t = (*types)[i];
            // A member declared primitive is written as bare bytes, since its type is already in
            // the class record; other members need a record of their own.
            if (t.type == NrbfBinaryType::Primitive)
                RawPrimitive(t.primitive, o->values[i], ci.name);
            else
                ValueRecord(o->values[i], depth);
        }
    }

    void TypeExtra(const NrbfTypeInfo& t) {
        switch (t.type) {
        case NrbfBinaryType::Primitive:
        case NrbfBinaryType::PrimitiveArray: out_.U8(static_cast<uint8_t>(t.primitive)); break;
        case NrbfBinaryType::SystemClass: out_.String(t.className); break;
        case NrbfBinaryType::Class:
            out_.String(t.className);
            out_.I32(EnsureLibraryKnown(t.library));
            break;
        default: break;
        }
    }

    // Only looks up, because the caller is in the middle of a record and a library record written
    // now would land inside it. Empty names are not stored, so a Class type without a library
    // fails here.
    int32_t EnsureLibraryKnown(const std::string& name) {
        auto it = libraries_.find(name);
        if (it == libraries_.end()) {
            Fail("library {0} used before it was written", name);
            return 0;
        }
        return it->second;
    }

    // Text is written where it first appears and referenced afterwards. Nested class objects are
    // written in place, while other class objects and arrays are queued and referenced ahead of
    // their record.
    void ValueRecord(const NrbfValue& v, int depth) {
        switch (v.kind) {
        case NrbfValue::Kind::Null: out_.U8(static_cast<uint8_t>(NrbfRecordType::ObjectNull)); return;
        case NrbfValue::Kind::Primitive:
            out_.U8(static_cast<uint8_t>(NrbfRecordType::MemberPrimitiveTyped));
            out_.U8(static_cast<uint8_t>(v.primitive));
            RawPrimitive(v.primitive, v, "a typed primitive");
            return;
        case NrbfValue::Kind::Reference: return Fail("unresolved reference {0}", v.refId);
        case NrbfValue::Kind::Object: break;
        }
        const NrbfObject* o = v.object;
        if (o->IsString()) {
            bool isNew;
            int32_t id = GetId(o, isNew);
            if (isNew) return WriteObject(o, id, depth + 1);
            return Reference(id);
        }
        if (o->IsClass() && o->nested) {
            // Takes a number from the shared counter and negates it: at 7 the id is -7 and the
            // next number is 8. The id is not kept in ids_, so meeting the object again writes it
            // again under a new id.
            int32_t id = -(counter_++);
            return WriteObject(o, id, depth + 1);
        }
        bool isNew;
        int32_t id = GetId(o, isNew);
        // Queued only on first sight, so an object that refers back to itself or to an earlier one
        // does not keep the loop running.
        if (isNew) queue_.push_back(o);
        Reference(id);
    }

    void Reference(int32_t id) {
        out_.U8(static_cast<uint8_t>(NrbfRecordType::MemberReference));
        out_.I32(id);
    }

    void WriteArray(const NrbfObject* a, int32_t id, int depth) {
        const NrbfTypeInfo& et = a->elementType;
        uint64_t total = 1;
        for (int32_t l : a->lengths) total *= static_cast<uint64_t>(l < 0 ? 0 : l);
        // A 2 by 3 array must hold 6 values. Missing lengths are tested separately because the
        // product would then stay 1 and match a one-element array.
        if (a->lengths.empty() || total != a->values.size()) return Fail("array shape does not match its elements");
        bool single = a->arrayKind == NrbfArrayKind::Single && a->lengths.size() == 1;
        if (single && et.type == NrbfBinaryType::Primitive) {
            out_.U8(static_cast<uint8_t>(NrbfRecordType::ArraySinglePrimitive));
            out_.I32(id);
            out_.I32(a->lengths[0]);
            out_.U8(static_cast<uint8_t>(et.primitive));
        } else if (single && (et.type == NrbfBinaryType::Object || et.type == NrbfBinaryType::String)) {
            out_.U8(static_cast<uint8_t>(et.type == NrbfBinaryType::Object ? NrbfRecordType::ArraySingleObject
                                                                           : NrbfRecordType::ArraySingleString));
            out_.I32(id);
            out_.I32(a->lengths[0]);
        } else {
            // Must come before the array record starts, since TypeExtra below expects the library
            // to be known.
            if (et.type == NrbfBinaryType::Class) EnsureLibrary(et.library);
            out_.U8(static_cast<uint8_t>(NrbfRecordType::BinaryArray));
            out_.I32(id);
            out_.U8(static_cast<uint8_t>(a->arrayKind));
            out_.I32(static_cast<int32_t>(a->lengths.size()));
            for (int32_t l : a->lengths) out_.I32(l);
            bool offset = a->arrayKind == NrbfArrayKind::SingleOffset || a->arrayKind == NrbfArrayKind::JaggedOffset ||
                          a->arrayKind == NrbfArrayKind::RectangularOffset;
            if (offset) {
                if (a->lowerBounds.size() != a->lengths.size()) return Fail("array lower bounds do not match its rank");
                for (int32_t b : a->lowerBounds) out_.I32(b);
            }
            out_.U8(static_cast<uint8_t>(et.type));
            TypeExtra(et);
        }
        // The element type is already in the array's record, so the values follow as bare bytes,
        // with no record and no folding.
        if (et.type == NrbfBinaryType::Primitive) {
            for (const auto& v : a->values) RawPrimitive(et.primitive, v, "an array");
            return;
        }
        for (size_t i = 0; i < a->values.size() && error_.empty();) {
            if (!a->values[i].IsNull()) {
                ValueRecord(a->values[i], depth);
                ++i;
                continue;
            }
            // For null, null, null, x the run is 3: one record with count 3 is written and i moves
            // on to x. A run of 255 still fits the one-byte count; 256 needs the four-byte form.
            size_t run = 1;
            while (i + run < a->values.size() && a->values[i + run].IsNull()) ++run;
            if (run == 1) {
                out_.U8(static_cast<uint8_t>(NrbfRecordType::ObjectNull));
            } else if (run < 256) {
                out_.U8(static_cast<uint8_t>(NrbfRecordType::ObjectNullMultiple256));
                out_.U8(static_cast<uint8_t>(run));
            } else {
                out_.U8(static_cast<uint8_t>(NrbfRecordType::ObjectNullMultiple));
                out_.I32(static_cast<int32_t>(run));
            }
            i += run;
        }
    }

    // Writes one character as UTF-8. The caller masks it to 16 bits, so three bytes are enough:
    // 0xE9 becomes C3 A9, and 0x20AC becomes E2 82 AC.
    void Char(uint32_t cp) {
        if (cp < 0x80) {
            out_.U8(static_cast<uint8_t>(cp));
        } else if (cp < 0x800) {
            out_.U8(static_cast<uint8_t>(0xC0 | (cp >> 6)));
            out_.U8(static_cast<uint8_t>(0x80 | (cp & 0x3F)));
        } else {
            out_.U8(static_cast<uint8_t>(0xE0 | ((cp >> 12) & 0x0F)));
            out_.U8(static_cast<uint8_t>(0x80 | ((cp >> 6) & 0x3F)));
            out_.U8(static_cast<uint8_t>(0x80 | (cp & 0x3F)));
        }
    }

    void RawPrimitive(NrbfPrimitiveType t, const NrbfValue& v, std::string_view where) {
        // The kinds must match exactly, with no widening: an Int32 value in an Int64 slot is an
        // error.
        if (!v.IsPrimitive() || v.primitive != t)
            return Fail("{0}: expected a {1} value", where, Nrbf::PrimitiveTypeName(t));
        switch (t) {
        case NrbfPrimitiveType::Boolean: out_.U8(v.bits ? 1 : 0); return;
        case NrbfPrimitiveType::Char: Char(static_cast<uint32_t>(v.bits & 0xFFFF)); return;
        // The payload of a decimal is an index, not the number, so the text has to come from the
        // graph.
        case NrbfPrimitiveType::Decimal: out_.String(graph_.DecimalText(v)); return;
        default:
            if (!Nrbf::IsValuePrimitive(static_cast<uint8_t>(t))) return Fail("{0}: bad primitive type", where);
            out_.LE(v.bits, static_cast<int>(Nrbf::MinPrimitiveSize(t)));
        }
    }

    // Borrowed, not copied: the graph must outlive the write.
    const NrbfGraph& graph_;
    NrbfByteWriter out_;
    // Next number to hand out, shared by objects, libraries and in-place ids.
    int32_t counter_ = 1;
    const NrbfObject* last_ = nullptr;
    int32_t lastId_ = 0;
    std::unordered_map<const NrbfObject*, int32_t> ids_;
    std::unordered_map<std::string, int32_t> libraries_;
    // Class name and library, joined by a line break, to the id of the object that carried the
    // full class record.
    std::unordered_map<std::string, int32_t> classIds_;
    std::unordered_map<const NrbfClassInfo*, int32_t> classesByInfo_;
    std::unordered_map<const std::string*, int32_t> librariesByAddress_;
    std::deque<const NrbfObject*> queue_;
    std::string error_;
};

} // namespace

NrbfWriteResult NrbfWriter::Write(const NrbfGraph& graph, const NrbfObject* root) {
    try {
        // A null root falls back to the graph's own; if that is null as well, Run reports it.
        return Emitter(graph).Run(root ? root : graph.root);
    } catch (const std::exception& e) {
        // The partial output is lost with the emitter, so after an exception the result has an
        // error and no bytes.
        NrbfWriteResult r;
        r.error = std::string("write failed: ") + e.what();
        return r;
    }
}
