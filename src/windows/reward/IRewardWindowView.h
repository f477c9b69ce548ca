#pragma once
// What the rules of the upgrade reward and offline earnings windows ask of their views (both
// views are built alike).
#include <functional>
#include <string>

#include "engine/base/Math3D.h"
#include "uikit/view/IViewBase.h"

class IRewardWindowView : public IViewBase {
public:
    // "Exit", "OK" or "Cancel"; another name is logged.
    virtual void ButtonAddAction(const std::string& name, std::function<void()> action) = 0;
    // "Title", "OK" or "Cancel"; other names are ignored.
    virtual void SetText(const std::string& name, const std::string& value) = 0;
    virtual void SetPrice(const std::string& value) = 0;
    // Tints the OK button normal (an ad is ready) or disabled; it stays clickable.
    virtual void SetButtonColorStatus(bool value) = 0;
    // Where the coins fly from: the sum's text.
    virtual TesselEngine::Vector3 EffectPos() = 0;
};

class IUpgradeRewardView : public IRewardWindowView {};
class IOutLineRewardView : public IRewardWindowView {};
