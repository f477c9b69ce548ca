#pragma once
// What the black ant purchase window's rules ask of its view.
#include <functional>
#include <string>

#include "uikit/view/IViewBase.h"

class IPayBlackAntView : public IViewBase {
public:
    // "Exit" or "Buy"; other names are ignored.
    virtual void ButtonAddAction(const std::string& name, std::function<void()> action) = 0;
    // The title, the offer, the button's text and the price.
    virtual void SetInfo(int cost) = 0;
};
