/*
 * Fills a pop-up from one waiter row and lets actions be hooked to its two buttons. onViewAwake
 * finds the widgets, names the buttons and attaches UnlockWaiterAntController; ButtonAddAction
 * then takes actions by name and SetUnlockAntInfo writes the row. The widgets are kept as
 * ObjectRefs that SetUnlockAntInfo tests before use, so a missing one is skipped.
 */
#include "windows/ants/UnlockWaiterAntView.h"

#include "core/tools/CommonTool.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "uikit/lang/LanguageDefine.h"
#include "windows/ants/UnlockWaiterAntController.h"
#include "windows/ants/WaiterTexts.h"
#include "world/common/WindowTools.h"

using Nq::Game::Data::WaiterAntType;

void UnlockWaiterAntView::onViewAwake() {
    m_Widgets.AddButton("Exit", FindWidget<TesselEngine::Button>("BG/Btn_Exit"));
    m_Widgets.AddButton("OK", FindWidget<TesselEngine::Button>("BG/Btn_Ok"));
    txt_Ok = WindowTools::TextAt(FindWidgetObject("BG/Btn_Ok"), "Text");
    txt_Title = FindWidget<TesselEngine::Text>("BG/TitleBG/Txt_Title");
    txt_Desc = FindWidget<TesselEngine::Text>("BG/Describe/Txt_Desc");
    img_Icon = FindWidget<TesselEngine::Image>("BG/SnackBG/Img_WaiterIcon");
    SetViewControl(std::make_unique<UnlockWaiterAntController>(this));
}

void UnlockWaiterAntView::ButtonAddAction(const std::string& name, std::function<void()> action) {
    // Names other than the two added in onViewAwake are dropped here.
    if (name != "Exit" && name != "OK") return;
    m_Widgets.ButtonAddAction(name, std::move(action));
}

void UnlockWaiterAntView::SetUnlockAntInfo(const Nq::Game::Data::AntWaiterEntity& a) {
    // The number of the waiter type picks the sprite under kIconPath.
    if (auto* icon = img_Icon.get())
        icon->SetSprite(CommonTool::LoadSprite(kIconPath, static_cast<int>(a.WaiterAntType)));
    if (auto* t = txt_Title.get()) t->SetText(WindowTools::Text(LanguageDefine::UnlockWaiterAntView_Title));
    if (auto* t = txt_Ok.get()) t->SetText(WindowTools::Text(WaiterTexts::kOk));
    int desc = 0;
    switch (a.WaiterAntType) {
        case WaiterAntType::CollectMoney:
            desc = LanguageDefine::UnlockWaiterAntView_Desc_1;
            break;
        case WaiterAntType::ClearDust:
            desc = LanguageDefine::UnlockWaiterAntView_Desc_2;
            break;
        case WaiterAntType::AutoPublicity:
            desc = LanguageDefine::UnlockWaiterAntView_Desc_3;
            break;
        default:
            // A type without a text of its own ends here: icon, title and OK label are already
            // set, and the description keeps what it had.
            return;
    }
    if (auto* t = txt_Desc.get()) t->SetText(WindowTools::Text(desc));
}
