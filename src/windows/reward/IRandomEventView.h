#pragma once
// What the random-event window's rules ask of its view.
#include <functional>
#include <string>

#include "engine/base/Math3D.h"
#include "uikit/view/IViewBase.h"

namespace Nq::Game::Data {
struct RandomEventBaseInfo;
}

class IRandomEventView : public IViewBase {
public:
    // "Exit", "OK" or "Cancel"; another name is logged.
    virtual void ButtonAddAction(const std::string& name, std::function<void()> action) = 0;
    // "Title" (the name of the title picture), "Info", "OK" or "Cancel"; other names are ignored.
    virtual void SetText(const std::string& name, const std::string& value) = 0;
    // Shows the good-event picture or the bad-event picture.
    virtual void SetInfo(const Nq::Game::Data::RandomEventBaseInfo& row) = 0;
    // Tints the OK button normal (an ad is ready) or disabled; it stays clickable.
    virtual void SetButtonColorStatus(bool value) = 0;
    // Where the coins fly from: the window.
    virtual TesselEngine::Vector3 EffectPos() = 0;
};
