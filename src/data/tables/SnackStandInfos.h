#pragma once
// The snack stand of every branch of a map.
#include <string_view>
#include <vector>

#include "core/num/IdleNum.h"
#include "data/tables/DataEnums.h"
#include "data/persist/FixedBaseInfo.h"
#include "data/persist/JsonField.h"
#include "data/persist/RowSearch.h"

namespace Nq::Game::Data {

struct SnackStandBaseInfo {
    int MapId = 0;
    int BranchId = 0;
    int NameId = 0;
    int DescId = 0;
    ::Nq::Game::Data::SnackStandType SnackStandType = ::Nq::Game::Data::SnackStandType::IceCreamShop;
    // Earnings per minute of a new stand.
    NQ::Core::Num::IdleNum BasicEarnings;
};
TW_DATA_FIELDS(SnackStandBaseInfo, MapId, BranchId, NameId, DescId, SnackStandType, BasicEarnings)

class SnackStandInfos : public FixedBaseInfo {
public:
    static constexpr std::string_view kTypeName = "SnackStandInfos";
    static constexpr std::string_view kFullName = "Nq.Game.Data.SnackStandInfos";

    int MapId = 0;
    std::vector<SnackStandBaseInfo> SnackStandBaseInfo_List;

    const SnackStandBaseInfo* GetSnackStandBaseInfo(int branchId) const {
        return FindFirst(SnackStandBaseInfo_List, [&](const SnackStandBaseInfo& r) { return r.BranchId == branchId; });
    }
};
TW_DATA_FIELDS(SnackStandInfos, MapId, SnackStandBaseInfo_List)

} // namespace Nq::Game::Data
