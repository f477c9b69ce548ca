#pragma once
// One binding of a Binder: its id, whether it is still bound, and how it is delivered.
#include "core/bus/Message.h"

template <typename T>
class BindObject {
public:
    virtual ~BindObject() = default;
    virtual bool isValid() = 0;
    virtual void invoke(const T& bindValue, Message& msg) = 0;

    int id = 0;
    bool binded = false;
};
