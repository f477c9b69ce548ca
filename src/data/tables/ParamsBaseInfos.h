#pragma once
// The named tunables. Values are kept as JSON; every reader takes them as whole numbers.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/persist/FixedBaseInfo.h"
#include "data/persist/JsonField.h"

namespace Nq::Game::Data {

struct ParamsBaseInfo {
    std::string ParamKey;
    nlohmann::json ParamValue;
};
TW_DATA_FIELDS(ParamsBaseInfo, ParamKey, ParamValue)

class ParamsBaseInfos : public FixedBaseInfo {
public:
    static constexpr std::string_view kTypeName = "ParamsBaseInfos";
    static constexpr std::string_view kFullName = "Nq.Game.Data.ParamsBaseInfos";

    std::vector<ParamsBaseInfo> ParamsBaseInfos_List;
};
TW_DATA_FIELDS(ParamsBaseInfos, ParamsBaseInfos_List)

} // namespace Nq::Game::Data
