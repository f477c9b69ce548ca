#include "data/tables/ParamsData.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/base/Debug.h"

namespace Nq::Game::Data {
namespace {

std::optional<int> DoubleToInt(double d) {
    if (!std::isfinite(d) || d != std::trunc(d)) return std::nullopt;
    if (d < static_cast<double>(std::numeric_limits<int>::min()) ||
        d > static_cast<double>(std::numeric_limits<int>::max()))
        return std::nullopt;
    return static_cast<int>(d);
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

std::optional<double> ParseNumber(std::string_view s) {
    s = Trim(s);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return std::nullopt;
    double d = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), d);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return d;
}

} // namespace

std::optional<int> ParamsData::ToInt(const nlohmann::json& v) {
    if (v.is_number_integer() && !v.is_number_unsigned()) {
        const int64_t n = v.get<int64_t>();
        if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(n);
    }
    if (v.is_number_unsigned()) {
        const uint64_t n = v.get<uint64_t>();
        if (n > static_cast<uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(n);
    }
    if (v.is_number_float()) return DoubleToInt(v.get<double>());
    if (v.is_string()) {
        const std::string& s = v.get_ref<const std::string&>();
        if (auto d = ParseNumber(s)) return DoubleToInt(*d);
    }
    return std::nullopt;
}

std::optional<float> ParamsData::ToFloat(const nlohmann::json& v) {
    std::optional<double> d;
    if (v.is_number()) d = v.get<double>();
    else if (v.is_string()) d = ParseNumber(v.get_ref<const std::string&>());
    if (!d || !std::isfinite(*d) || std::fabs(*d) > static_cast<double>(std::numeric_limits<float>::max()))
        return std::nullopt;
    return static_cast<float>(*d);
}

void ParamsData::InitParamsDic() {
    paramsDic.emplace();
    for (const ParamsBaseInfo& row : GetInfo(-1)->ParamsBaseInfos_List)
        paramsDic->emplace(row.ParamKey, row.ParamValue); // a repeated key keeps its first value
}

const nlohmann::json* ParamsData::Find(std::string_view key) {
    if (!paramsDic) InitParamsDic();
    auto it = paramsDic->find(key);
    if (it == paramsDic->end()) {
        TesselEngine::Debug::LogFormat(TesselEngine::LogKind::Error, "获取参数信息错误 ： {0}", key);
        return nullptr;
    }
    return &it->second;
}

int ParamsData::GetIntParam(std::string_view key) {
    const nlohmann::json* v = Find(key);
    if (!v) return 0;
    if (auto n = ToInt(*v)) return *n;
    TesselEngine::Debug::LogFormat(TesselEngine::LogKind::Error, "参数值不是整数 ： {0} = {1}", key, v->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    return 0;
}

float ParamsData::GetFloatParam(std::string_view key) {
    const nlohmann::json* v = Find(key);
    if (!v) return 0.0f;
    if (auto f = ToFloat(*v)) return *f;
    TesselEngine::Debug::LogFormat(TesselEngine::LogKind::Error, "参数值不是数字 ： {0} = {1}", key, v->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    return 0.0f;
}

} // namespace Nq::Game::Data
