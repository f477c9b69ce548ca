#pragma once
// An ordered list of listeners (a button's onClick, a toggle's onValueChanged, ...). Listeners
// run in the order added; one added or removed while the event runs takes effect from the
// next Invoke. AddListener returns a handle for RemoveListener.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace TesselEngine {

template <typename... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    int AddListener(Listener fn) {
        if (!fn) return 0;
        const int id = nextId_++;
        listeners_.push_back({id, std::make_shared<Listener>(std::move(fn))});
        return id;
    }
    bool RemoveListener(int id) {
        for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
            if (it->id == id) {
                listeners_.erase(it);
                return true;
            }
        return false;
    }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }

    void Invoke(Args... args) const {
        // A copy: listeners may change the list (or destroy the owner) while it runs.
        auto snapshot = listeners_;
        for (auto& l : snapshot) (*l.fn)(args...);
    }

private:
    struct Entry {
        int id;
        std::shared_ptr<Listener> fn;
    };
    std::vector<Entry> listeners_;
    int nextId_ = 1;
};

} // namespace TesselEngine
