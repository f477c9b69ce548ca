#pragma once
// What the backpack window's rules ask of its view.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "uikit/view/IViewBase.h"

namespace Nq::Game::Data {
class UserPropInfo;
}

class IBackpackView : public IViewBase {
public:
    using PropList = std::vector<std::shared_ptr<Nq::Game::Data::UserPropInfo>>;
    // Called with the PropUid of the cell's prop.
    using UseAction = std::function<void(const std::string& propUid)>;

    virtual void SetCloseViewClick(std::function<void()> closeAction) = 0;
    virtual void SetOpenUsePropClick(UseAction openUsePropAction) = 0;
    virtual void SetOpenShopClick(std::function<void()> openShopAction) = 0;
    // Lays the grid out for the list: cells made or reused, the surplus hidden, the list back
    // at its top, the shop button usable exactly when the shop tab is open.
    virtual void InitViewShow(const PropList& userProps) = 0;
    // Refreshes the cells there are, in list order, without adding any.
    virtual void UpdateViewShow(const PropList& userProps) = 0;
    // The window's own labels in the current language.
    virtual void SetTexts() = 0;
};
