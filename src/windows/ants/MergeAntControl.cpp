/*
 * Runs the merge window from opening to closing. Enabling binds a message processor, reads which
 * map and branch are shown and fills the window through PanelUpdate, the one place here that hands
 * the records to the grid. Merges, bought ants and the delayed refresh after a place unlock all
 * lead back to it. Closing clears the new marks, posts the update messages if something was
 * merged, and queues the merge reward if it was due. Callbacks for the grid, the shop row and the
 * merge effect check m_alive first, since the view may run them after this object is gone.
 */
#include "windows/ants/MergeAntControl.h"

#include <algorithm>
#include <any>

#include "core/app/GameGlobal.h"
#include "core/app/GameMain.h"
#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageFactory.h"
#include "core/bus/MessageHandlerTable.h"
#include "core/num/IdleNum.h"
#include "core/tools/CommonTool.h"
#include "data/persist/ModelDataRoot.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/NormalAntInfo.h"
#include "data/records/UserAntInfos.h"
#include "data/records/UserInfo.h"
#include "data/records/UserResInfo.h"
#include "data/stores/UserAllAntData.h"
#include "data/stores/UserData.h"
#include "data/stores/UserResData.h"
#include "data/tables/MainMenuViewTipType.h"
#include "data/tables/ParamsData.h"
#include "data/tables/ShopData.h"
#include "engine/base/Debug.h"
#include "engine/loop/Time.h"
#include "uikit/board/PlayerprefsMg.h"
#include "uikit/board/PlayerprefsStr.h"
#include "uikit/lang/LanguageDefine.h"
#include "uikit/popup/PopViewInfo.h"
#include "uikit/view/UIManager.h"
#include "windows/ants/AntWindowTexts.h"
#include "windows/ants/MergeAntRules.h"
#include "windows/shop/ShopSceneType.h"
#include "world/common/PopRequest.h"
#include "world/common/ResSpend.h"
#include "world/common/WindowTools.h"

using namespace Nq::Game::Data;

namespace {

UserDataRoot& Root() {
    return UserDataRoot::Instance();
}

int Param(const char* key) {
    return ModelDataRoot::Instance().GetData<ParamsData>().GetIntParam(key);
}

// Gets a main scene window by name and shows it. On failure nothing is shown and `out` keeps its
// value, so callers start it at null.
void ShowCached(const char* name, TesselEngine::GameObject** out = nullptr) {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    TesselEngine::GameObject* view = nullptr;
    if (ui->GetView(WindowTools::kMainScenePath, name, view, true) >= 0 && view) {
        if (out) *out = view;
        ui->ShowView(view);
    }
}

}  // namespace

const MessageHandlerTable& MergeAntControl::BindProcesser_MAC::GetMessageHandlers() const {
    using D = GameMessageDefine;
    using R = BindProcesser_MAC;
    // Built on the first call and then shared by all processors; it holds member pointers, not
    // objects.
    static const MessageHandlerTable table =
        MessageHandlerTable("MergeAntControl+BindProcesser_MAC")
            .On(D::Unlock_Merge_Ant_Msg, "ReceiveMessageUnlockMergeAntMsg", &R::ReceiveMessageUnlockMergeAntMsg)
            .On(D::Show_High_Ant_Msg, "ReceiveMessageShowHighAntMsg", &R::ReceiveMessageShowHighAntMsg)
            .On(D::Update_User_Res_Diamond, "ReceiveMessgaeUpdateUserResDiamond",
                &R::ReceiveMessgaeUpdateUserResDiamond);
    return table;
}

void MergeAntControl::BindProcesser_MAC::ReceiveMessageUnlockMergeAntMsg(Message&) {
    // A second place bought while the delay runs does not start it again.
    if (m_control) m_control->laterUpdate = true;
}

void MergeAntControl::BindProcesser_MAC::ReceiveMessageShowHighAntMsg(Message& msg) {
    // Unbind clears m_control, so a message that still reaches the processor afterwards is dropped
    // here.
    if (!m_control) return;
    // No end callback is needed, because the grid is refilled right below without waiting for the
    // effect.
    m_control->GetInterface()->ShowHighAnt(m_control->mapId, msg.arg1, nullptr);
    m_control->PanelUpdate();
}

