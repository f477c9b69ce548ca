/*
 * Looks up the tip's widgets, then attaches the control that calls back for texts and animation.
 * Each widget is checked before use, so a missing one is skipped.
 */
#include "windows/room/CanDigHouseTipView.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "world/common/WindowTools.h"
#include "windows/room/CanDigHouseTipControl.h"

void CanDigHouseTipView::onViewAwake() {
    m_Widgets.AddButton("Exit", FindWidget<TesselEngine::Button>("AnimGo/Btn_Exit"));
    m_Widgets.AddButton("OK", FindWidget<TesselEngine::Button>("AnimGo/Btn_Ok"));
    m_ContentAnim = FindWidget<TesselEngine::Animator>("AnimGo/Content");
    m_Title = FindWidget<TesselEngine::Text>("AnimGo/TitleBG/Txt_Title");
    m_Desc = FindWidget<TesselEngine::Text>("AnimGo/Describe/Txt_Desc");
    SetViewControl(std::make_unique<CanDigHouseTipControl>(this));
}

// Names other than the two buttons are dropped without a log line.
void CanDigHouseTipView::ButtonAddAction(const std::string& name, std::function<void()> action) {
    if (name != "Exit" && name != "OK") return;
    m_Widgets.ButtonAddAction(name, std::move(action));
}

// Only fires the trigger; the animator's own states decide what plays.
void CanDigHouseTipView::PlayUnlockAnim() {
    if (auto* a = m_ContentAnim.get()) a->SetTrigger("Unlock");
}

// Looks the texts up anew on each call, so the window follows the current language.
void CanDigHouseTipView::SetUI() {
    if (auto* t = m_Title.get()) t->SetText(WindowTools::Text(3301));
    if (auto* t = m_Desc.get()) t->SetText(WindowTools::Text(3302));
}
