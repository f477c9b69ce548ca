/*
 * Runs the shop page: it fills the view from the tables and the user's records and grants what a
 * press earns. Opening goes through onViewControlEnable, which reads the wanted section, then the
 * map, then draws everything with UpdatePanel; the handlers given to the view there lead back into
 * the click methods. Those that depend on the records fetch them again before they judge a press.
 * The daily rules live in ShopSceneRules, which changes records in memory; GetDialyDiamond then
 * stamps both stores and redraws. IsShowAd spans the time between asking for an ad and its answer.
 */
#include "windows/shop/ShopSceneControl.h"

#include <any>

#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageFactory.h"
#include "core/tools/CommonTool.h"
#include "data/persist/ModelDataRoot.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/UserHouseInfos.h"
#include "data/records/UserInfo.h"
#include "data/records/UserResInfo.h"
#include "data/records/UserShopBuyInfo.h"
#include "data/stores/UserAllHouseData.h"
#include "data/stores/UserData.h"
#include "data/stores/UserResData.h"
#include "data/stores/UserShopBuyData.h"
#include "data/tables/ShopData.h"
#include "engine/base/Debug.h"
#include "services/ads/AdManager.h"
#include "uikit/board/PlayerprefsMg.h"
#include "uikit/board/PlayerprefsStr.h"
#include "uikit/lang/LanguageDefine.h"
#include "uikit/toast/ToastManager.h"
#include "uikit/view/UILayerType.h"
#include "windows/props/GetPropRules.h"
#include "windows/shop/ShopSceneRules.h"
#include "world/common/ResSpend.h"
#include "world/common/WindowTools.h"
#include "world/prop/PropManager.h"

using namespace Nq::Game::Data;
using NQ::Core::Num::IdleNum;

// Both handlers are added to the buttons, not put in place of older ones, so a second run would
// make one press act twice.
void ShopSceneControl::onViewControlAwake() {
    GetInterface()->ButtonAddAction("Exit", [this] { ExitClickAction(); });
    GetInterface()->ButtonAddAction("Daily", [this] { DialyDimondClickAction(); });
}

void ShopSceneControl::LanguageChange(TesselEngine::SystemLanguage) {
    GetInterface()->SetTexts();
}

void ShopSceneControl::onViewControlEnable() {
    // 1.
    ViewBaseControl::onViewControlEnable();
    // 2.
    shopSceneType = ShopSceneType::Null;
    if (auto info = PlayerprefsMg::Get<PlayerprefsDic>(PlayerprefsStr::SHOP_SCENE_VIEW_INFO))
        shopSceneType = PlayerprefsMg::Entry<ShopSceneType>(*info, "ShopSceneType").value_or(ShopSceneType::Null);
    // 3, 4.
    Init();
    // Init must have run: the gold packs are valued by the rent of mapId.
    UpdatePanel();
    // 5.
    ResSpend::Post(MessageFactory::CreateMessage(GameMessageDefine::Change_Game_Res_View_Layer_Msg,
                                                 std::any(UILayerType::UILT_TipView)));
    // 6.
    CommonTool::NormalGameRecord("Shop_Open_(Type)");
}

// Undoes the layer message of onViewControlEnable; without it the resource bar would keep the
// layer it was given for this page.
void ShopSceneControl::onViewControlDisable() {
    ViewBaseControl::onViewControlDisable();
    ResSpend::Post(MessageFactory::CreateMessage(GameMessageDefine::Reset_Game_Res_View_Layer_Msg));
}

void ShopSceneControl::Init() {
    if (auto info = PlayerprefsMg::Get<PlayerprefsDic>(PlayerprefsStr::LOAD_GAME_SCENE_INFO)) {
        // A missing entry leaves the present value, so a fresh controller without any board info
        // works on map 1, branch 1.
        mapId = PlayerprefsMg::Entry<int>(*info, "MapId").value_or(mapId);
        branchId = PlayerprefsMg::Entry<int>(*info, "BranchId").value_or(branchId);
    }
}

void ShopSceneControl::ReadRecords() {
    UserDataRoot& root = UserDataRoot::Instance();
    userInfo = root.GetData<UserData>().GetInfo(-1);
    userResInfo = root.GetData<UserResData>().GetInfo(-1);
    m_UserShopBuyInfo = root.GetData<UserShopBuyData>().GetInfo(-1);
}

// Turns a pack number into the view call and handler for it; numbers outside 1 to 6 do nothing.
// The handler goes along even when the pack is hidden.
void ShopSceneControl::SetLibao(int n, bool value) {
    IShopSceneView* v = GetInterface();
    switch (n) {
        case 1:
            v->SetLibao1(value, [this] { Libao1ClickAction(); });
            break;
        case 2:
            v->SetLibao2(value, [this] { Libao2ClickAction(); });
            break;
        case 3:
            v->SetLibao3(value, [this] { Libao3ClickAction(); });
            break;
        case 4:
            v->SetLibao4(value, [this] { Libao4ClickAction(); });
            break;
        case 5:
            v->SetLibao5(value, [this] { Libao5ClickAction(); });
            break;
        case 6:
            v->SetLibao6(value, [this] { Libao6ClickAction(); });
            break;
        default:
            break;
    }
}