void MergeAntControl::BindProcesser_MAC::ReceiveMessgaeUpdateUserResDiamond(Message&) {
    if (!m_control) return;
    // The record is fetched again, so the number shown is not that of an older copy.
    m_control->userResInfo = Root().GetData<UserResData>().GetInfo(-1);
    if (m_control->userResInfo) m_control->GetInterface()->SetDiamond(m_control->userResInfo->Diamond);
}

MergeAntControl::~MergeAntControl() {
    Unbind();
}

void MergeAntControl::Unbind() {
    // GameMain was handed the same shared processor and may keep it alive longer than this object,
    // so the back pointer is cleared before anything else. Calling Unbind twice does no harm: the
    // second call finds no processor and an id of 0.
    if (m_BindProcesser) m_BindProcesser->m_control = nullptr;
    if (GameMain* main = m_BindMain.get(); main && m_BindId != 0) main->unbindToMessage(m_BindId);
    m_BindMain.reset();
    m_BindId = 0;
    m_BindProcesser.reset();
}

void MergeAntControl::onViewControlAwake() {
    IMergeAntView* v = GetInterface();
    v->ButtonAddAction("Exit", [this] { ExitClickAction(); });
    v->ButtonAddAction("Merge", [this] { MergeClickAction(); });
    v->ButtonAddAction("Help", [this] { HelpClickAction(); });
    v->ButtonAddAction("Shop", [this] { ShopClickAction(); });
    // Keeps the shop rows whose ids are in propIdList. They stand in the order of the shop table,
    // not of propIdList, and an id without a row is left out.
    propBaseInfoList.clear();
    if (auto shop = ModelDataRoot::Instance().GetData<ShopData>().GetInfo(-1))
        for (const PropBaseInfo& row : shop->PropBaseInfos)
            if (std::find(propIdList.begin(), propIdList.end(), row.PropId) != propIdList.end())
                propBaseInfoList.push_back(row);
}

void MergeAntControl::LanguageChange(TesselEngine::SystemLanguage) {
    IMergeAntView* v = GetInterface();
    v->SetText("Title", WindowTools::Text(LanguageDefine::MergeAntViewTitle));
    v->SetText("MergeLabel", WindowTools::Text(AntWindowTexts::MergeButton));
    v->SetText("ShopLabel", WindowTools::Text(AntWindowTexts::ShopButton));
    v->SetText("OK", WindowTools::Text(AntWindowTexts::NewAntOK));
    v->SetText("Hint", WindowTools::Text(AntWindowTexts::MergeHint));
    // The grid's own labels, when it has been filled.
    if (userAntInfos) {
        v->SetText("Total",
                   AntWindowTexts::Format(AntWindowTexts::TotalAnts, std::to_string(userAntInfos->CurTotalAntNum())));
        v->SetText("NewMark", WindowTools::Text(AntWindowTexts::NewMark));
    }
}

void MergeAntControl::onViewControlEnable() {
    // 1.
    ViewBaseControl::onViewControlEnable();
    // 2.
    Unbind();
    // The old binding was dropped just above, so enabling twice in a row still leaves one
    // processor bound.
    m_BindProcesser = std::make_shared<BindProcesser_MAC>(this);
    if (GameMain* main = GameMain::Instance()) {
        m_BindId = main->bindToMessage(m_BindProcesser);
        m_BindMain = main;
    }
    // 3.
    if (auto scene = PlayerprefsMg::Get<PlayerprefsDic>(PlayerprefsStr::LOAD_GAME_SCENE_INFO)) {
        // Map and branch fall back to 1 when the entry is missing, and keep their former values
        // when the whole dictionary is.
        mapId = PlayerprefsMg::Entry<int>(*scene, "MapId").value_or(1);
        branchId = PlayerprefsMg::Entry<int>(*scene, "BranchId").value_or(1);
    }
    // 4, 5.
    isModify = false;
    laterUpdate = false;
    latertime = 0.0f;
    userInfo = Root().GetData<UserData>().GetInfo(-1);
    // Decided once at opening and acted on at closing, so merges made in between do not change the
    // answer for this showing.
    mergeReward = userInfo && MergeAntRules::MergeRewardDue(*userInfo);
    // 6.
    GameGlobal::IsHideWindowShow = true;
    // Both flags are set before PanelUpdate because that call can close the window. Set
    // afterwards, they could stay on after the disable step had already cleared them.
    GameGlobal::IsHideEffect = true;
    // 7.
    PanelUpdate();
}

