#pragma once
// One handler of a receiver type: the message id it takes (`Value`), its name for the
// failure log, and the call itself.
#include <functional>
#include <string>

#include "core/bus/Message.h"

class IBindable;

struct BindToMessage {
    int Value = 0;
    std::string name;
    std::function<void(IBindable&, Message&)> call;
};
