#pragma once
// What the ant place unlock window's rules ask of its view.
#include <functional>
#include <string>

#include "uikit/view/IViewBase.h"

class IUnlockMergeAntView : public IViewBase {
public:
    // "Unlock" or "Exit"; another name is logged.
    virtual void ButtonAddAction(const std::string& name, std::function<void()> action) = 0;
    // "Level", "Tip" and the window's title "Title"; other names are ignored.
    virtual void SetText(const std::string& name, const std::string& value) = 0;
    // The price in decimal (a dash for none); Unlock is pressable only when canUnlock.
    virtual void SetPrice(int price, bool canUnlock) = 0;
};
