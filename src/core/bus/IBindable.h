#pragma once
// A bus receiver: whether it takes messages now, and the handler table of its type.
#include "core/bus/MessageHandlerTable.h"

class IBindable {
public:
    virtual ~IBindable() = default;
    virtual bool isBindValid() = 0;
    virtual const MessageHandlerTable& GetMessageHandlers() const = 0;
};
