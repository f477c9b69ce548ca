/*
 * Applies the merge window's actions to the player's records: merging and place unlocking edit the
 * records passed in, while purchases go through the shop table and the shared data roots. Merge
 * takes its checks from SelectionLevel, UnlockPlace from FirstLockedPlace and PlacePrice, and
 * BuyBlackAnts from BlackAntCost, so a question and the action behind it follow one rule. Checks
 * come before edits, and the outcome is returned as a value.
 */
#include "windows/ants/MergeAntRules.h"

#include <algorithm>
#include <set>

#include "ants/manager/AntPlacement.h"
#include "data/persist/ModelDataRoot.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/NormalAntInfo.h"
#include "data/records/UserAntInfos.h"
#include "data/records/UserInfo.h"
#include "data/records/UserResInfo.h"
#include "data/stores/UserAllAntData.h"
#include "data/tables/ShopBaseInfos.h"
#include "data/tables/ShopData.h"
#include "world/common/ResSpend.h"
#include "world/prop/PropManager.h"

using namespace Nq::Game::Data;
using NormalAntInfoPtr = MergeAntRules::NormalAntInfoPtr;

namespace {

// Compares ids as text and skips empty entries; null means the player owns no such ant.
NormalAntInfoPtr Owned(const UserAntInfos& ants, const std::string& uid) {
    for (const auto& a : ants.CurTotalAntInfoList)
        if (a && a->Uid.str() == uid) return a;
    return nullptr;
}

}  // namespace

std::optional<int> MergeAntRules::SelectionLevel(const UserAntInfos& ants, const std::vector<std::string>& uids) {
    if (uids.size() != static_cast<size_t>(kMergeCount)) return std::nullopt;
    // A repeated id would pass the level checks below, yet Merge would then remove fewer than
    // three ants for one result.
    if (std::set<std::string>(uids.begin(), uids.end()).size() != uids.size()) return std::nullopt;
    std::optional<int> level;
    for (const auto& uid : uids) {
        const NormalAntInfoPtr a = Owned(ants, uid);
        if (!a || a->AntType != AntType::Normal) return std::nullopt;
        if (level && *level != a->AntLv) return std::nullopt;
        level = a->AntLv;
    }
    // With a top level of 7, levels 1 to 6 pass, so a merged ant is at most level 7.
    if (!level || *level < 1 || *level >= kTopLevel) return std::nullopt;
    return level;
}

NormalAntInfoPtr MergeAntRules::Merge(UserAntInfos& ants, const std::vector<std::string>& uids, int branchId) {
    // The level is read while the ants are still listed; once they are erased it can't be found.
    // Three ants of level 3 give one of level 4.
    const auto level = SelectionLevel(ants, uids);
    if (!level) return nullptr;
    auto& list = ants.CurTotalAntInfoList;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const NormalAntInfoPtr& a) {
                                  return a && std::find(uids.begin(), uids.end(), a->Uid.str()) != uids.end();
                              }),
               list.end());
    auto merged = std::make_shared<NormalAntInfo>(branchId, *level + 1, AntType::Normal);
    list.push_back(merged);
    // The new ant works in the shown branch; the counts follow at once, so a save in between
    // keeps them right.
    Nq::Game::AntPlacement::Settle(ants);
    return merged;
}

// Empty entries go last, which lets the grid fill its ants from the front. Ants equal in both keys
// keep their order; an ant with isNew 1 and level 2 comes before one with isNew -1 and level 5.
void MergeAntRules::SortForGrid(std::vector<NormalAntInfoPtr>& list) {
    std::stable_sort(list.begin(), list.end(), [](const NormalAntInfoPtr& a, const NormalAntInfoPtr& b) {
        if (!a || !b) return static_cast<bool>(a) && !b;
        if (a->isNew != b->isNew) return a->isNew > b->isNew;
        return a->AntLv > b->AntLv;
    });
}

bool MergeAntRules::ClearNewMarks(UserAntInfos& ants) {
    bool changed = false;
    for (const auto& a : ants.CurTotalAntInfoList)
        if (a && a->isNew != -1) {
            a->isNew = -1;
            changed = true;
        }
    return changed;
}

