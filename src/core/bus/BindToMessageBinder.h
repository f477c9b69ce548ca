#pragma once
// The bus dispatcher: binds receivers by wrapping each in a BindToMessageObject.
#include <memory>

#include "core/bus/Binder.h"
#include "core/bus/BindToMessageObject.h"

class BindToMessageBinder : public Binder<int> {
public:
    using Binder<int>::bind;
    // Held weakly: the owner keeps the receiver alive.
    int bind(const std::shared_ptr<IBindable>& receiver) {
        if (!receiver) return 0;
        return bind(std::make_shared<BindToMessageObject>(receiver));
    }
    // A receiver owned elsewhere; the watch tells when it is destroyed.
    int bind(IBindable& receiver, TesselEngine::LifeWatch watch) {
        return bind(std::make_shared<BindToMessageObject>(receiver, std::move(watch)));
    }
};
