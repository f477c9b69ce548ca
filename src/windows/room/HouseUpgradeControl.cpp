/*
 * Runs the room upgrade window, which raises the tracks of one room by gold or by rewarded ad.
 * Enabling binds to gold messages and reads the room's ids from the board; RefreshPanel then loads
 * the map's tables and the user's rooms and draws them. A raised level is first stored, then may
 * queue a reward window, and is then announced, after which the room is read again and redrawn.
 * The ids and userHouseInfos are shared by all these steps, and a show serial keeps late ad
 * results out.
 */
#include "windows/room/HouseUpgradeControl.h"

#include <fmt/format.h>

#include "core/app/GameMain.h"
#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageFactory.h"
#include "core/bus/MessageHandlerTable.h"
#include "core/tools/CommonTool.h"
#include "data/persist/ModelDataRoot.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/UserHouseInfo.h"
#include "data/records/UserHouseInfos.h"
#include "data/records/UserResInfo.h"
#include "data/stores/UserAllHouseData.h"
#include "data/stores/UserResData.h"
#include "data/tables/HouseData.h"
#include "data/tables/HouseTypeData.h"
#include "engine/base/Debug.h"
#include "services/ads/AdManager.h"
#include "uikit/board/PlayerprefsMg.h"
#include "uikit/board/PlayerprefsStr.h"
#include "uikit/popup/PopViewInfo.h"
#include "world/common/PopRequest.h"
#include "world/common/ResSpend.h"
#include "world/common/WindowTools.h"
#include "windows/room/HouseUpgradeRules.h"
#include "windows/room/HouseUpgradeView.h"

using namespace Nq::Game::Data;
using NQ::Core::Num::IdleNum;

namespace {

// Null when the map has no tables loaded; callers treat that like a missing row and do nothing.
const HouseUpgradeBaseInfo* RowOf(const HouseTypeBaseInfos* types, HouseUpgradeType t) {
    return types ? types->GetHouseUpgradeBaseInfo(t) : nullptr;
}

// Must pass before a track number is cast to HouseUpgradeType or used as an array index.
bool IsTrack(int track) { return track >= 0 && track < kHouseUpgradeTypeCount; }

}  // namespace

const MessageHandlerTable& HouseUpgradeControl::BindProcesser_HUC::GetMessageHandlers() const {
    // Built on the first call and shared by all instances of the processer, as it holds member
    // function pointers and no object.
    static const MessageHandlerTable table = [] {
        MessageHandlerTable t("HouseUpgradeControl+BindProcesser_HUC");
        t.On(GameMessageDefine::Update_User_Res_Gold, "ReceiveMessageUpdateUserResGold",
             &BindProcesser_HUC::ReceiveMessageUpdateUserResGold);
        return t;
    }();
    return table;
}

void HouseUpgradeControl::BindProcesser_HUC::ReceiveMessageUpdateUserResGold(Message& msg) {
    TesselEngine::Debug::Log("收到消息：" + std::to_string(msg.what));
    // The processer can outlive its control while someone else still holds it; the control clears
    // this pointer when it lets go.
    if (m_control) m_control->OnGoldChanged();
}

HouseUpgradeControl::HouseUpgradeControl(IHouseUpgradeView* view) : ViewBaseControl(view) {}

// Covers destruction without a prior disable. After a normal disable both pointers are already
// empty and nothing happens here.
HouseUpgradeControl::~HouseUpgradeControl() {
    if (m_BindProcesser) m_BindProcesser->m_control = nullptr;
    if (GameMain* main = m_BindMain.get()) main->unbindToMessage(m_BindID);
}

// The returned action captures this without a guard, so the view must not call it after the
// control is gone.
IHouseUpgradeView::TrackAction HouseUpgradeControl::Upgrade() {
    return [this](int track) { UpgradeAction(track); };
}
IHouseUpgradeView::TrackAction HouseUpgradeControl::AdUpgrade() {
    return [this](int track) { AdUpgradeAction(track); };
}

void HouseUpgradeControl::onViewControlAwake() {
    GetInterface()->ButtonAddAction("Exit", [this] { ExitClickAction(); });
    GetInterface()->ButtonAddAction("Left", [this] { LeftClickAction(); });
    GetInterface()->ButtonAddAction("Right", [this] { RightClickAction(); });
}

