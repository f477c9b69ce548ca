#pragma once
// The coefficients of the economy formulas, one row per equation key.
#include <string>
#include <string_view>
#include <vector>

#include "data/persist/FixedBaseInfo.h"
#include "data/persist/JsonField.h"

namespace Nq::Game::Data {

struct EquationBaseInfo {
    std::string EquationKey;
    // K0, K1, ... in order.
    std::vector<float> CoefficientKList;
};
TW_DATA_FIELDS(EquationBaseInfo, EquationKey, CoefficientKList)

class EquationBaseInfos : public FixedBaseInfo {
public:
    static constexpr std::string_view kTypeName = "EquationBaseInfos";
    static constexpr std::string_view kFullName = "Nq.Game.Data.EquationBaseInfos";

    std::vector<EquationBaseInfo> EquationBaseInfos_List;
};
TW_DATA_FIELDS(EquationBaseInfos, EquationBaseInfos_List)

} // namespace Nq::Game::Data
