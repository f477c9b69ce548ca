#include "windows/props/UsePropView.h"

#include <fmt/format.h>

#include "core/tools/CommonTool.h"
#include "data/records/UserPropInfo.h"
#include "data/tables/ShopBaseInfos.h"
#include "engine/base/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "windows/props/PropTexts.h"
#include "windows/props/UsePropControl.h"
#include "world/common/WindowTools.h"
#include "world/prop/PropManager.h"

namespace {
constexpr auto kButtonError = "绑定非法按钮事件:{0}->{1}";
}

void UsePropView::onViewAwake() {
    m_Widgets.AddButton("Exit", FindWidget<TesselEngine::Button>("AnimGo/Btn_Close"));
    m_Widgets.AddButton("ReducePorpNum", FindWidget<TesselEngine::Button>("AnimGo/NumInfo/Btn_Reduce"));
    m_Widgets.AddButton("AddPorpNum", FindWidget<TesselEngine::Button>("AnimGo/NumInfo/Btn_Add"));
    m_Widgets.AddButton("UsePorp", FindWidget<TesselEngine::Button>("AnimGo/Btn_UsePorp"));
    m_Title = FindWidget<TesselEngine::Text>("AnimGo/Title/Txt_TitleName");
    m_Icon = FindWidget<TesselEngine::Image>("AnimGo/Content/Img_PorpIcon");
    m_ExtIcon = FindWidget<TesselEngine::Image>("AnimGo/Content/Img_PorpExtIcon");
    m_Input = FindWidget<TesselEngine::InputField>("AnimGo/NumInfo/Input_UserPorpNum");
    m_Desc = FindWidget<TesselEngine::Text>("AnimGo/Txt_PropDesc");
    m_UseText = FindWidget<TesselEngine::Text>("AnimGo/Btn_UsePorp/Text");
    // The count is chosen with minus and plus; the field only shows it.
    if (auto* f = m_Input.get()) f->readOnly = true;
    SetViewControl(std::make_unique<UsePropControl>(this));
}

void UsePropView::ButtonAddAction(const std::string& name, std::function<void()> action) {
    if (name != "Exit" && name != "ReducePorpNum" && name != "AddPorpNum" && name != "UsePorp") {
        TesselEngine::Debug::LogError(fmt::format(kButtonError, name, ViewWidgets::kHandlerText));
        return;
    }
    m_Widgets.ButtonAddAction(name, std::move(action), kButtonError);
}

void UsePropView::UpdateViewShow(const Nq::Game::Data::UserPropInfo& userPropInfo,
                                 const Nq::Game::Data::PropBaseInfo* propBaseInfo) {
    if (auto* t = m_Title.get()) t->SetText(Nq::Game::Prop::PropManager::Instance()->PropName(userPropInfo.PropId));
    if (auto* img = m_Icon.get())
        img->SetSprite(propBaseInfo ? CommonTool::LoadSprite(propBaseInfo->IconPath, propBaseInfo->IconName) : nullptr);
    const bool ext = propBaseInfo && propBaseInfo->IsExtIcon;
    if (auto* img = m_ExtIcon.get()) {
        if (ext) img->SetSprite(CommonTool::LoadSprite(propBaseInfo->ExtIconPath, propBaseInfo->ExtIconName));
        WindowTools::SetActive(img->gameObject(), ext);
    }
}

void UsePropView::UpdateUsePropNum(int curUsePropNum, bool isCanReduce, bool isCanAdd) {
    if (auto* f = m_Input.get()) f->SetTextWithoutNotify(std::to_string(curUsePropNum));
    if (auto* b = m_Widgets.GetButton("ReducePorpNum")) b->SetInteractable(isCanReduce);
    if (auto* b = m_Widgets.GetButton("AddPorpNum")) b->SetInteractable(isCanAdd);
}

void UsePropView::UpdateUsePropDesc(const std::string& propDesc) {
    if (auto* t = m_Desc.get()) t->SetText(propDesc);
}

void UsePropView::SetTexts() {
    if (auto* t = m_UseText.get()) t->SetText(WindowTools::Text(PropTexts::UsePropButton));
}
