#pragma once
// The settings window's view interface: its close button, the music and sound switches and the
// player's id.
#include <functional>
#include <string>

#include "uikit/view/IViewBase.h"

class IGameSettingView : public IViewBase {
public:
    virtual void ButtonAddAction(const std::string& name, std::function<void()> action) = 0;
    virtual void ToggleAddAction(const std::string& name, std::function<void(bool)> action) = 0;
    virtual void SetToggle(const std::string& name, bool value) = 0;
    virtual void SetUserId(const std::string& userid) = 0;
};
