/*
 * Tracks how far a garden item has been bought and what its next purchase is. SetBuyNum turns the
 * purchase count into a step id and a branch, and SetPiece then copies that step's price and
 * earnings, so they are called in that order. IsCanUnlock and IsCanBuy test the resulting step and
 * branch, turning to UserRecordSources when the caller passes no record.
 */
#include "data/records/UserGardenItemInfo.h"

#include <algorithm>

#include "core/num/IdleNumSave.h"
#include "data/tables/GardenBaseInfo.h"
#include "data/tables/GardenData.h"
#include "data/persist/ModelDataRoot.h"
#include "data/records/UserGardenInfo.h"
#include "data/records/UserMapInfos.h"
#include "data/persist/UserRecordSources.h"
#include "data/persist/UserSaveEnums.h"
#include "engine/base/Debug.h"

namespace Nq::Game::Data {

UserGardenItemInfo::UserGardenItemInfo(const GardenItemBaseInfo& item)
    : MapId(item.MapId), ItemId(item.ItemId), ItemType(item.ItemType), MaxBuyNum(item.MaxBuyNum) {
    // MaxBuyNum is already set by the initialiser list, which SetBuyNum relies on for its limit
    // test.
    SetBuyNum(item, 0);
}

bool UserGardenItemInfo::SetBuyNum(const GardenItemBaseInfo& item, int buyNum) {
    if (buyNum < 0) {
        TesselEngine::Debug::LogError(fmt::format("获取参数信息错误 ： 花园物品[{0}] 购买次数[{1}]", item.ItemId, buyNum));
        return false;
    }
    CurBuyNum = buyNum;
    // Bought out: there is no next purchase, so step and branch keep their last values.
    if (CurBuyNum >= MaxBuyNum) return true;
    const int* seq = item.GetItemSeqId(CurBuyNum);
    if (!seq) {
        TesselEngine::Debug::LogError(fmt::format("获取参数信息错误 ： 花园物品[{0}] ItemSeqIds[{1}]", item.ItemId, CurBuyNum));
        return false;
    }
    long long sum = 0;
    // BranchAddNum is summed branch by branch until the sum passes the count. With {3, 2}, counts
    // 0 to 2 give branch 1 and counts 3 and 4 give branch 2; a count of 5 would leave CurBranchId
    // as it was.
    for (size_t i = 0; i < item.BranchAddNum.size(); ++i) {
        sum += item.BranchAddNum[i];
        if (CurBuyNum < sum) {
            CurBranchId = static_cast<int>(i) + 1;
            break;
        }
    }
    CurSeqId = *seq;
    return true;
}

void UserGardenItemInfo::SetPiece(const ::GardenSeqBaseInfo& step) {
    BuyNeedResType = step.BuyNeedResType;
    // At the limit the last price and earnings stay in place, though BuyNeedResType above is still
    // replaced.
    if (CurBuyNum < MaxBuyNum) {
        CurDiamondBuyPiece = step.DiamondBuyPiece;
        CurBuyPiece = std::make_shared<NQ::Core::Num::IdleNum>(step.BuyPiece);
        CurAddEarn = std::make_shared<NQ::Core::Num::IdleNum>(step.AddEarn);
    }
}

bool UserGardenItemInfo::IsCanUnlock(const UserGardenInfo* garden) const {
    if (!garden) garden = UserRecordSources::GetGardenInfo(MapId);
    const ::GardenSeqBaseInfo* step = ModelDataRoot::Instance().GetData<GardenData>().GetGardenSeqBaseInfo(MapId, CurSeqId);
    if (!step) {
        TesselEngine::Debug::LogError(fmt::format("获取参数信息错误 ： 花园步骤[{0}]", CurSeqId));
        return false;
    }
    for (int prep : step->UnlockPrepIds) {
        if (prep == 0) continue;
        // The garden is needed only for a real prerequisite, so a step whose prerequisites are all
        // 0 passes without one.
        if (!garden) return false;
        const auto& bought = garden->UnlockGardenSeq_List;
        if (std::find(bought.begin(), bought.end(), prep) == bought.end()) return false;
    }
    return true;
}

// Tests the branch alone, not the price, the limit or the prerequisites; no map record means
// false.
bool UserGardenItemInfo::IsCanBuy(const UserMapInfos* maps) const {
    if (!maps) maps = UserRecordSources::GetMapInfos();
    return maps && maps->GetUserBanchInfo(MapId, CurBranchId) != nullptr;
}

const SaveClass<UserGardenItemInfo>& UserGardenItemInfo::SaveClassInfo() {
    static const SaveClass<UserGardenItemInfo> d =
        SaveClass<UserGardenItemInfo>("Nq.Game.Data.UserGardenItemInfo", SaveLibrary::Game)
            .Field("MapId", &UserGardenItemInfo::MapId)
            .Field("ItemId", &UserGardenItemInfo::ItemId)
            .Field("ItemType", &UserGardenItemInfo::ItemType)
            .Field("CurBuyNum", &UserGardenItemInfo::CurBuyNum)
            .Field("MaxBuyNum", &UserGardenItemInfo::MaxBuyNum)
            .Field("CurSeqId", &UserGardenItemInfo::CurSeqId)
            .Field("CurBranchId", &UserGardenItemInfo::CurBranchId)
            .Field("BuyNeedResType", &UserGardenItemInfo::BuyNeedResType)
            .Field("CurDiamondBuyPiece", &UserGardenItemInfo::CurDiamondBuyPiece)
            .Field("CurBuyPiece", &UserGardenItemInfo::CurBuyPiece)
            .Field("CurAddEarn", &UserGardenItemInfo::CurAddEarn);
    return d;
}

} // namespace Nq::Game::Data
