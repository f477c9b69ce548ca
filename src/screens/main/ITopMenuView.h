#pragma once
// The top menu's view interface: one operation binding a button's click.
#include <functional>

#include "uikit/view/IViewBase.h"

class ITopMenuView : public IViewBase {
public:
    enum class ButtonType : int { Backpack = 0, Setting = 1, Skill = 2, Up = 3, Down = 4 };
    virtual void ButtonAddAction(ButtonType type, std::function<void()> action) = 0;
};
