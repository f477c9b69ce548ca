#pragma once
// What the waiter unlocked pop-up's rules ask of its view.
#include <functional>
#include <string>

#include "data/tables/AntBaseInfos.h"
#include "uikit/view/IViewBase.h"

class IUnlockWaiterAntView : public IViewBase {
public:
    // "Exit" or "OK"; other names are ignored.
    virtual void ButtonAddAction(const std::string& name, std::function<void()> action) = 0;
    // The waiter's icon, the title and what it does; a kind without a description keeps the
    // text shown before.
    virtual void SetUnlockAntInfo(const Nq::Game::Data::AntWaiterEntity& a) = 0;
};
