#pragma once
// What the high-level ant purchase window's rules ask of its view.
#include <functional>
#include <string>

#include "uikit/view/IViewBase.h"

namespace Nq::Game::Data {
struct AntEntity;
struct PropBaseInfo;
}  // namespace Nq::Game::Data

class IProAntPayView : public IViewBase {
public:
    // "Exit" or "Buy"; other names are ignored.
    virtual void ButtonAddAction(const std::string& name, std::function<void()> action) = 0;
    // The ant's icon, name, level and properties and the price, from the prop row and the ant row
    // (none: the window shows the prop alone).
    virtual void SetContentInfo(const Nq::Game::Data::PropBaseInfo& ant,
                                const Nq::Game::Data::AntEntity* antEntity) = 0;
};
