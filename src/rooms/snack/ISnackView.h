#pragma once
// What the snack-stand unlocked window's rules ask of its view.
#include <functional>
#include <string>

#include "uikit/view/IViewBase.h"

namespace Nq::Game::Data {
class UserSnackStandInfo;
}

class ISnackView : public IViewBase {
public:
    // "OK" and "Exit"; other names are ignored.
    virtual void ButtonAddAction(const std::string& name, std::function<void()> action) = 0;
    // The stand's name text, its picture and the two lines of description.
    virtual void SetText(const Nq::Game::Data::UserSnackStandInfo& userSnackInfo, int nameID) = 0;
};