void HouseUpgradeControl::LanguageChange(TesselEngine::SystemLanguage) {
    GetInterface()->SetText("Title", WindowTools::Text(kTitleTextId));
}

void HouseUpgradeControl::onViewControlEnable() {
    ViewBaseControl::onViewControlEnable();
    // Raised on enabling and again on disabling, so a waiting ad result matches only the showing
    // that asked for it. With serial 5 while shown, closing makes it 6 and reopening 7, and a
    // result carrying 5 is refused.
    ++m_showSerial;
    // 2.
    m_BindProcesser = std::make_shared<BindProcesser_HUC>(this);
    if (GameMain* main = GameMain::Instance()) {
        m_BindID = main->bindToMessage(m_BindProcesser);
        // Remembers which GameMain the id belongs to, so that the unbinding goes to the same
        // object.
        m_BindMain = main;
    }
    // 3.
    hasRoom = false;
    if (auto info = PlayerprefsMg::Get<PlayerprefsDic>(PlayerprefsStr::ROOM_UPGRADE_SHOW_INFO)) {
        auto m = PlayerprefsMg::Entry<int>(*info, "MapId");
        auto b = PlayerprefsMg::Entry<int>(*info, "BranchId");
        auto h = PlayerprefsMg::Entry<int>(*info, "HouseId");
        if (m && b && h) {
            mapId = *m;
            branchId = *b;
            houseId = *h;
            hasRoom = true;
        }
    }
    // 4.
    RefreshPanel();
}

void HouseUpgradeControl::onViewControlDisable() {
    ViewBaseControl::onViewControlDisable();
    ++m_showSerial;
    // Cut off before unbinding, so a message already on its way finds no control to call.
    if (m_BindProcesser) m_BindProcesser->m_control = nullptr;
    if (GameMain* main = m_BindMain.get()) main->unbindToMessage(m_BindID);
    m_BindMain.reset();
    m_BindID = 0;
    m_BindProcesser.reset();
}

// Looks the room up on each call and returns a pointer that is not owned. Fetch it again after
// posting messages, since a receiver may replace the room.
UserHouseInfo* HouseUpgradeControl::ShownRoom() const {
    if (!hasRoom || !userHouseInfos) return nullptr;
    return userHouseInfos->GetUserHouseInfo(branchId, houseId);
}

void HouseUpgradeControl::SetBottom() {
    if (!userHouseInfos) return;
    // Rooms are taken to open in order, so the next one is numbered one above the open count: with
    // 3 open, the row with HouseNumId 4 is searched for.
    const int open = userHouseInfos->GetOpenHouseNum(branchId);
    const HouseBaseNumInfo* next = nullptr;
    // Past the branch's last room there is no row: the hint hides (no error for that).
    const auto& rows = ModelDataRoot::Instance().GetData<HouseData>().GetInfo(mapId);
    if (rows)
        for (const auto& r : rows->HouseBaseNumInfo_List)
            if (r.BranchId == branchId && r.HouseNumId == open + 1) {
                next = &r;
                break;
            }
    GetInterface()->SetBottomText(next, userHouseInfos->GetOpenHouseTotalLevel(branchId));
}

// Reloads everything for the current ids and redraws the panel. Without a room, or without the
// map's upgrade table, the view is left as it was.
void HouseUpgradeControl::RefreshPanel() {
    if (!hasRoom) return;
    // 1.
    houseTypeBaseInfos = ModelDataRoot::Instance().GetData<HouseTypeData>().GetInfo(mapId);
    userResInfo = UserDataRoot::Instance().GetData<UserResData>().GetInfo(-1);
    userHouseInfos = UserDataRoot::Instance().GetData<UserAllHouseData>().GetInfo(mapId);
    UserHouseInfo* room = ShownRoom();
    if (!room || !houseTypeBaseInfos) return;
    // 2, 3.
    GetInterface()->SetGridInfo(*room, houseTypeBaseInfos->HouseUpgradeBaseInfoList, ResSpend::Gold(), Upgrade());
    SetBottom();
}

// Writes the whole set of rooms for the map back. It has to follow each raised level, as the rules
// change the room in memory.
void HouseUpgradeControl::StoreHouses() {
    UserDataRoot::Instance().GetData<UserAllHouseData>().UpdateInfo(userHouseInfos, mapId);
}

