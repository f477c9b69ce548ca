/*
 * Finds the window's widgets by path, hands their presses to the control and shows the currency
 * the control passes in. Each widget is checked before use, so a template lacking one loses that
 * part alone.
 */
#include "windows/shop/NoEnougyResView.h"

#include "core/tools/CommonTool.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "world/common/WindowTools.h"
#include "windows/shop/NoEnougyResControl.h"

using Nq::Game::Data::GameResType;

void NoEnougyResView::onViewAwake() {
    Img_TitleIcon = FindWidget<TesselEngine::Image>("AnimGo/Img_TitleIcon");
    Text_Tip_1 = FindWidget<TesselEngine::Text>("AnimGo/Tip_1/Txt_Tip_1");
    Text_Tip_2 = FindWidget<TesselEngine::Text>("AnimGo/Tip_2/Txt_Tip_2");
    Btn_Close = FindWidget<TesselEngine::Button>("AnimGo/Btn_Close");
    Btn_Ok = FindWidget<TesselEngine::Button>("AnimGo/Btn_Ok");
    // Set after the lookups, because the control's awake binds its actions through Btn_Close and
    // Btn_Ok.
    SetViewControl(std::make_unique<NoEnougyResControl>(this));
}

void NoEnougyResView::SetCloseButtonAction(std::function<void()> action) {
    if (auto* b = Btn_Close.get()) b->onClick.AddListener(std::move(action));
}

void NoEnougyResView::SetOkButtonAction(std::function<void()> action) {
    if (auto* b = Btn_Ok.get()) b->onClick.AddListener(std::move(action));
}

void NoEnougyResView::SetUIInfo(GameResType resType) {
    auto tips = [this](int a, int b) {
        if (auto* t = Text_Tip_1.get()) t->SetText(WindowTools::Text(a));
        if (auto* t = Text_Tip_2.get()) t->SetText(WindowTools::Text(b));
    };
    // A currency other than these two leaves both tips as they were, though the picture below is
    // still replaced.
    if (resType == GameResType::Gold) tips(2901, 2902);
    if (resType == GameResType::Diamond) tips(2911, 2912);
    // The picture is chosen by the enum's numeric value, so renumbering GameResType would change
    // which one appears.
    if (auto* img = Img_TitleIcon.get()) img->SetSprite(CommonTool::LoadSprite(kIconPath, static_cast<int>(resType)));
}
