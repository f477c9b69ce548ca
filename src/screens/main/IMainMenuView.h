#pragma once
// The bottom menu's view interface: the five tabs' buttons, labels, "New" markers, locks and the
// highlight that slides to the chosen tab.
#include <functional>
#include <string>
#include <vector>

#include "data/tables/MainMenuViewTipType.h"
#include "uikit/view/IViewBase.h"

class IMainMenuView : public IViewBase {
public:
    using TipType = MainMenuViewTipType;
    virtual void ButtonAddAction(TipType name, std::function<void()> action) = 0;
    virtual void SetText(TipType tipType, const std::string& value) = 0;
    virtual void SetNew(TipType tipType, bool value) = 0;
    virtual void SetUnlockTipType(const std::vector<TipType>& list) = 0;
    virtual void SetMainMenuAnimation(int index, std::function<void()> callBack) = 0;
};
