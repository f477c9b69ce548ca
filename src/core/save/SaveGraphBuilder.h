#pragma once
// Turns game records into a graph for the stream writer. Objects held through
// shared pointers and texts keep their identity: one record, number or text held
// in two places becomes one object with two references.
#include <functional>
#include <unordered_map>
#include <utility>

#include "core/save/NrbfGraph.h"
#include "core/save/SaveClass.h"
#include "core/save/SharedString.h"

class SaveGraphBuilder {
public:
    explicit SaveGraphBuilder(NrbfGraph& graph) : graph_(graph) {}

    NrbfGraph& Graph() { return graph_; }

    NrbfObject* Text(const SharedString& s) {
        if (s.IsNull()) return nullptr;
        auto [it, inserted] = texts_.emplace(s.Identity(), nullptr);
        if (inserted) it->second = graph_.NewString(s.str());
        return it->second;
    }

    // A record held by value: a new object every time.
    template <class R>
    NrbfObject* Record(const R& r) {
        const SaveClass<R>& d = SaveRecordInfo<R>::Get();
        NrbfObject* o = graph_.NewClass(d.ClassInfo(), d.IsValueType());
        Fill(d, r, o);
        return o;
    }

    // A record held by a shared pointer: one object per record, whatever holds it.
    template <class R>
    NrbfObject* Shared(const R* r) {
        if (!r) return nullptr;
        const SaveClass<R>& d = SaveRecordInfo<R>::Get();
        Key key{r, &d};
        auto it = shared_.find(key);
        if (it != shared_.end()) return it->second;
        NrbfObject* o = graph_.NewClass(d.ClassInfo(), d.IsValueType());
        shared_.emplace(key, o); // before the members, so a cycle ends here
        Fill(d, *r, o);
        return o;
    }

private:
    template <class R>
    void Fill(const SaveClass<R>& d, const R& r, NrbfObject* o) {
        const auto& members = d.Members();
        for (size_t i = 0; i < members.size(); ++i) o->values[i] = members[i].write(r, *this);
    }

    using Key = std::pair<const void*, const void*>;
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return std::hash<const void*>()(k.first) * 31u ^ std::hash<const void*>()(k.second);
        }
    };

    NrbfGraph& graph_;
    std::unordered_map<const void*, NrbfObject*> texts_;
    std::unordered_map<Key, NrbfObject*, KeyHash> shared_;
};