// Reads the records again and refills grid and diamonds. Without an ant record for the map it
// closes the window instead, so callers should not count on the window being open afterwards.
void MergeAntControl::PanelUpdate() {
    // 1.
    auto& users = Root();
    userResInfo = users.GetData<UserResData>().GetInfo(-1);
    userInfo = users.GetData<UserData>().GetInfo(-1);
    userAntInfos = users.GetData<UserAllAntData>().GetInfo(mapId);
    // 2.
    if (!userAntInfos) {
        TesselEngine::Debug::LogWarning("空normalAntInfoList");
        WindowTools::CloseView(GetInterface()->GetView());
        return;
    }
    // 3.
    std::weak_ptr<int> alive = m_alive;
    // The view sorts this list in place, so the record stored below already has the grid's order.
    GetInterface()->SetGridInfo(userAntInfos->CurTotalAntInfoList, userAntInfos->CurBuyHaveAntNum,
                                userAntInfos->CurMaxHaveAntNum, userAntInfos->CurWaitUnlockAntNum,
                                Param("Init_Have_Ant_Num"), Param("Begin_Add_Ant_Num_House_Id"),
                                [this, alive](int index, int houseId, bool canUnlock) {
                                    if (!alive.expired()) UnlockPlaceRequest(index, houseId, canUnlock);
                                });
    // 4. The newly gained places animate on this fill only.
    userAntInfos->CurWaitUnlockAntNum = 0;
    // Stored after the fill: zeroing the count earlier would hide the new places from SetGridInfo.
    users.GetData<UserAllAntData>().UpdateInfo(userAntInfos, mapId);
    // 5.
    if (userResInfo) GetInterface()->SetDiamond(userResInfo->Diamond);
}

void MergeAntControl::onViewShowComplete() {
    std::weak_ptr<int> alive = m_alive;
    // The shop row is filled once the show has completed, apart from PanelUpdate, so a refill of
    // the grid leaves it alone.
    GetInterface()->SetShopAnt(propBaseInfoList, [this, alive](int propId) {
        if (!alive.expired()) ShopAntRequest(propId);
    });
}

void MergeAntControl::onViewControlUpdate() {
    if (!laterUpdate) return;
    // Adds up frame times until latertimer is reached, then refreshes once. Both fields are reset
    // first, so the next unlock message starts a full delay.
    latertime += TesselEngine::Time::deltaTime();
    if (latertime < latertimer) return;
    laterUpdate = false;
    latertime = 0.0f;
    PanelUpdate();
}

void MergeAntControl::MergeClickAction() {
    if (!WindowTools::IsOpen(GetInterface()->GetView())) return;
    // 1 - 4. The rules refuse anything but three owned ants of one level below the top.
    userAntInfos = Root().GetData<UserAllAntData>().GetInfo(mapId);
    if (!userAntInfos) return;
    const auto uids = GetInterface()->GetSelectAntListUid();
    // Merge changes the record in place and returns the new ant, or null when it refuses; a
    // refused selection is not stored.
    auto merged = MergeAntRules::Merge(*userAntInfos, uids, branchId);
    if (!merged) {
        TesselEngine::Debug::LogWarning("MergeAntControl: the selection cannot be merged");
        return;
    }
    // 5.
    Root().GetData<UserAllAntData>().UpdateInfo(userAntInfos, mapId);
    // Set before the effect starts, so closing the window while it plays still posts the update
    // messages.
    isModify = true;
    // 6.
    const int level = merged->AntLv;
    CommonTool::NormalGameRecord("Merge_ant_{0}", level);
    // 7.
    std::weak_ptr<int> alive = m_alive;
    // The merge is already stored at this point; what waits for the effect is the message about
    // the new ant and the refill, so the grid does not change under the animation. The lambda
    // holds its own copy of `merged`, as the local one is gone by then.
    GetInterface()->PlayMergeEffect(mapId, level, [this, alive, merged] {
        if (alive.expired()) return;
        ResSpend::Post(
            MessageFactory::CreateMessage(GameMessageDefine::Merge_One_High_Level_Ant, branchId, std::any(merged)));
        PanelUpdate();
    });
}

