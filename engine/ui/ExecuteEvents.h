#pragma once
// Delivery of events to the handler components of an object: only enabled behaviours on
// active objects receive them. Handlers are collected first and each is checked for life
// before its call, so a handler may destroy its own or any other object.
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectRef.h"

namespace TesselEngine {

class ExecuteEvents {
public:
    template <typename H>
    static bool HasHandler(const GameObject& g) {
        if (!g.activeInHierarchy()) return false;
        for (auto* h : g.GetComponents<H>())
            if (Accepts(h)) return true;
        return false;
    }

    // Calls fn(handler) on each handler of type H on `g`; true if any ran.
    template <typename H, typename Fn>
    static bool Execute(GameObject* g, Fn&& fn) {
        if (!g || !g->activeInHierarchy()) return false;
        std::vector<std::pair<H*, ObjectRef<Component>>> list;
        for (auto* h : g->GetComponents<H>())
            if (Accepts(h)) list.push_back({h, ObjectRef<Component>(dynamic_cast<Component*>(h))});
        bool any = false;
        for (auto& [h, ref] : list) {
            if (!ref) continue;
            if (auto* b = dynamic_cast<Behaviour*>(ref.get()); b && !b->isActiveAndEnabled()) continue;
            fn(*h);
            any = true;
        }
        return any;
    }

    // The first object from `g` upwards with a handler of type H, or null.
    template <typename H>
    static GameObject* GetEventHandler(GameObject* g) {
        for (; g; g = g->parentObject())
            if (HasHandler<H>(*g)) return g;
        return nullptr;
    }

    // Executes on the first object from `g` upwards that has a handler; returns it or null.
    template <typename H, typename Fn>
    static GameObject* ExecuteHierarchy(GameObject* g, Fn&& fn) {
        GameObject* target = GetEventHandler<H>(g);
        if (target) Execute<H>(target, fn);
        return target;
    }

private:
    template <typename H>
    static bool Accepts(H* h) {
        auto* c = dynamic_cast<Component*>(h);
        if (!c || c->destroying()) return false;
        if (auto* b = dynamic_cast<Behaviour*>(c)) return b->isActiveAndEnabled();
        return true;
    }
};

} // namespace TesselEngine
