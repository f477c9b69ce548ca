/*
 * Binds the window's widgets by path when the view awakes, then creates the SnackController that
 * drives it. The text and image setters skip a widget that is not there.
 */
#include "rooms/snack/SnackView.h"

#include "core/tools/CommonTool.h"
#include "data/records/UserSnackStandInfo.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rooms/snack/SnackController.h"
#include "world/common/WindowTools.h"

void SnackView::onViewAwake() {
    m_Widgets.AddButton("OK", FindWidget<TesselEngine::Button>("BG/OK"));
    m_Widgets.AddButton("Exit", FindWidget<TesselEngine::Button>("BG/Exit"));
    m_Title = FindWidget<TesselEngine::Text>("BG/TitleBG/Title");
    m_Image = FindWidget<TesselEngine::Image>("BG/SnackBG/Image");
    m_Text1 = FindWidget<TesselEngine::Text>("BG/Describe/Text1");
    m_Text2 = FindWidget<TesselEngine::Text>("BG/Describe/Text2");
    // Comes last, so the controller is handed a view whose buttons and texts are already bound.
    SetViewControl(std::make_unique<SnackController>(this));
}

void SnackView::ButtonAddAction(const std::string& name, std::function<void()> action) {
    // Other names are ignored without an error, so a misspelt name leaves its button without the
    // action.
    if (name != "OK" && name != "Exit") return;
    m_Widgets.ButtonAddAction(name, std::move(action));
}

void SnackView::SetText(const Nq::Game::Data::UserSnackStandInfo& userSnackInfo, int nameID) {
    if (auto* t = m_Title.get()) t->SetText(WindowTools::Text(nameID));
    // The icon is chosen by the enum's number, so changing the values of SnackStandType changes
    // which sprite is requested.
    if (auto* img = m_Image.get())
        img->SetSprite(CommonTool::LoadSprite("Textures/UI/SnackIcon", static_cast<int>(userSnackInfo.SnackStandType)));
    if (auto* t = m_Text1.get()) t->SetText(WindowTools::Text(2402));
    if (auto* t = m_Text2.get()) t->SetText(WindowTools::Text(2403));
}
