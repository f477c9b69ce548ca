#pragma once
// Turns a read graph back into game records. Members are matched by name: a member
// the class does not have is skipped with a warning, a member the file lacks keeps
// the field's default. A value of the wrong kind or class fails the read. Shared
// objects come back shared; a cycle of shared records or records nested too deep
// fail the read instead of recursing forever.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "core/save/NrbfGraph.h"
#include "core/save/SaveClass.h"
#include "core/save/SharedString.h"

class SaveGraphLoader {
public:
    static constexpr int kMaxDepth = 64;

    explicit SaveGraphLoader(const NrbfGraph& graph) : graph_(graph) {}

    const NrbfGraph& Graph() const { return graph_; }
    const std::string& Error() const { return error_; }
    const std::vector<std::string>& Warnings() const { return warnings_; }
    // Members skipped because the class has no such member, and members the file lacks
    // (kept at their defaults), as "Class.member", each class once.
    const std::vector<std::string>& UnknownMembers() const { return unknownMembers_; }
    const std::vector<std::string>& MissingMembers() const { return missingMembers_; }

    // Records the first failure, with the member path that led to it; always false.
    bool Fail(const std::string& what) {
        if (error_.empty()) error_ = Path().empty() ? what : Path() + ": " + what;
        return false;
    }
    void Warn(const std::string& what) { warnings_.push_back(Path().empty() ? what : Path() + ": " + what); }

    // The object behind a value, checked to be a class instance of the given name.
    const NrbfObject* ClassObject(const NrbfValue& v, const std::string& className, const std::string& library) {
        if (!v.IsObject() || !v.object->IsClass()) {
            Fail(fmt::format("expected an object of class {0}, found {1}", className, Describe(v)));
            return nullptr;
        }
        const NrbfClassInfo& ci = *v.object->classInfo;
        if (ci.name != className || ci.library != library) {
            Fail(fmt::format("expected class {0}, found class {1}", className, ci.name));
            return nullptr;
        }
        return v.object;
    }

    bool Text(const NrbfValue& v, SharedString& out) {
        if (v.IsNull()) {
            out = SharedString();
            return true;
        }
        if (!v.IsObject() || !v.object->IsString()) return Fail("expected a text, found " + Describe(v));
        auto [it, inserted] = texts_.emplace(v.object, SharedString());
        if (inserted) it->second = SharedString(v.object->text);
        out = it->second;
        return true;
    }

    // Fills a record held by value from a class object.
    template <class R>
    bool Record(const NrbfValue& v, R& out) {
        const SaveClass<R>& d = SaveRecordInfo<R>::Get();
        const NrbfObject* o = ClassObject(v, d.Name(), d.Library());
        return o && Fill(d, o, out);
    }

    // A record held by a shared pointer: one record per object of the graph.
    template <class R>
    bool Shared(const NrbfValue& v, std::shared_ptr<R>& out) {
        if (v.IsNull()) {
            out.reset();
            return true;
        }
        const SaveClass<R>& d = SaveRecordInfo<R>::Get();
        const NrbfObject* o = ClassObject(v, d.Name(), d.Library());
        if (!o) return false;
        Key key{o, &d};
        auto it = shared_.find(key);
        if (it != shared_.end()) {
            if (busy_.count(key)) return Fail(fmt::format("reference cycle through class {0}", d.Name()));
            out = std::static_pointer_cast<R>(it->second);
            return true;
        }
        std::shared_ptr<R> r = d.New();
        if (!r) return Fail(fmt::format("class {0} cannot be made", d.Name()));
        shared_.emplace(key, r);
        busy_.insert(key);
        bool ok = Fill(d, o, *r);
        busy_.erase(key);
        out = std::move(r);
        return ok;
    }