void ShopSceneControl::UpdatePanel() {
    // 1.
    ReadRecords();
    auto& shop = ModelDataRoot::Instance().GetData<ShopData>();
    const auto table = shop.GetInfo(-1);
    // 2.
    for (int n = 1; n <= 6; ++n) GetInterface()->SetLibaoInfo(n, shop.GetGiftBagBaseInfo(n));
    // The two permanent packs show only while their flag is unset; LibaoClickAction tests the same
    // flags again on the press.
    SetLibao(1, !m_UserShopBuyInfo->IsAntAddSpeed);
    SetLibao(2, !m_UserShopBuyInfo->IsDobleIcome);
    for (int n = 3; n <= 6; ++n) SetLibao(n, true);
    // 3.
    UpdDialyDiamondUI();
    // 4.
    GetInterface()->SetDiamondInfo(table->DiamondBaseInfos, [this](int id) { DiamondClickAction(id); });
    // 5.
    const IdleNum rent = UserDataRoot::Instance().GetData<UserAllHouseData>().GetInfo(mapId)->GetAllHouseRentGold();
    GetInterface()->SetGoldInfo(table->GoldBaseInfos, rent, [this](int id) { GoldClickAction(id); });
    // 6.
    GetInterface()->LookTransfrom(shopSceneType);
}

void ShopSceneControl::ExitClickAction() {
    if (!WindowTools::IsOpen(GetInterface()->GetView())) return;
    WindowTools::CloseView(GetInterface()->GetView());
}

// --- daily diamonds ---

void ShopSceneControl::UpdDialyDiamondUI() {
    ReadRecords();
    // DailyState may refill the claims first, so drawing the entry can change userInfo, not just
    // read it.
    const ShopSceneRules::Daily d = ShopSceneRules::DailyState(*userInfo);
    GetInterface()->SetDailyInfo(d.status, d.curDialyDiomond, d.diamond, d.second);
}

void ShopSceneControl::DialyDimondClickAction() {
    ReadRecords();
    switch (ShopSceneRules::PressKind(*userInfo, IsShowAd)) {
        case ShopSceneRules::Press::Nothing:
            return;
        case ShopSceneRules::Press::Free:
            GetDialyDiamond();
            CommonTool::NormalGameRecord("Shop_Dia_freetoget");
            return;
        case ShopSceneRules::Press::Ad:
            break;
    }
    // An ad network that is not ready answers nothing at all: ask first, so that the flag below
    // is only set for an ad that will answer.
    AdManager* ads = AdManager::Instance();
    if (!ads || !ads->IsReadyAd(AdPlayType::Reward)) {
        WindowTools::Toast(LanguageDefine::ADNotReady);
        return;
    }
    CommonTool::NormalGameRecord("Shop_Ads_Cilck");
    CommonTool::NormalGameRecord("Shop_Ads_Popup");
    // Raised before the call: if the answer came from inside ShowAd, raising it afterwards would
    // leave it set, and PressKind would then refuse every later ad press.
    IsShowAd = true;
    // The callback holds a bare this, so it also takes a weak reference to m_alive. The controller
    // owns the only strong one; once it is gone the reference has expired and a late answer is
    // dropped.
    std::weak_ptr<int> alive = m_alive;
    ads->ShowAd(AdPlayType::Reward, [this, alive](AdResultType r) {
        if (!alive.expired()) OnAdResult(r);
    });
}

void ShopSceneControl::OnAdResult(AdResultType result) {
    if (result == AdResultType::Reward) {
        CommonTool::NormalGameRecord("Shop_Ads_impression");
        GetDialyDiamond();
        CommonTool::NormalGameRecord("Shop_Ads_Dia_Adstoget");
    } else if (result == AdResultType::Play) {
        CommonTool::NormalGameRecord("Shop_Ads_Play");
    }
    // Cleared for every result, whether or not it paid, so the next press can ask for an ad again.
    IsShowAd = false;
}

void ShopSceneControl::GetDialyDiamond() {
    ReadRecords();
    UserDataRoot& root = UserDataRoot::Instance();
    // 1, 2.
    ShopSceneRules::Claim(*userInfo, *userResInfo);
    // Claim changed two records, so two stores are stamped: this one for the diamonds, UserData
    // below for the claims left and the wait.
    root.GetData<UserResData>().UpdateInfo(userResInfo, -1);
    // 3.
    ResSpend::Post(MessageFactory::CreateMessage(GameMessageDefine::Update_User_Res_Diamond, false));
    // 4.
    root.GetData<UserData>().UpdateInfo(userInfo, -1);
    // 5.
    UpdDialyDiamondUI();
}

