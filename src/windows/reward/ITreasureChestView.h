#pragma once
// What the treasure chest window's rules ask of its view.
#include <functional>
#include <string>

#include "core/num/IdleNum.h"
#include "engine/base/Math3D.h"
#include "uikit/view/IViewBase.h"

class ITreasureChestView : public IViewBase {
public:
    // "Exit", "OK" or "Cancel"; another name is logged.
    virtual void ButtonAddAction(const std::string& name, std::function<void()> action) = 0;
    // "Title", "Ad", "NotAd" or "Cancel"; other names are ignored.
    virtual void SetText(const std::string& name, const std::string& value) = 0;
    virtual void SetNum(const NQ::Core::Num::IdleNum& value) = 0;
    // The ad face with Cancel and Exit, or the plain face alone.
    virtual void SetAd(bool value) = 0;
    // Where the coins fly from: the chest.
    virtual TesselEngine::Vector3 EffectPos() = 0;
};
