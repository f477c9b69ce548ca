#pragma once
// A researched diamond room type on one branch: its own rent and upgrade-price factors.
#include <memory>

#include "core/num/IdleNum.h"
#include "core/save/SaveClass.h"
#include "data/tables/DataEnums.h"

namespace Nq::Game::Data {

class UserDiamondHouseTypeInfo {
public:
    int BranchId = 0;
    ::Nq::Game::Data::HouseType HouseType = ::Nq::Game::Data::HouseType::HouseType_CG;
    float Addition = 0;
    float UpdExtAddition = 0;
    std::shared_ptr<NQ::Core::Num::IdleNum> UpdExtBaseValue = std::make_shared<NQ::Core::Num::IdleNum>();

    UserDiamondHouseTypeInfo() = default;
    UserDiamondHouseTypeInfo(int branchId, ::Nq::Game::Data::HouseType houseType)
        : BranchId(branchId), HouseType(houseType) {}

    static const SaveClass<UserDiamondHouseTypeInfo>& SaveClassInfo();
};

} // namespace Nq::Game::Data
