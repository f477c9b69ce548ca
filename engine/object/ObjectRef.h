#pragma once
// A weak handle to an engine object: it never dangles, get() simply turns null once the
// object is destroyed. Holders that do not own an object keep one of these.
#include <type_traits>

#include "engine/object/LifeToken.h"

namespace TesselEngine {

template <typename T>
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(std::nullptr_t) {}
    ObjectRef(T* obj) : ptr_(obj) {
        if (obj) watch_ = obj->Watch();
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    ObjectRef(const ObjectRef<U>& other) : ObjectRef(static_cast<T*>(other.get())) {}

    T* get() const { return ptr_ && watch_.Alive() ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = ObjectRef(); }

    // Two handles are equal when they refer to the same live object (dead handles are all null).
    template <typename U>
    bool operator==(const ObjectRef<U>& o) const {
        return get() == o.get();
    }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    T* ptr_ = nullptr;
    LifeWatch watch_;
};

}  // namespace TesselEngine
