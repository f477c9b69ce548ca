/*
 * Builds the record of an unlocked customer kind and works out its values for a level. The
 * constructor copies the fixed properties; SetInfoByLv then combines the kind's per-level numbers
 * with the rates of the branch, found through MapId and BranchId. Those two and MaxLevel must
 * therefore be set before it is called.
 */
#include "data/records/UserAnimInfo.h"

#include "core/time/DateTimeTool.h"
#include "core/num/IdleNumSave.h"
#include "data/tables/AnimalBaseInfos.h"
#include "data/tables/MapBranchData.h"
#include "data/persist/ModelDataRoot.h"
#include "data/persist/UserSaveEnums.h"
#include "engine/base/Debug.h"

namespace Nq::Game::Data {

using NQ::Core::Num::IdleNum;

// A wealthy kind gets a first appearance time 5 past the current time stamp; the others get 0.
UserAnimInfo::UserAnimInfo(int branchId, const AnimalBaseInfo& animalBaseInfo)
    : MapId(animalBaseInfo.MapId),
      BranchId(branchId),
      AnimId(animalBaseInfo.AnimId),
      AnimApperaWeight(animalBaseInfo.AnimApperaWeight),
      IsWealthy(animalBaseInfo.IsWealthy),
      NextAppearTime(animalBaseInfo.IsWealthy ? Nq::Tools::DateTimeTool::GetNowTimeStamp() + 5 : 0),
      MaxLevel(animalBaseInfo.MaxLevel),
      DiamondPrice(animalBaseInfo.DiamondPrice) {}

// All lookups and checks come before the first assignment, so a refusal leaves no half-updated
// values.
bool UserAnimInfo::SetInfoByLv(const AnimalBaseInfo& kind, int curLevel) {
    auto refuse = [&](std::string_view what) {
        TesselEngine::Debug::LogError(
            fmt::format("获取参数信息错误 ： 动物[{0}] 等级[{1}] {2}", kind.AnimId, curLevel, what));
        return false;
    };
    // The limit is this record's MaxLevel, not one read from kind; a default-made record has 0 and
    // refuses every level.
    if (curLevel < 1 || curLevel > MaxLevel) return refuse("level");
    const MapBranchBaseInfo* branch = ModelDataRoot::Instance().GetData<MapBranchData>().GetBranchBaseInfo(MapId, BranchId);
    if (!branch) return refuse("branch");
    const IdleNum* tip = kind.GetRentTip(curLevel);
    const IdleNum* earn = kind.GetAddEarning(curLevel);
    if (!tip || !earn) return refuse("RentTips/AddEarnings");
    const IdleNum* nextTip = nullptr;
    const IdleNum* nextPiece = nullptr;
    // At the top level there is no next row to read, so the two pointers stay null and select the
    // zero branch below.
    if (curLevel < MaxLevel) {
        nextTip = kind.GetRentTip(curLevel + 1);
        nextPiece = kind.GetUpgradePiece(curLevel + 1);
        if (!nextTip || !nextPiece) return refuse("RentTips/UpgradePieces");
    }
    CurLevel = curLevel;
    // New number objects replace the old ones, so anyone still holding an earlier pointer keeps
    // the earlier value.
    CurRentValue = std::make_shared<IdleNum>(*tip * branch->AnimRentTipRate);
    CurEarnValue = std::make_shared<IdleNum>(*earn * branch->AnimAddEarnRate);
    if (nextTip) {
        // This is the gain, not the new total: tips of 10 now and 15 next at rate 2 give 20 for
        // the current rent and 10 here.
        NextAddRent = std::make_shared<IdleNum>((*nextTip - *tip) * branch->AnimRentTipRate);
        // The branch base is added before the rate applies: base 100, piece 20 and rate 2 give
        // 240.
        NextUpdPiece = std::make_shared<IdleNum>((branch->AnimUpdBaseGold + *nextPiece) * branch->AnimUpgradeRate);
    } else {
        NextAddRent = std::make_shared<IdleNum>(IdleNum::zero);
        NextUpdPiece = std::make_shared<IdleNum>(IdleNum::zero);
    }
    return true;
}

const SaveClass<UserAnimInfo>& UserAnimInfo::SaveClassInfo() {
    static const SaveClass<UserAnimInfo> d =
        SaveClass<UserAnimInfo>("Nq.Game.Data.UserAnimInfo", SaveLibrary::Game)
            .Field("MapId", &UserAnimInfo::MapId)
            .Field("BranchId", &UserAnimInfo::BranchId)
            .Field("AnimId", &UserAnimInfo::AnimId)
            .Field("AnimApperaWeight", &UserAnimInfo::AnimApperaWeight)
            .Field("IsNewFlag", &UserAnimInfo::IsNewFlag)
            .Field("IsWealthy", &UserAnimInfo::IsWealthy)
            .Field("CurLevel", &UserAnimInfo::CurLevel)
            .Field("MaxLevel", &UserAnimInfo::MaxLevel)
            .Field("CurRentValue", &UserAnimInfo::CurRentValue)
            .Field("NextAddRent", &UserAnimInfo::NextAddRent)
            .Field("CurEarnValue", &UserAnimInfo::CurEarnValue)
            .Field("NextUpdPiece", &UserAnimInfo::NextUpdPiece)
            .Field("DiamondPrice", &UserAnimInfo::DiamondPrice);
    return d;
}

} // namespace Nq::Game::Data
