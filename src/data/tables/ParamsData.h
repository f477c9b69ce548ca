#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "data/persist/FixedBaseData.h"
#include "data/tables/ParamsBaseInfos.h"
#include "data/persist/RowSearch.h"

namespace Nq::Game::Data {

// Named tunables (document ParamsBaseInfos, key -1), looked up through a map built once.
class ParamsData : public FixedBaseData<ParamsBaseInfos> {
public:
    static constexpr std::string_view kTypeName = "ParamsData";

    // Integers, integral floats and numeric strings are accepted; anything else, or a missing
    // key, is logged and reads as 0.
    int GetIntParam(std::string_view key);
    float GetFloatParam(std::string_view key);
    void InitParamsDic();

    // The integer a tunable value stands for, or none (no log).
    static std::optional<int> ToInt(const nlohmann::json& value);
    static std::optional<float> ToFloat(const nlohmann::json& value);

private:
    const nlohmann::json* Find(std::string_view key);

    std::optional<std::map<std::string, nlohmann::json, std::less<>>> paramsDic;
};

} // namespace Nq::Game::Data
