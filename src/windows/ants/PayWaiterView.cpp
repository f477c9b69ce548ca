/*
 * Binds the widgets of the waiter offer window and fills them from one waiter row and a price.
 * Waking finds the widgets and then creates the control, which hooks its actions on through
 * ButtonAddAction and sends the offer through SetUIInfo. The view holds no rule of its own: the
 * cost is printed as it is handed in.
 */
#include "windows/ants/PayWaiterView.h"

#include <string>

#include "core/tools/CommonTool.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "uikit/lang/LanguageDefine.h"
#include "windows/ants/PayWaiterControll.h"
#include "world/common/WindowTools.h"

void PayWaiterView::onViewAwake() {
    TesselEngine::GameObject* panel = FindWidgetObject("BG/Panel");
    if (TesselEngine::GameObject* icon = panel ? panel->FindChild("Top/IconBG/Icon") : nullptr)
        img_Icon = icon->GetComponent<TesselEngine::Image>();
    txt_Name = WindowTools::TextAt(panel, "Top/Name");
    txt_Desc = WindowTools::TextAt(panel, "Top/describe");
    txt_Tip = WindowTools::TextAt(panel, "Bottom/Tip");
    m_Widgets.AddButton("Buy", WindowTools::ButtonAt(panel, "Bottom/Buy"));
    txt_BuyTip = WindowTools::TextAt(panel, "Bottom/Buy/Tip");
    txt_Cost = WindowTools::TextAt(panel, "Bottom/Buy/Cost");
    m_Widgets.AddButton("Exit", FindWidget<TesselEngine::Button>("BG/Exit"));
    // The control comes last, so the widgets it reaches through the interface are already bound.
    SetViewControl(std::make_unique<PayWaiterControll>(this));
}

void PayWaiterView::ButtonAddAction(const std::string& name, std::function<void()> action) {
    // Other names are dropped without a log.
    if (name != "Exit" && name != "Buy") return;
    m_Widgets.ButtonAddAction(name, std::move(action));
}

// Each widget is tested by itself, so a missing one leaves the others filled. The icon is picked
// by the waiter type's integer value under kIconPath.
void PayWaiterView::SetUIInfo(const Nq::Game::Data::AntWaiterEntity& ant, int cost) {
    if (auto* t = txt_Name.get()) t->SetText(WindowTools::Text(ant.AntNameId));
    if (auto* i = img_Icon.get()) i->SetSprite(CommonTool::LoadSprite(kIconPath, static_cast<int>(ant.WaiterAntType)));
    if (auto* t = txt_Desc.get()) t->SetText(WindowTools::Text(ant.AntDescId));
    if (auto* t = txt_Tip.get()) t->SetText(WindowTools::Text(LanguageDefine::WaiterAntTip));
    if (auto* t = txt_BuyTip.get()) t->SetText(WindowTools::Text(LanguageDefine::WaiterAntUnlockInAdvance));
    if (auto* t = txt_Cost.get()) t->SetText(std::to_string(cost));
}
