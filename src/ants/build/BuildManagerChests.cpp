// Treasure chests: the timer that places one while the shown branch digs, the placement a
// little ahead of the digging, and the opening that queues the reward window.
#include "ants/BuildManager.h"

#include "ants/build/Baoxiang.h"
#include "ants/build/BuildManagerDetail.h"
#include "ants/dig/CompObject.h"
#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageFactory.h"
#include "core/num/IdleNum.h"
#include "core/res/GameObjectPool.h"
#include "data/formulas/EquationTools.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/UserBuildInfo.h"
#include "data/records/UserBuildInfos.h"
#include "data/records/UserHouseInfos.h"
#include "data/records/UserInfo.h"
#include "data/stores/UserData.h"
#include "engine/base/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "services/ads/AdManager.h"
#include "uikit/board/PlayerprefsStr.h"
#include "uikit/popup/PopViewInfo.h"

namespace Nq::Game {

using Data::CompObject;
using TesselEngine::Debug;
using TesselEngine::LogKind;
using namespace BuildDetail;

// Called once a tick. It counts seconds in which the shown branch digs. The counter belongs to the
// map's record, so it keeps its value when another branch is shown and goes on from there.
void BuildManager::CheckAppearBaoxiang() {
    // 1.
    const Data::UserBuildInfo* job = GetUserBuildInfo(m_CurBranchId);
    // With a chest out, or before the player has opened the tutorial's chests, the counter stands
    // still. The tutorial's own chests come from DigMilestones, past this timer.
    if (!job || job->BuildType != Data::BuildType::BT_DigComp || isHaveBaoxiang || !m_UserInfo ||
        m_UserInfo->GetBaoxiangCount < kTutorialBaoxiangCount || !m_UserBuildInfos)
        return;
    // 2, 3. The count goes back to 0 only when the chest opens, so a chest that was out when the
    // game closed comes back at the first chance after the restart.
    ++m_UserBuildInfos->CurAccDigTime;
    // At or above the limit, not equal to it: without a ready ad the count simply rises on and
    // each tick tries again. With a limit of 60 and an ad ready at 75, the chest comes at 75. The
    // same holds when AddOneBaoxiang finds no place.
    if (m_UserBuildInfos->CurAccDigTime >= baoxiangAppearTime) {
        AdManager* ads = AdManager::Instance();
        if (ads && ads->IsReadyAd(AdPlayType::Reward)) AddOneBaoxiang(m_CurBranchId);
    }
    // 4.
    SaveBuild();
}

// Aims at the third chunk still to be dug, counting through the road first and then the house.
// DigMilestones calls it directly, so neither the time nor an ad is checked here.
void BuildManager::AddOneBaoxiang(int branchId) {
    // 1.
    if (!GetUserBuildInfo(branchId)) return;
    CompObject* road = GetRoadComp(branchId);
    CompObject* house = GetHouseComp(branchId);
    // 2.
    const int r = road && !road->IsHaveDig() ? road->GetRemainCompNum() : 0;
    TesselEngine::Transform* at = nullptr;
    if (r >= 3) {
        road->GetNCompIndex(3, at);
    } else {
        // 3.
        if (!house || house->IsHaveDig()) return;
        // What the road lacks is taken from the house: with 1 road chunk left and 5 in the house,
        // the house is asked for its number 2. With fewer than 3 left in all, the last chunk of
        // the house is used.
        const int h = house->GetRemainCompNum();
        if (r + h >= 3)
            house->GetNCompIndex(3 - r, at);
        else
            at = house->GetCompTF(house->CompCount() - 1);
    }
    if (!at) {
        Debug::LogFormat(LogKind::Warning, "BuildManager: no chunk of branch {0} takes a chest", branchId);
        return;
    }
    // 4.
    GameObjectPool* pool = GameObjectPool::Instance();
    TesselEngine::GameObject* go = pool ? pool->GetGo(kBaoxiangPath, kBaoxiangName) : nullptr;
    if (!go) {
        Debug::LogFormat(LogKind::Error, "BuildManager: the chest {0}/{1} cannot be had", kBaoxiangPath, kBaoxiangName);
        return;
    }
    go->transform()->SetParent(transform(), true);
    // A pooled object may still carry the component from an earlier use; adding one only when it
    // is missing keeps a single Baoxiang on it.
    Baoxiang* chest = go->GetComponent<Baoxiang>();
    if (!chest) chest = go->AddComponent<Baoxiang>();
    chest->Init(at->position());
    m_Baoxiang = chest;
    // Set last, so each early return above leaves it false and the timer may try again.
    isHaveBaoxiang = true;
}

void BuildManager::AutoOpenOneBaoxiang() {
    using NQ::Core::Num::IdleNum;
    // 1.
    if (m_UserInfo) {
        // Raised before the price is chosen, so the first opening sees 1. At kMaxBaoxiangCount it
        // stops rising.
        if (m_UserInfo->GetBaoxiangCount < kMaxBaoxiangCount) ++m_UserInfo->GetBaoxiangCount;
        Data::UserDataRoot::Instance().GetData<Data::UserData>().UpdateInfo(m_UserInfo, -1);
    }
    // 2. The tutorial's chests are free; later ones pay for a watched ad.
    const int count = m_UserInfo ? m_UserInfo->GetBaoxiangCount : 1;
    auto price = std::make_shared<IdleNum>();
    bool ad = false;
    // The first two openings get the fixed price and no ad; from the third on the reward follows
    // the rent of all houses. Without a user record the count is taken as 1.
    if (count == 1 || count == 2) {
        *price = IdleNum(10, 0);
    } else {
        ad = true;
        const IdleNum rent = m_UserHouseInfos ? m_UserHouseInfos->GetAllHouseRentGold() : IdleNum();
        if (auto gold = EquationTools::GetBaoxiangReward(rent)) *price = *gold;
    }
    // 3.
    PlayerprefsDic param{{"Price", price}, {"Ad", ad}};
    auto pop = std::make_shared<PopViewInfo>(PopViewPriority::PVP_BaoxiangRewardView, "Prefab/UI/MainScene",
                                             "TreasureChestView", PlayerprefsStr::Treasure_REWADR_INFO, param);
    Post(MessageFactory::CreateMessage(GameMessageDefine::Add_Pop_View_To_Show_Msg, std::any(PopViewInfoPtr(pop))));
    // 4.
    isHaveBaoxiang = false;
    // Flag and counter go back together, so the next chest needs the full waiting time again.
    if (m_UserBuildInfos) {
        m_UserBuildInfos->CurAccDigTime = 0;
        SaveBuild();
    }
}

}  // namespace Nq::Game
