#pragma once
// What the not-enough-resources window's rules ask of its view.
#include <functional>

#include "data/tables/DataEnums.h"
#include "uikit/view/IViewBase.h"

class INoEnougyResView : public IViewBase {
public:
    virtual void SetCloseButtonAction(std::function<void()> action) = 0;
    virtual void SetOkButtonAction(std::function<void()> action) = 0;
    virtual void SetUIInfo(Nq::Game::Data::GameResType resType) = 0;
};
