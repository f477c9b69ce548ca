/*
 * Declares the rent record: which room, which customer kind, and how far the rent has got.
 */
#pragma once
// One customer renting a room.
#include <cstdint>

#include "core/save/SaveClass.h"
#include "data/tables/DataEnums.h"

namespace Nq::Game::Data {

struct AnimalBaseInfo;
class UserHouseInfo;

class AnimRentInfo {
public:
    int BranchId = 0;
    int HouseId = 0;
    int AnimId = 0;
    int ModelId = 0;
    ::Nq::Game::Data::HouseType HouseType = ::Nq::Game::Data::HouseType::HouseType_CG;
    float MoveSpeed = 0;
    // Stays 0 after either constructor; whoever starts the rent has to set it, along with the
    // flags below.
    std::int64_t RentOverTime = 0;
    bool IsRentStart = false;
    bool IsRentOver = false;

    AnimRentInfo() = default;
    AnimRentInfo(const UserHouseInfo& userHouse, const AnimalBaseInfo& animBaseInfo);

    static const SaveClass<AnimRentInfo>& SaveClassInfo();
};

} // namespace Nq::Game::Data
