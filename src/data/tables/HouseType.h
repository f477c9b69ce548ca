#pragma once
// The fifteen room types; the ordinal takes part in the economy formulas.

namespace Nq::Game::Data {

enum class HouseType : int {
    HouseType_CG = 0,
    HouseType_RGY = 1,
    HouseType_PB = 2,
    HouseType_HLQ = 3,
    HouseType_KS = 4,
    HouseType_KDY = 5,
    HouseType_PC = 6,
    HouseType_PZ = 7,
    HouseType_AM = 8,
    HouseType_YJ = 9,
    HouseType_KYC = 10,
    HouseType_DY = 11,
    HouseType_CNP = 12,
    HouseType_YY = 13,
    HouseType_QJ = 14,
};

} // namespace Nq::Game::Data
