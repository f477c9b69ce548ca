#pragma once
// What the ant kinds window's rules ask of its view.
#include <functional>
#include <string>
#include <vector>

#include "uikit/view/IViewBase.h"

namespace Nq::Game::Data {
struct AntEntity;
}

class IAntsSynthesisView : public IViewBase {
public:
    // "Exit"; another name is logged.
    virtual void ButtonAddAction(const std::string& name, std::function<void()> action) = 0;
    // "Title"; other names are ignored.
    virtual void SetText(const std::string& name, const std::string& value) = 0;
    // One card per ant kind, in list order.
    virtual void SetContentInfo(const std::vector<Nq::Game::Data::AntEntity>& list) = 0;
};
