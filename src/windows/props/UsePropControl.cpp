#include "windows/props/UsePropControl.h"

#include "core/app/GameGlobal.h"
#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageFactory.h"
#include "core/tools/CommonTool.h"
#include "data/persist/ModelDataRoot.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/UserBackPackInfo.h"
#include "data/records/UserPropInfo.h"
#include "data/stores/UserBackPackData.h"
#include "data/tables/ShopData.h"
#include "uikit/board/PlayerprefsMg.h"
#include "uikit/board/PlayerprefsStr.h"
#include "uikit/toast/ToastManager.h"
#include "windows/props/CloseLater.h"
#include "windows/props/PropTexts.h"
#include "windows/props/UsePropRules.h"
#include "world/common/ResSpend.h"
#include "world/common/WindowTools.h"
#include "world/prop/PropManager.h"

using Nq::Game::Data::UserBackPackData;
using Nq::Game::Data::UserDataRoot;
using Nq::Game::Data::UserPropInfo;

void UsePropControl::onViewControlAwake() {
    GetInterface()->ButtonAddAction("Exit", [this] { ExitClickAction(); });
    GetInterface()->ButtonAddAction("ReducePorpNum", [this] { ReduceClickAction(); });
    GetInterface()->ButtonAddAction("AddPorpNum", [this] { AddClickAction(); });
    GetInterface()->ButtonAddAction("UsePorp", [this] { UseClickAction(); });
    userBackPackInfo = UserDataRoot::Instance().GetData<UserBackPackData>().GetInfo(-1);
}

void UsePropControl::LanguageChange(TesselEngine::SystemLanguage) {
    GetInterface()->SetTexts();
    if (const UserPropInfo* prop = Prop()) {
        const auto* row =
            Nq::Game::Data::ModelDataRoot::Instance().GetData<Nq::Game::Data::ShopData>().GetPropBaseInfo(prop->PropId);
        GetInterface()->UpdateViewShow(*prop, row);
        GetInterface()->UpdateUsePropDesc(Nq::Game::Prop::PropManager::Instance()->PropUseDesc(prop->PropId));
    }
}

UserPropInfo* UsePropControl::Prop() const {
    return userBackPackInfo && !m_PropUid.empty() ? userBackPackInfo->GetUserPropInfo(m_PropUid) : nullptr;
}

void UsePropControl::onViewControlEnable() {
    // 1.
    m_PropUid.clear();
    if (auto info = PlayerprefsMg::Get<PlayerprefsDic>(PlayerprefsStr::USE_PROP_VIEW_INFO))
        if (auto uid = PlayerprefsMg::Entry<std::string>(*info, "UserPropUid")) m_PropUid = *uid;
    userBackPackInfo = UserDataRoot::Instance().GetData<UserBackPackData>().GetInfo(-1);
    const UserPropInfo* prop = Prop();
    if (!prop) {
        CloseLater::Start(GetInterface()->GetViewComponent());
        return;
    }
    ViewBaseControl::onViewControlEnable();
    // 2.
    const auto* row =
        Nq::Game::Data::ModelDataRoot::Instance().GetData<Nq::Game::Data::ShopData>().GetPropBaseInfo(prop->PropId);
    m_Count = 1;
    GetInterface()->UpdateViewShow(*prop, row);
    ShowCount();
    GetInterface()->UpdateUsePropDesc(Nq::Game::Prop::PropManager::Instance()->PropUseDesc(prop->PropId));
}

void UsePropControl::ShowCount() {
    const UserPropInfo* prop = Prop();
    const int owned = prop ? prop->PropNum : 0;
    GetInterface()->UpdateUsePropNum(m_Count, UsePropRules::CanReduce(m_Count), UsePropRules::CanAdd(m_Count, owned));
}

void UsePropControl::ReduceClickAction() {
    const UserPropInfo* prop = Prop();
    if (!prop) return;
    m_Count = UsePropRules::Clamp(m_Count - 1, prop->PropNum);
    ShowCount();
}

void UsePropControl::AddClickAction() {
    const UserPropInfo* prop = Prop();
    if (!prop) return;
    m_Count = UsePropRules::Clamp(m_Count + 1, prop->PropNum);
    ShowCount();
}

void UsePropControl::UseClickAction() {
    if (!WindowTools::IsOpen(GetInterface()->GetView())) return;
    UserPropInfo* prop = Prop();
    // 1.
    if (!prop || !UsePropRules::IsValid(m_Count, prop->PropNum)) return;
    const int propId = prop->PropId;
    const int count = m_Count;
    // 2.
    if (!Nq::Game::Prop::PropManager::Instance()->UseProp(propId, count)) {
        if (ToastManager* toast = ToastManager::Instance())
            toast->GetAndShowToastView(WindowTools::Text(PropTexts::UsePropFailed));
        return;
    }
    // 3.
    CommonTool::NormalGameRecord("ItemUse_{0}_{1}_B_{2}", propId, count, GameGlobal::BranchId);
    // 4. (the record is looked up again: the use may have changed the backpack)
    if (UserPropInfo* left = Prop()) UsePropRules::TakeUsed(*userBackPackInfo, *left, count);
    // 5.
    UserDataRoot::Instance().GetData<UserBackPackData>().UpdateInfo(userBackPackInfo, -1);
    ResSpend::Post(MessageFactory::CreateMessage(GameMessageDefine::Backpack_Use_Prop_Sucess));
    Close();
}

void UsePropControl::ExitClickAction() {
    if (!WindowTools::IsOpen(GetInterface()->GetView())) return;
    CommonTool::NormalGameRecord("Branch_close");
    Close();
}

void UsePropControl::Close() {
    WindowTools::CloseView(GetInterface()->GetView());
}
