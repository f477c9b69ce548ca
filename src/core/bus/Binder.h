#pragma once
// The dispatcher of bindings: bind, unbind, and invoke newest-first.
//
// Keeping its place during nested dispatch: a handler may send again, and the nested walk
// may drop dead or unbound entries. Entries are never erased while any walk is running;
// a walk that finds a dead entry clears its slot (a hole that every walk skips), and the
// holes are squeezed out when the outermost walk ends. During a walk the live list only
// grows at its end (pending bindings taken in by a nested dispatch), so every index below
// the outer walk's position keeps its entry: the outer walk neither repeats an entry, nor
// skips a live one, nor runs past the end, and never sees entries bound after it began.
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "core/bus/BindObject.h"
#include "core/bus/Message.h"

template <typename T>
class Binder {
public:
    using Entry = std::shared_ptr<BindObject<T>>;

    // The binding waits in the pending list until the next dispatch takes it in.
    int bind(Entry bindObject) {
        if (!bindObject) return 0;
        ++bindObjectCount;
        bindObject->binded = true;
        bindObject->id = bindObjectCount;
        m_addToBindObjectList.push_back(std::move(bindObject));
        return bindObjectCount;
    }

    // Only marks the binding; the next dispatch that reaches it drops it.
    void unbind(int bindId) {
        for (auto& e : m_bindObjectList)
            if (e && e->id == bindId) {
                e->binded = false;
                return;
            }
        for (auto& e : m_addToBindObjectList)
            if (e && e->id == bindId) {
                e->binded = false;
                return;
            }
    }

    void invoke(const T& bindValue, Message& msg) {
        for (auto& e : m_addToBindObjectList) m_bindObjectList.push_back(std::move(e));
        m_addToBindObjectList.clear();

        WalkGuard guard(*this);
        for (std::size_t i = m_bindObjectList.size(); i-- > 0;) {
            Entry entry = m_bindObjectList[i];  // held: the vector may grow under a nested send
            if (!entry) continue;
            if (entry->isValid() && entry->binded) {
                entry->invoke(bindValue, msg);
            } else {
                m_bindObjectList[i] = nullptr;
                m_holes = true;
            }
        }
    }

    // Live bindings (taken in and not yet dropped), and those waiting to be taken in.
    std::size_t liveCount() const {
        std::size_t n = 0;
        for (const auto& e : m_bindObjectList) n += e ? 1 : 0;
        return n;
    }
    std::size_t pendingCount() const { return m_addToBindObjectList.size(); }

private:
    struct WalkGuard {
        explicit WalkGuard(Binder& b) : binder(b) { ++binder.m_walkDepth; }
        ~WalkGuard() {
            if (--binder.m_walkDepth == 0 && binder.m_holes) {
                std::erase(binder.m_bindObjectList, nullptr);
                binder.m_holes = false;
            }
        }
        Binder& binder;
    };

    std::vector<Entry> m_bindObjectList;
    std::vector<Entry> m_addToBindObjectList;
    int bindObjectCount = 0;
    int m_walkDepth = 0;
    bool m_holes = false;
};
