#pragma once
// Base of the bus receivers that open a view when a message arrives (bound by the
// application object at start-up). While not valid, the bus skips it without unbinding it.
#include "core/bus/IBindable.h"

class ViewBaseCreator : public IBindable {
public:
    bool bindValid = true;

    bool isBindValid() override { return bindValid; }
    void isBind(bool value) { bindValid = value; }
};
