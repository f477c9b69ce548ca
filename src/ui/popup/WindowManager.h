#pragma once
// Stand-in until the pop-up queue lands: the one member the game scene reads. With no queue
// nothing is ever pending. The real WindowManager replaces this file.
#include "core/app/SingletonOfMono.h"

class WindowManager : public SingletonOfMono<WindowManager> {
public:
    bool IsShowActOver() const { return true; }
};
