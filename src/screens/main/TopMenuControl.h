#pragma once
// The top menu's rules: the settings, backpack and ant-skill windows.
#include "screens/main/ITopMenuView.h"
#include "uikit/view/ViewBaseControl.h"

class TopMenuControl : public ViewBaseControl<ITopMenuView> {
public:
    explicit TopMenuControl(ITopMenuView* view) : ViewBaseControl(view) {}
    void onViewControlAwake() override;
    void SettingClickAction();
    void BackpackClickAction();
    void SkillClickAction();
};
