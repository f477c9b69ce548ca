/*
 * Finds the window's texts and buttons, then creates the control that drives them. The control
 * reaches back through ButtonAddAction to attach its handlers and through SetInfo to fill the
 * texts.
 */
#include "windows/ants/PayBlackAntView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "uikit/lang/LanguageDefine.h"
#include "windows/ants/PayBlackAntControl.h"
#include "world/common/WindowTools.h"

// The widgets are found and the buttons registered before the control is attached, since the
// control's calls rely on both.
void PayBlackAntView::onViewAwake() {
    t_Title = FindWidget<TesselEngine::Text>("BG/TitleBG/Title");
    t_Tip = FindWidget<TesselEngine::Text>("BG/Panel/Bottom/Tip");
    m_Widgets.AddButton("Buy", FindWidget<TesselEngine::Button>("BG/Panel/Bottom/Buy"));
    t_UseTip = FindWidget<TesselEngine::Text>("BG/Panel/Bottom/Buy/Tip");
    t_Cost = FindWidget<TesselEngine::Text>("BG/Panel/Bottom/Buy/Cost");
    m_Widgets.AddButton("Exit", FindWidget<TesselEngine::Button>("BG/Exit"));
    SetViewControl(std::make_unique<PayBlackAntControl>(this));
}

void PayBlackAntView::ButtonAddAction(const std::string& name, std::function<void()> action) {
    if (name != "Exit" && name != "Buy") return;
    m_Widgets.ButtonAddAction(name, std::move(action));
}

// All four texts are looked up again on each call, so a repeated call after a language change is
// enough to refresh them.
void PayBlackAntView::SetInfo(int cost) {
    if (auto* t = t_Title.get()) t->SetText(WindowTools::Text(LanguageDefine::PayBlackAntView_Title));
    if (auto* t = t_Tip.get()) t->SetText(WindowTools::Text(LanguageDefine::PayBlackAntView_Desc));
    if (auto* t = t_UseTip.get()) t->SetText(WindowTools::Text(LanguageDefine::PayBlackAntView_Tip));
    if (auto* t = t_Cost.get()) t->SetText(std::to_string(cost));
}