int MergeAntRules::OpenPlaces(const UserAntInfos& ants) {
    return ants.CurMaxHaveAntNum + ants.CurBuyHaveAntNum;
}

std::optional<int> MergeAntRules::PlacePrice(const UserInfo& user, int index, int initHaveAntNum) {
    // Entry 0 belongs to the first place after the initial ones: with initHaveAntNum 10, index 12
    // reads entry 2. The subtraction runs in long long so that extreme values can't overflow int.
    const long long at = static_cast<long long>(index) - initHaveAntNum;
    if (at < 0 || at >= static_cast<long long>(user.UnlockDiamondArray.size())) return std::nullopt;
    const int price = user.UnlockDiamondArray[static_cast<size_t>(at)];
    if (price < 0) return std::nullopt;
    return price;
}

MergeAntRules::Unlock MergeAntRules::UnlockPlace(UserInfo& user, UserAntInfos& ants, int index, int initHaveAntNum,
                                                 int maxHaveAntNum) {
    if (index != FirstLockedPlace(ants)) return Unlock::NotFirst;
    // The grid holds "Max_Have_Ant_Num" places besides those props added: none left to open.
    if (ants.CurMaxHaveAntNum >= maxHaveAntNum) return Unlock::AllOpen;
    const auto price = PlacePrice(user, index, initHaveAntNum);
    if (!price) return Unlock::NoPrice;
    // This check comes last because its success already takes the diamonds; nothing after it can
    // refuse.
    if (!ResSpend::SpendDiamond(*price)) return Unlock::Short;
    user.UnlockDiamondIndex += 1;
    // The index stays on the last entry once the table is used up: with 5 entries it stops at 4.
    // The table can't be empty here, as PlacePrice found an entry.
    if (user.UnlockDiamondIndex >= static_cast<int>(user.UnlockDiamondArray.size()))
        user.UnlockDiamondIndex = static_cast<int>(user.UnlockDiamondArray.size()) - 1;
    ants.CurMaxHaveAntNum += 1;
    // The grid animates this many of the last open places, where they are empty, as newly gained.
    ants.CurWaitUnlockAntNum += 1;
    return Unlock::Done;
}

MergeAntRules::Purchase MergeAntRules::BuyShopAnt(int propId, int mapId) {
    const PropBaseInfo* row = ModelDataRoot::Instance().GetData<ShopData>().GetPropBaseInfo(propId);
    if (!row) return Purchase::NoRow;
    auto ants = UserDataRoot::Instance().GetData<UserAllAntData>().GetInfo(mapId);
    if (!ants || ants->CurTotalAntNum() >= ants->CurTotalMaxAntNum()) return Purchase::Full;
    if (row->Price < 0 || ResSpend::Res().Diamond < row->Price) return Purchase::Short;
    auto* props = Nq::Game::Prop::PropManager::Instance();
    if (!props || !props->AddPropToUser(propId, 1)) return Purchase::Refused;
    ResSpend::SpendDiamond(row->Price);
    return Purchase::Done;
}

std::optional<int> MergeAntRules::BlackAntCost() {
    const PropBaseInfo* row = ModelDataRoot::Instance().GetData<ShopData>().GetPropBaseInfo(kBlackAntProp);
    if (!row || row->Price < 0) return std::nullopt;
    return row->Price * kBlackAntCount;
}

MergeAntRules::Purchase MergeAntRules::BuyBlackAnts() {
    const auto cost = BlackAntCost();
    if (!cost) return Purchase::NoRow;
    if (ResSpend::Res().Diamond < *cost) return Purchase::Short;
    auto* props = Nq::Game::Prop::PropManager::Instance();
    if (!props || !props->AddPropToUser(kBlackAntProp, kBlackAntCount)) return Purchase::Refused;
    ResSpend::SpendDiamond(*cost);
    return Purchase::Done;
}

bool MergeAntRules::MergeRewardDue(const UserInfo& user) {
    return std::find(user.GuideList.begin(), user.GuideList.end(), kRewardMark) == user.GuideList.end();
}

void MergeAntRules::MarkMergeRewardGiven(UserInfo& user) {
    // Appends without looking, so ask MergeRewardDue first or the mark is stored twice.
    user.GuideList.push_back(kRewardMark);
}
