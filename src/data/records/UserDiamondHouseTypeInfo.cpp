/*
 * Registers a researched diamond room type for saving. Unlike other types, whose factors are in
 * the tables, it carries its own: UserHouseInfo::GetFactors reads Addition from here as the rent
 * factor and UpdExtAddition as the upgrade factor.
 */
#include "data/records/UserDiamondHouseTypeInfo.h"

#include "core/num/IdleNumSave.h"
#include "data/persist/UserSaveEnums.h"

namespace Nq::Game::Data {

const SaveClass<UserDiamondHouseTypeInfo>& UserDiamondHouseTypeInfo::SaveClassInfo() {
    static const SaveClass<UserDiamondHouseTypeInfo> d =
        SaveClass<UserDiamondHouseTypeInfo>("Nq.Game.Data.UserDiamondHouseTypeInfo", SaveLibrary::Game)
            .Field("BranchId", &UserDiamondHouseTypeInfo::BranchId)
            .Field("HouseType", &UserDiamondHouseTypeInfo::HouseType)
            .Field("Addition", &UserDiamondHouseTypeInfo::Addition)
            .Field("UpdExtAddition", &UserDiamondHouseTypeInfo::UpdExtAddition)
            .Field("UpdExtBaseValue", &UserDiamondHouseTypeInfo::UpdExtBaseValue);
    return d;
}

} // namespace Nq::Game::Data