void HouseUpgradeControl::PostUpgraded(HouseUpgradeType t) {
    ResSpend::Post(MessageFactory::CreateMessage(GameMessageDefine::Upgrade_One_House_Success, branchId, houseId,
                                                 std::any(t)));
}

// Puts the reward price on a pop-up request for the upgrade reward window.
void HouseUpgradeControl::QueueReward(const UserHouseInfo& room) {
    // The price travels as a shared IdleNum under the key "Price", the form that
    // RewardClaim::PriceOf unpacks. A std::any matches on the exact type, so another number type
    // here would be read as no price.
    PlayerprefsDic payload{
        {"Price", std::make_shared<IdleNum>(HouseUpgradeRules::RewardPrice(room, userHouseInfos.get()))}};
    auto info = std::make_shared<PopViewInfo>(PopViewPriority::PVP_UpgradeRewardView, WindowTools::kMainScenePath,
                                              "UpgradeRewardView", PlayerprefsStr::UPGRADE_REWADR_INFO, payload);
    // A second reward while one is pending waits its turn instead of being lost.
    PopRequest::PostOwed(info);
}

// Handles a press on a track's gold button. Each check that fails leaves before anything is
// stored, recorded or posted.
void HouseUpgradeControl::UpgradeAction(int track) {
    if (!IsTrack(track)) return;
    const auto t = static_cast<HouseUpgradeType>(track);
    UserHouseInfo* room = ShownRoom();
    const HouseUpgradeBaseInfo* row = RowOf(houseTypeBaseInfos.get(), t);
    if (!room || !row) return;
    // 2 - 5.
    const auto result = HouseUpgradeRules::GoldLevel(*room, t, *row, userHouseInfos.get());
    if (result == HouseUpgradeRules::Result::Short) {
        TesselEngine::Debug::Log(fmt::format("不够钱升级房间，地图id{0}-分店id{1}-房间id{2}-类型{3}", mapId, branchId,
                                             houseId, ToName(t)));
        return;
    }
    // Results other than Short and Raised end quietly, with nothing to store.
    if (result != HouseUpgradeRules::Result::Raised) return;
    // 6, 7.
    StoreHouses();
    // The level is tested after the raise, so the reward belongs to the level just reached.
    if (HouseUpgradeRules::IsRewardLevel(*room, t)) QueueReward(*room);
    // 8.
    static constexpr const char* kEvents[] = {"Main_upgrade_{0}_{1}_room_Cilck", "RoomLVUP_{0}_{1}_ST_Cilck",
                                              "RoomLVUP_{0}_{1}_DChance_Cilck", "RoomLVUP_{0}_{1}_DLimit_Cilck"};
    CommonTool::NormalGameRecord(kEvents[track], branchId, room->NumHouseId);
    // 9.
    PostUpgraded(t);
    // 10. The room may have been replaced by a receiver; read it again.
    room = ShownRoom();
    if (!room) return;
    AdManager* ads = AdManager::Instance();
    const bool adReady = ads && ads->IsReadyAd(AdPlayType::Reward);
    GetInterface()->SetGridInfo(*room, houseTypeBaseInfos->HouseUpgradeBaseInfoList, ResSpend::Gold(), Upgrade());
    GetInterface()->SetItemInfo(track, *room, houseTypeBaseInfos->HouseUpgradeBaseInfoList, ResSpend::Gold(),
                                AdUpgrade(), false, adReady);
    SetBottom();
}

// Asks for an ad in exchange for a level; the level itself is raised in OnAdResult. The press is
// recorded even if the cap or a missing ad then stops it.
void HouseUpgradeControl::AdUpgradeAction(int track) {
    if (!IsTrack(track)) return;
    UserHouseInfo* room = ShownRoom();
    if (!room) return;
    // 2.
    CommonTool::NormalGameRecord("RoomFreeLVUP_{0}_{1}_Cilck", branchId, room->NumHouseId);
    // The cap is the rules' too, not only the view's.
    auto* view = dynamic_cast<HouseUpgradeView*>(GetInterface());
    // The cap comes from the concrete view class; with any other view it is 0.
    const int cap = view ? view->MaxCount() : 0;
    if (!HouseUpgradeRules::AdAllowed(*room, cap)) return;
    // 3.
    AdManager* ads = AdManager::Instance();
    if (!ads || !ads->IsReadyAd(AdPlayType::Reward)) return;
    // Guards against an answer after the control's end, while the serial guards against one after
    // the showing's end.
    std::weak_ptr<int> alive = m_alive;
    const int serial = m_showSerial;
    ads->ShowAd(AdPlayType::Reward, [this, alive, track, serial](AdResultType r) {
        if (alive.expired()) return;
        OnAdResult(track, serial, static_cast<int>(r));
    });
}

