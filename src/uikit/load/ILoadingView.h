#pragma once
// What the loading screen's controller may do with its view.
#include <string>

#include "uikit/view/IViewBase.h"

class ILoadingView : public IViewBase {
public:
    // The bar's fill (kept within 0..1), the runner's place on it and the percentage label.
    virtual void SetValue(float value) = 0;
    virtual float GetValue() = 0;
    // The label above the bar ("Loading ...") and the game's name.
    virtual void SetTip(const std::string& tip) = 0;
    virtual void SetTitle(const std::string& title) = 0;
};
