#pragma once
#include <string_view>

#include "data/tables/EquationBaseInfos.h"
#include "data/persist/FixedBaseData.h"

namespace Nq::Game::Data {

// Formula coefficients (document EquationBaseInfos, key -1).
class EquationData : public FixedBaseData<EquationBaseInfos> {
public:
    static constexpr std::string_view kTypeName = "EquationData";

    // Exact, case-sensitive key; logs "获取公式信息错误 ： " + key on a miss.
    const EquationBaseInfo* GetEquationBaseInfo(std::string_view equationKey);
};

} // namespace Nq::Game::Data