// Receives the ad result as a plain int and casts it back. Play only records the start, and any
// other result except Reward just refreshes the bottom line.
void HouseUpgradeControl::OnAdResult(int track, int serial, int result) {
    const auto r = static_cast<AdResultType>(result);
    UserHouseInfo* room = ShownRoom();
    if (r == AdResultType::Play) {
        if (room) CommonTool::NormalGameRecord("RoomFreeLVUP_{0}_{1}_Ads_Play", branchId, room->NumHouseId);
        return;
    }
    if (r != AdResultType::Reward) {
        SetBottom();
        return;
    }
    // A reward that arrives after the window closed (or showed again) grants nothing.
    if (serial != m_showSerial || !room || !houseTypeBaseInfos) return;
    const auto t = static_cast<HouseUpgradeType>(track);
    const HouseUpgradeBaseInfo* row = RowOf(houseTypeBaseInfos.get(), t);
    if (!row) return;
    auto* view = dynamic_cast<HouseUpgradeView*>(GetInterface());
    const int cap = view ? view->MaxCount() : 0;
    // The cap is passed again, because the room may have changed while the ad was running.
    const auto done = HouseUpgradeRules::AdLevel(*room, t, *row, cap, userHouseInfos.get());
    if (done != HouseUpgradeRules::Result::Raised) return;
    StoreHouses();
    // Only the Price track can queue a reward on this path, and it records the same event as a
    // gold upgrade of that track.
    if (t == HouseUpgradeType::Price) {
        if (HouseUpgradeRules::IsRewardLevel(*room, t)) QueueReward(*room);
        CommonTool::NormalGameRecord("Main_upgrade_{0}_{1}_room_Cilck", branchId, room->NumHouseId);
    }
    PostUpgraded(t);
    // Receivers of the message have run by now, so the old pointer must not be used further.
    room = ShownRoom();
    if (!room) return;
    GetInterface()->SetGridInfo(*room, houseTypeBaseInfos->HouseUpgradeBaseInfoList, ResSpend::Gold(), Upgrade());
    GetInterface()->SetItemInfo(track, *room, houseTypeBaseInfos->HouseUpgradeBaseInfoList, ResSpend::Gold(),
                                AdUpgrade(), true, true);
    CommonTool::NormalGameRecord("RoomFreeLVUP_{0}_{1}_Ads_impression", branchId, room->NumHouseId);
    SetBottom();
}

void HouseUpgradeControl::LeftClickAction() {
    UserHouseInfo* room = ShownRoom();
    // Number 1 has no left neighbour.
    if (!room || room->NumHouseId < 2) return;
    // Neighbours are found by their number in the branch, but the window remembers rooms by
    // HouseId. From number 3 this looks for number 2 and takes its id. If none matches, the id
    // stays and the same room is redrawn.
    for (const auto& h : userHouseInfos->GetHouseInfos(branchId))
        if (h && h->NumHouseId == room->NumHouseId - 1) {
            houseId = h->HouseId;
            break;
        }
    RefreshPanel();
}

void HouseUpgradeControl::RightClickAction() {
    UserHouseInfo* room = ShownRoom();
    // Stops at the last open room: with 4 open, number 4 goes no further right.
    if (!room || room->NumHouseId >= userHouseInfos->GetOpenHouseNum(branchId)) return;
    for (const auto& h : userHouseInfos->GetHouseInfos(branchId))
        if (h && h->NumHouseId == room->NumHouseId + 1) {
            houseId = h->HouseId;
            break;
        }
    RefreshPanel();
}

// Only closes the view; unbinding and the serial change happen in onViewControlDisable.
void HouseUpgradeControl::ExitClickAction() { WindowTools::CloseView(GetInterface()->GetView()); }

// Passes the new gold to the view without reloading the rooms, which a gold change leaves as they
// are.
void HouseUpgradeControl::OnGoldChanged() {
    userResInfo = UserDataRoot::Instance().GetData<UserResData>().GetInfo(-1);
    GetInterface()->OnGoldChange(ResSpend::Gold(), Upgrade());
}
