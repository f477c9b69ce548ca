#pragma once
// What the next-room tip's rules ask of its view.
#include <functional>
#include <string>

#include "uikit/view/IViewBase.h"

class ICanDigHouseTipView : public IViewBase {
public:
    // "Exit" and "OK"; other names are ignored.
    virtual void ButtonAddAction(const std::string& name, std::function<void()> action) = 0;
    virtual void PlayUnlockAnim() = 0;
    virtual void SetUI() = 0;
};
