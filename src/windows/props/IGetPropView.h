#pragma once
// What the props received window's rules ask of its view.
#include <functional>
#include <string>
#include <vector>

#include "uikit/view/IViewBase.h"

class IGetPropView : public IViewBase {
public:
    // Builds one hidden cell per prop (reusing, adding and destroying cells) and sizes the panel.
    virtual void Init(const std::vector<int>& id, const std::vector<int>& str_Num, int mapID) = 0;
    // "Exit"; other names are ignored.
    virtual void ButtonAddAction(const std::string& name, std::function<void()> action) = 0;
    // Reveals the cells one after another, 0.3 s apart.
    virtual void StartReveal() = 0;
    // Hides every cell and forgets how many were revealed.
    virtual void ResetCells() = 0;
    // The window's own labels in the current language.
    virtual void SetTexts() = 0;
};
