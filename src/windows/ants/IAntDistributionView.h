#pragma once
// What the ant distribution window's rules ask of its view.
#include <functional>
#include <string>

#include "uikit/view/IViewBase.h"

class AntDistributionRules;

class IAntDistributionView : public IViewBase {
public:
    // A press on a row's add or remove button, with the row's index.
    using RowAction = std::function<void(int row)>;

    // "Exit"; another name is logged.
    virtual void ButtonAddAction(const std::string& name, std::function<void()> action) = 0;
    // "Title"; another name is logged.
    virtual void SetText(const std::string& name, const std::string& value) = 0;
    // Rebuilds the totals and one row per branch from the shown counts.
    virtual void SetInfo(const AntDistributionRules& counts, RowAction addAction, RowAction subAction) = 0;
};
