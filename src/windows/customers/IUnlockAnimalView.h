#pragma once
// What the new customer window's rules ask of its view.
#include <functional>
#include <string>

#include "uikit/view/IViewBase.h"

namespace Nq::Game::Data {
struct AnimalBaseInfo;
}

class IUnlockAnimalView : public IViewBase {
public:
    // "Exit" or "OK"; another name is logged.
    virtual void ButtonAddAction(const std::string& name, std::function<void()> action) = 0;
    // "Title" or "OK"; other names are ignored.
    virtual void SetText(const std::string& name, const std::string& value) = 0;
    virtual void SetAnimalInfo(const Nq::Game::Data::AnimalBaseInfo& animalBaseInfo) = 0;
};
