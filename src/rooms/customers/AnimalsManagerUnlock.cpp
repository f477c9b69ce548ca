// Customer kinds of the customer manager: ordinary kinds unlocked by building and upgrading
// rooms, kinds bought in the customer window, and the wealthy kinds' appearance routine.
#include <algorithm>

#include "core/app/GameMain.h"
#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageFactory.h"
#include "core/time/DateTimeTool.h"
#include "data/persist/ModelDataRoot.h"
#include "data/records/UserAnimInfos.h"
#include "data/records/UserHouseInfos.h"
#include "data/stores/UserAllAnimsData.h"
#include "data/tables/AnimalData.h"
#include "engine/base/Debug.h"
#include "rooms/customers/AnimalsManager.h"
#include "uikit/board/PlayerprefsStr.h"
#include "uikit/popup/PopViewInfo.h"
#include "world/MapManager.h"

namespace Nq::Game {

using TesselEngine::Debug;
using TesselEngine::LogKind;
using Tools::DateTimeTool;

namespace {

// With no GameMain instance the message is dropped; an unlock still fills the lists and is saved,
// and only the listeners miss it.
void Post(Message msg) {
    if (GameMain* main = GameMain::Instance()) main->sendMessageToClient(std::move(msg));
}

bool Owns(const Data::UserBranchAnimInfo& record, int animId) {
    return std::any_of(record.AnimalInfo_List.begin(), record.AnimalInfo_List.end(),
                       [&](const auto& k) { return k && k->AnimId == animId; });
}

}  // namespace

// Rows are matched on the room's NumHouseId; houseId only finds the record. The level test accepts
// anything at or above the row's level, so a kind not granted earlier is caught by a later call: a
// row asking for level 5 still passes at level 7.
void AnimalsManager::CheckUnlockAnim(int branchId, int houseId) {
    const Data::UserHouseInfo* room = m_UserHouseInfos ? m_UserHouseInfos->GetUserHouseInfo(branchId, houseId) : nullptr;
    Data::UserBranchAnimInfo* record = m_UserAnimInfos ? m_UserAnimInfos->GetUserBranchAnimInfo(branchId) : nullptr;
    if (!room || !record) return;
    const auto rows = Data::ModelDataRoot::Instance().GetData<Data::AnimalData>().GetAllAnimalBaseInfo(m_CurMapId);
    for (const Data::AnimalBaseInfo& row : rows) {
        if (row.IsWealthy) continue;
        if (room->NumHouseId != row.UnlockHouseId || room->CurLevel < row.UnlockHouseLv) continue;
        // Lets the check be repeated after each build or upgrade without granting or announcing a
        // kind twice.
        if (Owns(*record, row.AnimId)) continue;
        UnlockAnimal(branchId, row.AnimId, true);
    }
}

// Returns true only when the kind is newly added. The lists are filled and saved before any
// message goes out, so a receiver that looks the kind up finds it.
bool AnimalsManager::UnlockAnimal(int branchId, int animId, bool isPanel) {
    Data::UserBranchAnimInfo* record = m_UserAnimInfos ? m_UserAnimInfos->GetUserBranchAnimInfo(branchId) : nullptr;
    if (!record) {
        Debug::LogFormat(LogKind::Error, "AnimalsManager: no customer record of branch {0}; kind {1} not unlocked",
                         branchId, animId);
        return false;
    }
    if (Owns(*record, animId)) return false;
    const Data::AnimalBaseInfo* row =
        Data::ModelDataRoot::Instance().GetData<Data::AnimalData>().GetAnimalBaseInfo(m_CurMapId, animId);
    if (!row) return false;
    // One shared object goes into both the branch's record and the running list, so a later change
    // of NextAppearTime shows through either.
    auto info = std::make_shared<Data::UserAnimInfo>(branchId, *row);
    info->SetInfoByLv(*row, 1);
    record->AnimalInfo_List.push_back(info);
    SaveAnims();
    if (info->IsWealthy) {
        curWealthyAnim_Dic[branchId].push_back(info);
        // One loop serves the wealthy kinds of all branches, so it is started only while no handle
        // is held.
        if (!appearWealthyAnimCor)
            appearWealthyAnimCor = StartCoroutine(IE_AppearWealthyAnim(), "IE_AppearWealthyAnim");
    } else {
        // Stores running totals, not single weights: weights 30, 50 and 20 become 30, 80 and 100.
        // Entry i belongs to entry i of curNormalAnim_Dic, so the two lists must grow together.
        auto& sums = m_AnimApperaWeight_Dic[branchId];
        const int sum = sums.empty() ? 0 : sums.back();
        sums.push_back(sum + info->AnimApperaWeight);
        curNormalAnim_Dic[branchId].push_back(info);
    }
    // A kind unlocked in a branch other than the current one arrives without a popup, though the
    // message below is still sent.
    if (isPanel && branchId == m_CurBranchId) {
        auto pop = std::make_shared<PopViewInfo>(PopViewPriority::PVP_UnlockAnimalView, "Prefab/UI/MainScene",
                                                 "UnlockAnimalView", PlayerprefsStr::UNLOCK_ANIMAL_INFO,
                                                 PlayerprefsDic{{"UnlockAnimalMapId", m_CurMapId}, {"UnlockAnimalId", animId}});
        Post(MessageFactory::CreateMessage(GameMessageDefine::Add_Pop_View_To_Show_Msg, 0, std::any(PopViewInfoPtr(pop))));
    }
    Post(MessageFactory::CreateMessage(GameMessageDefine::Unlock_One_Animal, branchId, animId));
    return true;
}

bool AnimalsManager::HasRoomForWealthy(int branchId) const {
    // A room is free for a wealthy guest from the moment its rent ends: the line, which takes a room
    // only the second after, would otherwise take every freed room of a busy branch first, and a
    // bought guest would never come.
    if (!m_UserHouseInfos) return false;
    MapManager* map = MapManager::Instance();
    for (const auto& room : m_UserHouseInfos->UserHouseInfo_List)
        if (room && room->BranchId == branchId && room->HouseStatus == Data::UserHouseStatus::UHS_Opened &&
            room->CurDustNum <= 3 && map && map->GetAnimalPathCreator(branchId, room->HouseId))
            return true;
    return false;
}

TesselEngine::Routine AnimalsManager::IE_AppearWealthyAnim() {
    // The pass comes before the wait, so a kind that is already due does not lose two seconds at
    // the start.
    while (true) {
        AppearWealthyPass();
        co_await TesselEngine::WaitForSeconds{2.0f};
    }
}

void AnimalsManager::AppearWealthyPass() {
    const std::int64_t now = DateTimeTool::GetNowTimeStamp();
    for (auto& [b, kinds] : curWealthyAnim_Dic)
        for (const auto& w : kinds) {
            // For wealthy kinds AnimApperaWeight is a waiting time, not a share: joining at 1000
            // with 600 sets the next turn to 1600.
            if (!w || now < w->NextAppearTime) continue;
            // NextAppearTime is left alone here, so the kind stays due and is tried again on the
            // next pass.
            if (!HasRoomForWealthy(b)) continue;
            if (m_UserHouseInfos && m_UserHouseInfos->GetOpenHouseNum(b) >= 1) {
                waitAppearWealthyAnim_Dic[b].push_back(w->AnimId);
                w->NextAppearTime = now + w->AnimApperaWeight;
            }
        }
}

}  // namespace Nq::Game
