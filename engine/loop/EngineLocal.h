#pragma once
// State that belongs to one engine instance (the cameras, renderers and colliders registered
// with it) without the engine knowing about it. The holder drops an engine's entry when it
// has nothing left in it, so a later engine at the same address starts clean.
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace TesselEngine {

class Engine;

template <typename T>
class EngineLocal {
public:
    // The state of `e`, or null when it has none.
    std::shared_ptr<T> Find(const Engine* e) const {
        for (auto& [k, v] : items_)
            if (k == e) return v;
        return nullptr;
    }
    // The state of `e`, made (T(Engine&)) when it has none.
    T& Obtain(Engine& e) {
        if (auto v = Find(&e)) return *v;
        items_.emplace_back(&e, std::make_shared<T>(e));
        return *items_.back().second;
    }
    // Calls `f` with the state of every engine that has one.
    template <typename F>
    void ForEach(F&& f) const {
        for (auto& kv : items_) f(*kv.second);
    }
    // Forgets the state of `e`; holders of a shared pointer keep it alive until done.
    void Drop(const Engine* e) {
        items_.erase(std::remove_if(items_.begin(), items_.end(), [e](auto& kv) { return kv.first == e; }),
                     items_.end());
    }

private:
    std::vector<std::pair<const Engine*, std::shared_ptr<T>>> items_;
};

}  // namespace TesselEngine