void MergeAntControl::UnlockPlaceRequest(int index, int houseId, bool canUnlock) {
    // Stored before the window is shown, so that the values are in place when it is enabled.
    PlayerprefsMg::Set(PlayerprefsStr::UNLOCK_MERGE_ANT_VIEW_INFO,
                       PlayerprefsDic{{"Id", index}, {"HouseId", houseId}, {"CanUnlock", canUnlock}});
    ShowCached("UnlockMergeAntView");
}

void MergeAntControl::ShopAntRequest(int propId) {
    // The level is the last decimal digit of the prop id: an id ending in 4 gives level 4.
    PlayerprefsMg::Set(PlayerprefsStr::PRO_ANT_VIEW_INFO,
                       PlayerprefsDic{{"proAntLv", propId % 10}, {"propID", propId}, {"mapID", mapId}});
    ShowCached("ProAntPayView");
}

void MergeAntControl::HelpClickAction() {
    // After the first press the window is shown again from the kept reference. If that is empty,
    // it is fetched by name below.
    if (TesselEngine::GameObject* help = helpInfoView.get()) {
        if (UIManager* ui = UIManager::Instance()) ui->ShowView(help);
        return;
    }
    TesselEngine::GameObject* view = nullptr;
    ShowCached("SynthesisView", &view);
    // Stays null when the window could not be had, so the next press tries again.
    helpInfoView = view;
}

void MergeAntControl::ShopClickAction() {
    // The target page is stored first, then the menu is asked to switch to the shop.
    PlayerprefsMg::Set(PlayerprefsStr::SHOP_SCENE_VIEW_INFO, PlayerprefsDic{{"ShopSceneType", ShopSceneType::Libao4}});
    ResSpend::Post(
        MessageFactory::CreateMessage(GameMessageDefine::Main_Menu_Change_Msg, std::any(MainMenuViewTipType::Shop)));
}

void MergeAntControl::ExitClickAction() {
    if (!WindowTools::IsOpen(GetInterface()->GetView())) return;
    WindowTools::CloseView(GetInterface()->GetView());
}

void MergeAntControl::onViewControlDisable() {
    // 1.
    ViewBaseControl::onViewControlDisable();
    // Drops a refresh still waiting; the next opening fills the grid anyway.
    laterUpdate = false;
    latertime = 0.0f;
    // 2.
    GameGlobal::IsHideWindowShow = false;
    GameGlobal::IsHideEffect = false;
    // 3.
    auto& ants = Root().GetData<UserAllAntData>();
    userAntInfos = ants.GetInfo(mapId);
    if (userAntInfos) {
        // The marks go at closing, not after a fill, so they stay through every refill of one
        // showing.
        MergeAntRules::ClearNewMarks(*userAntInfos);
        ants.UpdateInfo(userAntInfos, mapId);
    }
    // 4.
    if (isModify) {
        // Posted after the record is stored, so a receiver that reads it finds the marks already
        // cleared.
        ResSpend::Post(MessageFactory::CreateMessage(GameMessageDefine::Update_User_All_Ant_Data_Msg));
        ResSpend::Post(MessageFactory::CreateMessage(GameMessageDefine::Merge_Ant_Over_Msg));
    }
    // 5.
    if (mergeReward) QueueMergeReward();
    // 6.
    Unbind();
}

void MergeAntControl::QueueMergeReward() {
    // The reward amount is a game parameter wrapped as an IdleNum.
    PlayerprefsDic payload{{"Price", std::make_shared<NQ::Core::Num::IdleNum>(Param("Merge_Ant_Reward"))},
                           {"Ad", false}};
    auto info =
        std::make_shared<PopViewInfo>(PopViewPriority::PVP_BaoxiangRewardView, WindowTools::kMainScenePath,
                                      "TreasureChestView", PlayerprefsStr::Treasure_REWADR_INFO, std::move(payload));
    // The reward counts as given only once the queue has taken its chest (a chest of another
    // source already waiting there keeps it for a later closing).
    if (!PopRequest::Post(info)) return;
    // When the queue refuses, this point is not reached and the record stays unmarked, so
    // MergeRewardDue is asked about it again at the next opening.
    auto& users = Root().GetData<UserData>();
    userInfo = users.GetInfo(-1);
    if (!userInfo) return;
    MergeAntRules::MarkMergeRewardGiven(*userInfo);
    users.UpdateInfo(userInfo, -1);
    // Guards against queuing the reward twice if the disable step runs again without an opening in
    // between.
    mergeReward = false;
}
