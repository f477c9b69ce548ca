/*
 * Connects three top menu buttons to handlers that record the click and then open a window through
 * UIManager.
 */
#include "screens/main/TopMenuControl.h"

#include "core/tools/CommonTool.h"
#include "uikit/view/UIManager.h"

namespace {
void Open(const char* name) {
    UIManager* ui = UIManager::Instance();
    // Without a UIManager, or when GetView leaves view null, the tap opens nothing.
    if (!ui) return;
    TesselEngine::GameObject* view = nullptr;
    ui->GetView("Prefab/UI/MainScene", name, view, true);
    if (view) ui->ShowView(view);
}
}  // namespace

void TopMenuControl::onViewControlAwake() {
    using B = ITopMenuView::ButtonType;
    // The handlers capture this, so the control must live as long as the buttons can call them.
    GetInterface()->ButtonAddAction(B::Skill, [this] { SkillClickAction(); });
    GetInterface()->ButtonAddAction(B::Backpack, [this] { BackpackClickAction(); });
    GetInterface()->ButtonAddAction(B::Setting, [this] { SettingClickAction(); });
}

void TopMenuControl::SettingClickAction() {
    CommonTool::NormalGameRecord("Main_Setting_Click");
    Open("GameSettingView");
}

void TopMenuControl::BackpackClickAction() {
    CommonTool::NormalGameRecord("Customer List_Cilck");
    Open("BackpackView");
}

void TopMenuControl::SkillClickAction() {
    CommonTool::NormalGameRecord("Skill_Click");
    Open("SkillView");
}
