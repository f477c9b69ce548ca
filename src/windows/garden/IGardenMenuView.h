#pragma once
// What the garden menu's rules ask of its view.
#include <functional>
#include <string>

#include "uikit/view/IViewBase.h"

class IGardenMenuView : public IViewBase {
public:
    virtual void SetBackMainOnClick(std::function<void()> onClick) = 0;
    virtual void SetOpenBuyViewOnClick(std::function<void()> onClick) = 0;
    // "BackMain" or "OpenBuy": the label of that button; other names are ignored.
    virtual void SetText(const std::string& name, const std::string& value) = 0;
};