    static std::string Describe(const NrbfValue& v) {
        switch (v.kind) {
        case NrbfValue::Kind::Null: return "null";
        case NrbfValue::Kind::Primitive: return fmt::format("a {0}", Nrbf::PrimitiveTypeName(v.primitive));
        case NrbfValue::Kind::Reference: return "an unresolved reference";
        case NrbfValue::Kind::Object: break;
        }
        if (v.object->IsString()) return "a text";
        if (v.object->IsArray()) return "an array";
        return "class " + v.object->ClassName();
    }

    // Scope of a member, for messages.
    struct Scope {
        Scope(SaveGraphLoader& l, std::string name) : l_(l) { l_.path_.push_back(std::move(name)); }
        ~Scope() { l_.path_.pop_back(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        SaveGraphLoader& l_;
    };

private:
    // How the members of one class as written map onto a descriptor; worked out (and
    // warned about) once per class record, not once per object.
    struct Mapping {
        std::vector<int> toDescriptor; // per file member: descriptor index or -1
        std::string error;
    };

    template <class R>
    const Mapping& MapClass(const SaveClass<R>& d, const NrbfClassInfo& ci) {
        Key key{&ci, &d};
        auto it = mappings_.find(key);
        if (it != mappings_.end()) return it->second;
        Mapping m;
        const auto& members = d.Members();
        std::vector<bool> seen(members.size(), false);
        for (size_t i = 0; i < ci.memberNames.size(); ++i) {
            int di = d.Find(ci.memberNames[i]);
            m.toDescriptor.push_back(di);
            if (di < 0) {
                Warn(fmt::format("class {0}: unknown member {1} skipped", d.Name(), ci.memberNames[i]));
                unknownMembers_.push_back(d.ShortName() + "." + ci.memberNames[i]);
                continue;
            }
            seen[static_cast<size_t>(di)] = true;
            if (ci.hasTypes && ci.memberTypes.size() == ci.memberNames.size() &&
                !(ci.memberTypes[i] == members[static_cast<size_t>(di)].type) && m.error.empty())
                m.error = fmt::format("class {0}: member {1} is written as another type", d.Name(), ci.memberNames[i]);
        }
        for (size_t i = 0; i < members.size(); ++i) {
            if (seen[i]) continue;
            Warn(fmt::format("class {0}: member {1} absent, default kept", d.Name(), members[i].name));
            missingMembers_.push_back(d.ShortName() + "." + members[i].name);
        }
        return mappings_.emplace(key, std::move(m)).first->second;
    }

    template <class R>
    bool Fill(const SaveClass<R>& d, const NrbfObject* o, R& out) {
        if (depth_ >= kMaxDepth) return Fail("records nested too deep");
        const Mapping& m = MapClass(d, *o->classInfo);
        if (!m.error.empty()) return Fail(m.error);
        const auto& members = d.Members();
        ++depth_;
        bool ok = true;
        for (size_t i = 0; i < m.toDescriptor.size() && i < o->values.size() && ok; ++i) {
            int di = m.toDescriptor[i];
            if (di < 0) continue;
            const auto& member = members[static_cast<size_t>(di)];
            Scope scope(*this, member.name);
            ok = member.read(out, o->values[i], *this);
        }
        --depth_;
        return ok;
    }

    std::string Path() const {
        std::string s;
        for (const auto& p : path_) {
            if (!s.empty() && p.front() != '[') s += '.';
            s += p;
        }
        return s;
    }

    using Key = std::pair<const void*, const void*>;
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return std::hash<const void*>()(k.first) * 31u ^ std::hash<const void*>()(k.second);
        }
    };

    const NrbfGraph& graph_;
    std::string error_;
    std::vector<std::string> warnings_;
    std::vector<std::string> unknownMembers_;
    std::vector<std::string> missingMembers_;
    std::vector<std::string> path_;
    int depth_ = 0;
    std::unordered_map<const NrbfObject*, SharedString> texts_;
    std::unordered_map<Key, std::shared_ptr<void>, KeyHash> shared_;
    std::unordered_set<Key, KeyHash> busy_;
    std::unordered_map<Key, Mapping, KeyHash> mappings_;
};
