#pragma once
// What the waiter diamond unlock window's rules ask of its view.
#include <functional>
#include <string>

#include "data/tables/AntBaseInfos.h"
#include "uikit/view/IViewBase.h"

class IPayWaiterView : public IViewBase {
public:
    // "Exit" or "Buy"; other names are ignored.
    virtual void ButtonAddAction(const std::string& name, std::function<void()> action) = 0;
    // The waiter's name, icon and description, the tips and the price in diamonds.
    virtual void SetUIInfo(const Nq::Game::Data::AntWaiterEntity& ant, int cost) = 0;
};