// --- gift packs ---

void ShopSceneControl::LibaoClickAction(int n) {
    // 1.
    CommonTool::NormalGameRecord("Buy_libao_({0}_click", n);
    // 2.
    ReadRecords();
    // Packs 1 and 2 are refused here if already owned, even if their entry is still on screen;
    // packs 3 to 6 have no such test and are granted on each press.
    if (n == 1 && m_UserShopBuyInfo->IsAntAddSpeed) return;
    if (n == 2 && m_UserShopBuyInfo->IsDobleIcome) return;
    // 3, 4.
    CommonTool::NormalGameRecord("Buy_libao_{0}_finish", n);
    Nq::Game::Prop::PropManager::Instance()->AddGiftToUser(n, 1);
    // 5.
    ShowGiftInfo(n);
    // 6.
    if (n == 1 || n == 2) SetLibao(n, false);
}

void ShopSceneControl::ShowGiftInfo(int giftId) {
    if (const auto* bag = ModelDataRoot::Instance().GetData<ShopData>().GetGiftBagBaseInfo(giftId))
        GetPropRules::Show(*bag, mapId);
}

// --- diamond and gold packs ---

void ShopSceneControl::DiamondClickAction(int diamondId) {
    // 1.
    const auto* row = ModelDataRoot::Instance().GetData<ShopData>().GetDiamondBaseInfo(diamondId);
    if (!row) {
        TesselEngine::Debug::LogFormat(TesselEngine::LogKind::Error, "空钻石购买基础信息->{0}", diamondId);
        return;
    }
    // 2, 3.
    CommonTool::NormalGameRecord("Buy_dia _{0}_click", row->DimaondNum);
    CommonTool::NormalGameRecord("Buy_dia_{0}_finish", row->DimaondNum);
    Nq::Game::Prop::PropManager::Instance()->AddPropToUser(12, row->DimaondNum);
}

// Sells a gold pack in a fixed order: find the row, check the diamonds, check the whole pack,
// grant it, and only then take the price. An early return on any of these leaves the diamonds
// untouched.
void ShopSceneControl::GoldClickAction(int goldId) {
    // 1.
    const auto* row = ModelDataRoot::Instance().GetData<ShopData>().GetGoldBaseInfo(goldId);
    if (!row) {
        TesselEngine::Debug::LogFormat(TesselEngine::LogKind::Error, "钻石购买金币基础信息->{0}", goldId);
        return;
    }
    // 2, 3.
    const IdleNum rent = UserDataRoot::Instance().GetData<UserAllHouseData>().GetInfo(mapId)->GetAllHouseRentGold();
    const std::string value = ShopSceneRules::GoldValue(*row, rent).ToString();
    CommonTool::NormalGameRecord("Dia_{0}_coins_{1}_click", row->DimaondNum, value);
    // 4.
    ReadRecords();
    if (userResInfo->Diamond < row->DimaondNum) {
        TesselEngine::Debug::Log("不够钻石");
        if (ToastManager* toast = ToastManager::Instance())
            toast->GetAndShowToastView(WindowTools::Text(LanguageDefine::MainNoDiamond));
        return;
    }
    // 7 before 5 and 6: the diamonds are taken only for a pack that was granted in full, and a
    // pack with an item that cannot be given is not started.
    auto* props = Nq::Game::Prop::PropManager::Instance();
    // Ids and amounts are paired by index, so lists of different length refuse the pack. With
    // PropIds {3, 7} and PropNums {1, 0}, the check loop stops at the second pair, and prop 3 is
    // not handed out either.
    bool granted = row->PropIds.size() == row->PropNums.size();
    for (size_t i = 0; granted && i < row->PropIds.size(); ++i)
        granted = row->PropNums[i] > 0 && props->GetPropTypeBase(row->PropIds[i]) != nullptr;
    for (size_t i = 0; granted && i < row->PropIds.size(); ++i)
        granted = props->AddPropToUser(row->PropIds[i], row->PropNums[i]) && granted;
    if (!granted) {
        TesselEngine::Debug::LogFormat(TesselEngine::LogKind::Error, "钻石购买金币失败->{0}", goldId);
        return;
    }
    CommonTool::NormalGameRecord("DiaC_{0}_coins_{1}_finish", row->DimaondNum, value);
    // Fetched again after the grant, so the price comes off what the store holds now, whatever
    // adding the props did to it. With 50 diamonds and a price of 30, 20 are left.
    userResInfo = UserDataRoot::Instance().GetData<UserResData>().GetInfo(-1);
    userResInfo->Diamond -= row->DimaondNum;
    // The store is stamped here as well: the diamonds taken must reach the file even when the
    // pack's gold did not stamp it.
    UserDataRoot::Instance().GetData<UserResData>().UpdateInfo(userResInfo, -1);
    ResSpend::Post(MessageFactory::CreateMessage(GameMessageDefine::Update_User_Res_Diamond, false));
}
