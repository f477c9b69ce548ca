#pragma once
// What the stage gift window's rules ask of its view.
#include <functional>
#include <string>

#include "uikit/view/IViewBase.h"

namespace Nq::Game::Data {
class UserStageGiftInfo;
struct GiftBagBaseInfo;
}  // namespace Nq::Game::Data

class IStageGiftView : public IViewBase {
public:
    // Called with the shown offer's pack row (null when the table has none).
    using PriceAction = std::function<void(const Nq::Game::Data::GiftBagBaseInfo*)>;

    // "Exit", "Left" or "Right"; another name is logged.
    virtual void ButtonAddAction(const std::string& name, std::function<void()> action) = 0;
    // Shows an offer: its props, price label and time left, counting down to the window's close.
    virtual void SetPropBaseInfo(const Nq::Game::Data::UserStageGiftInfo& userStageGiftInfo, PriceAction action) = 0;
    // The window's own labels in the current language.
    virtual void SetTexts() = 0;
};
