#pragma once
// What the customers window's rules ask of its view.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "uikit/view/IViewBase.h"

namespace Nq::Game::Data {
struct AnimalBaseInfo;
class UserAnimInfo;
}  // namespace Nq::Game::Data

class ICustomerView : public IViewBase {
public:
    using KindAction = std::function<void(int animId)>;

    // "Exit"; another name is logged.
    virtual void ButtonAddAction(const std::string& name, std::function<void()> action) = 0;
    // One row per kind (wealthy first), each with the branch's record of the kind when unlocked.
    virtual void SetCustomerGridInfo(const std::vector<Nq::Game::Data::AnimalBaseInfo>& animalBaseInfoList,
                                     const std::vector<std::shared_ptr<Nq::Game::Data::UserAnimInfo>>& userAnimInfoList,
                                     KindAction upgradeAction, KindAction diamondUnlockAction, bool showLock) = 0;
    virtual void SetTitle(const std::string& title) = 0;
    // Scrolls the list so that the row of the kind stands in the middle, then calls `done`.
    virtual void ScrollToRow(int animId, std::function<void()> done) = 0;
};
