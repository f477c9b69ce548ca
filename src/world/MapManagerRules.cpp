// MapManager, second half: where things are on a branch, and when rooms become available.
#include <algorithm>

#include "core/app/GameMain.h"
#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageFactory.h"
#include "core/tools/CommonTool.h"
#include "data/persist/ModelDataRoot.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/UserAntInfos.h"
#include "data/records/UserBuildInfos.h"
#include "data/records/UserHouseInfos.h"
#include "data/records/UserMapInfos.h"
#include "data/stores/UserAllAntData.h"
#include "data/stores/UserAllBuildData.h"
#include "data/stores/UserAllHouseData.h"
#include "data/tables/HouseData.h"
#include "engine/object/Transform.h"
#include "rooms/HouseCtrl.h"
#include "uikit/popup/PopViewInfo.h"
#include "world/MapInfo.h"
#include "world/MapManager.h"
#include "world/PathModelInfo.h"

namespace Nq::Game {

using Data::UserDataRoot;
using Data::UserHouseInfo;
using Data::UserHouseStatus;
using TesselEngine::Transform;

namespace {

// Missing transforms and a transform at the origin both read as the zero vector, so a zero result
// does not prove that the point exists.
TesselEngine::Vector3 PosOf(const MapInfo::TfRef& t) {
    const Transform* tf = t.get();
    return tf ? tf->position() : TesselEngine::Vector3(0.0f);
}

// Index of the room in the model's lists, or -1.
int IndexOf(const MapInfo& info, int houseId) {
    // The returned index addresses the parallel lists of MapInfo: slot i of the house, special
    // house, road and special road lists belongs to the room in houseIndexs[i]. With houseIndexs
    // {4, 7, 9}, room 7 gives 1 and room 5 gives -1. Those lists are read without a length check,
    // so each must be at least as long as houseIndexs.
    for (std::size_t i = 0; i < info.houseIndexs.size(); ++i)
        if (info.houseIndexs[i] == houseId) return static_cast<int>(i);
    return -1;
}

// The first marker whose PathId is the room id decides the result: if that marker has no path,
// null comes back and later markers with the same id are not tried. Null entries in the list are
// skipped.
TesselEngine::BezierPath* FindPath(const std::vector<TesselEngine::ObjectRef<Data::PathModelInfo>>& list, int houseId) {
    for (const auto& ref : list)
        if (Data::PathModelInfo* p = ref.get(); p && p->PathId == houseId) return p->PathCreator();
    return nullptr;
}

}  // namespace

// --- positions and paths ---

MapManager::Path* MapManager::GetPathCreator(int branchId, int houseId) const {
    const MapInfo* info = GetMapInfo(branchId);
    return info ? FindPath(info->pathModelInfos, houseId) : nullptr;
}

MapManager::Path* MapManager::GetAnimalPathCreator(int branchId, int houseId) const {
    const MapInfo* info = GetMapInfo(branchId);
    return info ? FindPath(info->animalPathModelInfos, houseId) : nullptr;
}

// An unloaded branch and an unknown room both end as index -1 and give the zero vector. This is
// the plain house model; GetHouseModlePos prefers the special one.
TesselEngine::Vector3 MapManager::GetHousePos(int branchId, int houseId) const {
    const MapInfo* info = GetMapInfo(branchId);
    const int i = info ? IndexOf(*info, houseId) : -1;
    return i < 0 ? Vector3(0.0f) : PosOf(info->tf_HouseModels[static_cast<std::size_t>(i)]);
}

TesselEngine::Vector3 MapManager::GetHouseModlePos(int branchId, int houseId) const {
    const MapInfo* info = GetMapInfo(branchId);
    const int i = info ? IndexOf(*info, houseId) : -1;
    if (i < 0) return Vector3(0.0f);
    const auto& special = info->tf_SpecialHouseModels[static_cast<std::size_t>(i)];
    // The special list may hold an empty slot for a room, and the ordinary model at the same index
    // then stands in. Both lists have to keep the same order as houseIndexs for this to point at
    // the same room.
    return special ? PosOf(special) : PosOf(info->tf_HouseModels[static_cast<std::size_t>(i)]);
}

TesselEngine::Vector3 MapManager::GetRoadPos(int branchId, int houseId) const {
    const MapInfo* info = GetMapInfo(branchId);
    const int i = info ? IndexOf(*info, houseId) : -1;
    // The check comes before either road list is indexed, because casting -1 to size_t would give
    // a huge index.
    if (i < 0) return Vector3(0.0f);
    const auto& special = info->tf_SpecialRoadModels[static_cast<std::size_t>(i)];
    return special ? PosOf(special) : PosOf(info->tf_RoadModels[static_cast<std::size_t>(i)]);
}

// Goes through the room's controller rather than the branch model, so a room without a controller
// gives null.
Transform* MapManager::GetHouseAnimPos(int branchId, int houseId, int animId) const {
    HouseCtrl* ctrl = GetHouseCtrl(branchId, houseId);
    return ctrl ? ctrl->GetHousePos(animId) : nullptr;
}

// The points made with this macro are returned as values, zero when the branch or the point is
// missing. Those of TW_ANCHOR below return the Transform itself, so their callers must handle null
// but can tell a missing anchor from one at the origin.
#define TW_POINT(Name, Field)                                    \
    TesselEngine::Vector3 MapManager::Name(int branchId) const { \
        const MapInfo* info = GetMapInfo(branchId);              \
        return info ? PosOf(info->Field) : Vector3(0.0f);        \
    }
TW_POINT(GetStoneHeapPos, TF_StoneHeapPoint)
TW_POINT(GetAnimStartPos, TF_AnimStartPoint)
TW_POINT(GetAnimWaitPos, TF_AnimWaitPoint)
TW_POINT(GetAnimLeavePos, TF_AnimLeavePoint)
#undef TW_POINT

#define TW_ANCHOR(Name, Field)                        \
    Transform* MapManager::Name(int branchId) const { \
        const MapInfo* info = GetMapInfo(branchId);   \
        return info ? info->Field.get() : nullptr;    \
    }
TW_ANCHOR(GetNormalAntStartPos, TF_NormalAntStartPoint)
TW_ANCHOR(GetZhaodaiAntStartPos, TF_ZhaodaiAntStartPoint)
TW_ANCHOR(GetWaiterAntBirthPos, TF_WainterAntBirthPoint)
TW_ANCHOR(GetAntTeamStartPos, TF_AntTeamStartPoint)
TW_ANCHOR(GetAntTeamEndPos, TF_AntTeamEndPoint)
TW_ANCHOR(GetSuperAntStartPos, TF_SuperAntStartPoint)
TW_ANCHOR(GetSnackPos, TF_SnackPos)
TW_ANCHOR(GetMapTopPos, TF_MapTopPos)
TW_ANCHOR(GetMapBottomPos, TF_MapBottomPos)
TW_ANCHOR(GetMapLeftPos, TF_MapLeftPos)
TW_ANCHOR(GetMapRightPos, TF_MapRightPos)
#undef TW_ANCHOR

std::array<MapManager::Path*, 3> MapManager::GetSnackPaths(int branchId) const {
    // The result has three slots whatever the branch holds. A slot stays null when the branch is
    // not found or that path is unset, so callers test each entry.
    std::array<Path*, 3> out{nullptr, nullptr, nullptr};
    if (const MapInfo* info = GetMapInfo(branchId))
        for (std::size_t i = 0; i < out.size(); ++i) out[i] = info->SnackPaths[i].get();
    return out;
}

UFOManager* MapManager::GetUFOMgr(int branchId) const {
    const MapInfo* info = GetMapInfo(branchId);
    return info ? info->MapUFOManager.get() : nullptr;
}

CarManager* MapManager::GetCarMgr(int branchId) const {
    const MapInfo* info = GetMapInfo(branchId);
    return info ? info->MapCarManager.get() : nullptr;
}

// --- unlock rules ---

void MapManager::JudgeHaveUnlockHouse() {
    if (!m_UserMapInfo) return;
    // A copy of the list is walked, so loading rooms in the loop cannot invalidate the iteration
    // if it changes the open branches.
    const auto branches = m_UserMapInfo->CurOpenBranchs;
    for (const auto& b : branches)
        if (b) JudgeHaveUnlockHouse(b->BranchId);
}

// Works on the current map's document and loads each new room into the world. The overload with a
// map id only creates and saves the records.
void MapManager::JudgeHaveUnlockHouse(int branchId) {
    if (!m_UserHouseInfos) return;
    for (const auto& record : CreateUnlockableHouses(m_UserHouseInfos, m_CurMapId, branchId)) LoadHouse(record);
}

void MapManager::JudgeHaveUnlockHouse(int mapId, int branchId) {
    CreateUnlockableHouses(UserDataRoot::Instance().GetData<Data::UserAllHouseData>().GetInfo(mapId), mapId, branchId);
}

// Gives a record to each configured room of the branch that has none and whose unlock rule now
// holds. The records are appended to the document and returned, so the caller decides whether to
// load them. The document is written back once at the end, and not at all when nothing was
// created.
std::vector<std::shared_ptr<UserHouseInfo>> MapManager::CreateUnlockableHouses(
    const std::shared_ptr<Data::UserHouseInfos>& document, int mapId, int branchId) const {
    std::vector<std::shared_ptr<UserHouseInfo>> created;
    if (!document) return created;
    // 1. Opened rooms, and all the others that already have a record.
    std::vector<int> opened;
    std::vector<int> others;
    for (const auto& h : document->UserHouseInfo_List) {
        if (!h || h->BranchId != branchId) continue;
        // A rented room counts as open for the rooms that depend on it. Rooms in any other state
        // are remembered only so that they get no second record.
        const bool open =
            h->HouseStatus == UserHouseStatus::UHS_Opened || h->HouseStatus == UserHouseStatus::UHS_Renting;
        (open ? opened : others).push_back(h->HouseId);
    }
    auto contains = [](const std::vector<int>& v, int id) { return std::find(v.begin(), v.end(), id) != v.end(); };
    // 2. The configured rooms without a record whose rule holds.
    Data::HouseData& houses = Data::ModelDataRoot::Instance().GetData<Data::HouseData>();
    std::vector<int> ids;
    for (const Data::HouseBaseInfo* row : houses.GetAllHouseBaseInfo(mapId, branchId)) {
        // The check against ids keeps a room listed twice in the table from getting two records.
        if (contains(opened, row->HouseId) || contains(others, row->HouseId) || contains(ids, row->HouseId)) continue;
        // The opened list is fixed before this loop, so one pass does not chain: if room 3 depends
        // on room 2 and room 2 gets its record now, room 3 has to wait for a later pass in which
        // room 2 is open.
        if (IsHouseCanUnLock(*row, opened)) ids.push_back(row->HouseId);
    }
    // 3, 4.
    for (int id : ids) {
        const Data::HouseBaseInfo* row = houses.GetHouseBaseInfo(mapId, branchId, id);
        if (!row) continue;
        auto record = std::make_shared<UserHouseInfo>(*row);
        document->UserHouseInfo_List.push_back(record);
        // The same shared record sits in the document and in the result, so what LoadHouse changes
        // on it is changed in the saved document's object too.
        created.push_back(record);
    }
    // 5.
    if (!created.empty()) UserDataRoot::Instance().GetData<Data::UserAllHouseData>().UpdateInfo(document, mapId);
    return created;
}

// A room with a dependency list needs each listed room open and its DepondSkill unlocked on its
// own map. An empty list is accepted at once, before the skill is looked at.
bool MapManager::IsHouseCanUnLock(const Data::HouseBaseInfo& houseBase, const std::vector<int>& curOpenHouses) const {
    // An empty list is a room without dependencies, like a missing one.
    if (houseBase.DepondHouses.empty()) return true;
    for (int dep : houseBase.DepondHouses) {
        // Zero is a filler entry, not a room. A list of {0} therefore asks for no room, but as it
        // is not empty the skill test still applies; {0, 5} needs room 5 and the skill.
        if (dep == 0) continue;
        if (std::find(curOpenHouses.begin(), curOpenHouses.end(), dep) == curOpenHouses.end()) return false;
    }
    // The skills of the map whose room is judged: a map's ants dig only their own map.
    const auto& skills =
        UserDataRoot::Instance().GetData<Data::UserAllAntData>().GetInfo(houseBase.MapId)->UnlockSkill_List;
    return std::find(skills.begin(), skills.end(), houseBase.DepondSkill) != skills.end();
}

// --- the can-dig tip ---

void MapManager::JudgeNextHouseUnlockByUpgradeLevel() {
    if (!m_UserHouseInfos) return;
    // While the branch has a build record no tip is given.
    if (UserDataRoot::Instance().GetData<Data::UserAllBuildData>().GetInfo(m_CurMapId)->GetUserBuildInfo(m_CurBranchId))
        return;
    // n is the number of the next room to dig, while the table lookup takes the count already
    // open. With 4 rooms open, n is 5 and the lookup gets 4.
    const int n = m_UserHouseInfos->GetOpenHouseNum(m_CurBranchId) + 1;
    const Data::HouseBaseNumInfo* row =
        Data::ModelDataRoot::Instance().GetData<Data::HouseData>().GetNextHouseBaseNumInfo(m_CurMapId, m_CurBranchId, n - 1);
    // The last announced number is kept in the saved document, so the same room number is not
    // announced twice in a row, even after a restart.
    if (!row || n == m_UserHouseInfos->LastTipUnlockHouseNumId) return;
    // The total level must equal the needed one exactly. With a need of 12, the tip comes at 12
    // and not at 11 or 13.
    if (row->HouseUnlockType != Data::HouseUnlockType::HouseLevel ||
        m_UserHouseInfos->GetOpenHouseTotalLevel(m_CurBranchId) != row->NeedTotalLevel)
        return;
    ShowCanDigTip(n);
}

// The counterpart of the level check for rooms that wait for a certain room type: the caller
// passes the type concerned, and the tip comes only if the next room asks for that one.
void MapManager::JudgeNextHouseUnlockByHouseType(Data::HouseType yanfaHouseType) {
    if (!m_UserHouseInfos) return;
    if (UserDataRoot::Instance().GetData<Data::UserAllBuildData>().GetInfo(m_CurMapId)->GetUserBuildInfo(m_CurBranchId))
        return;
    const int n = m_UserHouseInfos->GetOpenHouseNum(m_CurBranchId) + 1;
    const Data::HouseBaseNumInfo* row =
        Data::ModelDataRoot::Instance().GetData<Data::HouseData>().GetNextHouseBaseNumInfo(m_CurMapId, m_CurBranchId, n - 1);
    if (!row || n == m_UserHouseInfos->LastTipUnlockHouseNumId) return;
    if (row->HouseUnlockType != Data::HouseUnlockType::HouseType || row->NeedHouseType != yanfaHouseType) return;
    ShowCanDigTip(n);
}

// Needs m_UserHouseInfos, which both callers have checked. The number is stored and saved before
// the pop-up is posted, so a later judgement for the same number stops at the
// LastTipUnlockHouseNumId test.
void MapManager::ShowCanDigTip(int houseNumId) {
    CommonTool::NormalGameRecord("StageClear_{0}", houseNumId);
    m_UserHouseInfos->LastTipUnlockHouseNumId = houseNumId;
    UserDataRoot::Instance().GetData<Data::UserAllHouseData>().UpdateInfo(m_UserHouseInfos, m_CurMapId);
    auto tip = std::make_shared<PopViewInfo>(PopViewPriority::PVP_CanDigNextHouseTipView, "Prefab/UI/MainScene",
                                             "CanDigHouseTipView");
    if (GameMain* main = GameMain::Instance())
        main->sendMessageToClient(
            MessageFactory::CreateMessage(GameMessageDefine::Add_Pop_View_To_Show_Msg, std::any(PopViewInfoPtr(tip))));
}

}  // namespace Nq::Game
