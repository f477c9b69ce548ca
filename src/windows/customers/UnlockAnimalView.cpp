/*
 * Finds the pop-up's widgets by path, registers its two buttons by name and then creates the
 * control, which reaches them through the view's interface. The control supplies texts, handlers
 * and the kind to show; the setters here write to a widget only if it was found, so an absent one
 * is skipped.
 */
#include "windows/customers/UnlockAnimalView.h"

#include <fmt/format.h>

#include "core/tools/CommonTool.h"
#include "data/tables/AnimalBaseInfos.h"
#include "engine/base/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "windows/customers/UnlockAnimalControl.h"
#include "world/common/WindowTools.h"

void UnlockAnimalView::onViewAwake() {
    text_Title = FindWidget<TesselEngine::Text>("BG/Title/Text");
    btn_Exit = FindWidget<TesselEngine::Button>("BG/Exit");
    img_Icon = FindWidget<TesselEngine::Image>("BG/Icon/Image");
    text_Name = FindWidget<TesselEngine::Text>("BG/Name");
    text_Introduction = FindWidget<TesselEngine::Text>("BG/Introduction");
    text_Addition = FindWidget<TesselEngine::Text>("BG/Addition");
    btn_OK = FindWidget<TesselEngine::Button>("BG/OK");
    m_Widgets.AddButton("Exit", btn_Exit.get());
    m_Widgets.AddButton("OK", btn_OK.get());
    // Created last, so that the widgets and the named buttons are in place whenever the control
    // asks for them.
    SetViewControl(std::make_unique<UnlockAnimalControl>(this));
}

void UnlockAnimalView::ButtonAddAction(const std::string& name, std::function<void()> action) {
    if (name != "Exit" && name != "OK") {
        TesselEngine::Debug::LogError(fmt::format(ViewWidgets::kButtonError, name, ViewWidgets::kHandlerText));
        return;
    }
    m_Widgets.ButtonAddAction(name, std::move(action));
}

void UnlockAnimalView::SetText(const std::string& name, const std::string& value) {
    if (name == "Title") {
        if (auto* t = text_Title.get()) t->SetText(value);
    } else if (name == "OK") {
        // The label is expected on the button's first child. The child count is tested first, and
        // a child without a text component is passed over.
        if (auto* b = btn_OK.get())
            if (b->transform()->childCount() > 0)
                if (auto* t = b->transform()->GetChild(0)->gameObject()->GetComponent<TesselEngine::Text>())
                    t->SetText(value);
    }
}

void UnlockAnimalView::SetAnimalInfo(const Nq::Game::Data::AnimalBaseInfo& animal) {
    // The picture is chosen by the row's ModelId, while the name and introduction are text ids
    // looked up at this moment.
    if (auto* i = img_Icon.get()) i->SetSprite(CommonTool::LoadSprite(kIconPath, animal.ModelId));
    if (auto* t = text_Name.get()) t->SetText(WindowTools::Text(animal.AnimName));
    if (auto* t = text_Introduction.get()) t->SetText(WindowTools::Text(animal.Introduction));
}
