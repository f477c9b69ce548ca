#pragma once
// What the customer upgrade window's rules ask of its view.
#include <functional>
#include <string>

#include "uikit/view/IViewBase.h"

namespace Nq::Game::Data {
struct AnimalBaseInfo;
class UserAnimInfo;
}  // namespace Nq::Game::Data

class ICustomerUpgradeView : public IViewBase {
public:
    // "Exit", "Upgrade" or "NotUpgrade"; any other name is ignored.
    virtual void ButtonAddAction(const std::string& name, std::function<void()> action) = 0;
    // The kind's picture, name, level, tips, snack earnings and the price of the next level.
    virtual void SetAnimInfo(const Nq::Game::Data::UserAnimInfo& animInfo,
                             const Nq::Game::Data::AnimalBaseInfo& animal) = 0;
    // Upgrade shown when `value`, else the short-of-gold button; Upgrade pressable unless `isMax`.
    virtual void CloseUpgradeButton(bool value, bool isMax) = 0;
    virtual void SetTitle(const std::string& title) = 0;
};
