#pragma once
// What the skill unlocked pop-up's rules ask of its view.
#include <functional>
#include <string>

#include "uikit/view/IViewBase.h"

class IUnlockSkillView : public IViewBase {
public:
    // "Exit"; another name is logged and binds nothing.
    virtual void ButtonAddAction(const std::string& name, std::function<void()> action) = 0;
    // "Title" sets the title; other names are ignored.
    virtual void SetText(const std::string& name, const std::string& value) = 0;
    virtual void SetInfo(const std::string& value) = 0;
};
