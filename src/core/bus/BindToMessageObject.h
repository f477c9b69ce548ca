#pragma once
// A bus binding: delivers a message to every handler of the receiver's type tagged with
// the message id, in the order declared. A failing handler is logged and skipped.
#include "core/bus/BindAnnotationObject.h"

class BindToMessageObject : public BindAnnotationObject<int> {
public:
    using BindAnnotationObject<int>::BindAnnotationObject;
    void invoke(const int& bindValue, Message& msg) override;
};
