#pragma once
// A binding that refers to its receiver without keeping it alive. The receiver is either
// shared-owned by its owner (held here through a weak_ptr) or owned elsewhere and watched
// through a LifeWatch that reports its destruction.
#include <memory>

#include "core/bus/BindObject.h"
#include "core/bus/IBindable.h"
#include "engine/object/LifeToken.h"

template <typename T>
class BindAnnotationObject : public BindObject<T> {
public:
    explicit BindAnnotationObject(const std::shared_ptr<IBindable>& receiver) : m_receiver(receiver) {}
    BindAnnotationObject(IBindable& receiver, TesselEngine::LifeWatch watch)
        : m_raw(&receiver), m_watch(std::move(watch)), m_watched(true) {}

    bool isValid() override { return m_watched ? m_watch.Alive() : !m_receiver.expired(); }

    // The receiver, or none once it is gone. For a watched receiver the pointer does not own.
    std::shared_ptr<IBindable> Get() const {
        if (m_watched) return m_watch.Alive() ? std::shared_ptr<IBindable>(std::shared_ptr<void>(), m_raw) : nullptr;
        return m_receiver.lock();
    }
    // Whether the receiver still exists; checked again between handlers, since a handler
    // may destroy the owner of a watched receiver.
    bool StillAlive() const { return m_watched ? m_watch.Alive() : !m_receiver.expired(); }

private:
    std::weak_ptr<IBindable> m_receiver;
    IBindable* m_raw = nullptr;
    TesselEngine::LifeWatch m_watch;
    bool m_watched = false;
};
