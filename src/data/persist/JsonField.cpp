/*
 * Converts single JSON values into typed members, refusing what does not fit. Each Convert here
 * writes its output just before returning true, so after a refusal the caller's value is
 * untouched. Read and the list Convert pass refused cells to LogWrongType, which adds the file
 * name that the live SourceScope has set for this thread.
 */
#include "data/persist/JsonField.h"

#include "engine/base/Debug.h"

namespace Nq::Game::Data {
namespace {

template <class I>
bool ToInteger(const nlohmann::json& v, I& out) {
    using L = std::numeric_limits<I>;
    // nlohmann counts unsigned numbers as integers too; the second test keeps values above the
    // int64 range away from get<int64_t>, which would wrap them.
    if (v.is_number_integer() && !v.is_number_unsigned()) {
        const int64_t n = v.get<int64_t>();
        if (n < static_cast<int64_t>(L::min()) || n > static_cast<int64_t>(L::max())) return false;
        out = static_cast<I>(n);
        return true;
    }
    if (v.is_number_unsigned()) {
        const uint64_t n = v.get<uint64_t>();
        if (n > static_cast<uint64_t>(L::max())) return false;
        out = static_cast<I>(n);
        return true;
    }
    if (v.is_number_float()) {
        // A float cell for an integer member is truncated toward zero when it fits.
        const double d = v.get<double>();
        // Both bounds are excluded, which keeps the cast defined. For int32_t they are -2147483649
        // and 2147483648, so 2147483647.9 passes and becomes 2147483647. For int64_t the 1.0 is
        // lost in rounding and the bounds are -2^63 and 2^63.
        if (!std::isfinite(d) || d <= static_cast<double>(L::min()) - 1.0 || d >= static_cast<double>(L::max()) + 1.0)
            return false;
        out = static_cast<I>(d);
        return true;
    }
    return false;
}

} // namespace

bool JsonField::Convert(const nlohmann::json& v, int32_t& out) { return ToInteger(v, out); }
bool JsonField::Convert(const nlohmann::json& v, int64_t& out) { return ToInteger(v, out); }

bool JsonField::Convert(const nlohmann::json& v, float& out) {
    if (!v.is_number()) return false;
    const double d = v.get<double>();
    // Checked before narrowing: 1e39 is finite as a double but past the float range.
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) return false;
    out = static_cast<float>(d);
    return true;
}

bool JsonField::Convert(const nlohmann::json& v, bool& out) {
    if (!v.is_boolean()) return false;
    out = v.get<bool>();
    return true;
}

bool JsonField::Convert(const nlohmann::json& v, std::string& out) {
    if (!v.is_string()) return false;
    out = v.get<std::string>();
    return true;
}

bool JsonField::Convert(const nlohmann::json& v, nlohmann::json& out) {
    out = v;
    return true;
}

bool JsonField::Convert(const nlohmann::json& v, NQ::Core::Num::IdleNum& out) {
    if (!v.is_object()) return false;
    NQ::Core::Num::IdleNum num;
    // A missing or null NumList still succeeds and gives a number without units. Units keep file
    // order, and an absent value or type counts as 0: {"value":5} becomes (5, 0). One bad unit,
    // such as value 1000, rejects the whole number.
    auto it = v.find("NumList");
    if (it != v.end() && !it->is_null()) {
        if (!it->is_array()) return false;
        for (const auto& unit : *it) {
            if (!unit.is_object()) return false;
            int32_t value = 0;
            int32_t type = 0;
            auto vi = unit.find("value");
            auto ti = unit.find("type");
            if (vi != unit.end() && !Convert(*vi, value)) return false;
            if (ti != unit.end() && !Convert(*ti, type)) return false;
            if (value < 0 || value > 999 || type < 0) return false;
            num.NumList.emplace_back(value, type);
        }
    }
    out = std::move(num);
    return true;
}

void JsonField::LogWrongType(std::string_view owner, std::string_view name, const nlohmann::json& v) {
    std::string shown = v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (shown.size() > 120) shown = shown.substr(0, 120) + "...";
    TesselEngine::Debug::LogFormat(TesselEngine::LogKind::Warning,
                                   "[JsonSerializaed Load] {0}.{1}: unusable value {2} ({3}), default kept [File]:{4}",
                                   owner, name, shown, v.type_name(), CurrentSource());
}

std::string& JsonField::CurrentSource() {
    thread_local std::string source;
    return source;
}

// The outer name is saved first and put back by the destructor, so scopes nest but must end in
// reverse order.
JsonField::SourceScope::SourceScope(std::string file) : previous_(std::move(CurrentSource())) {
    CurrentSource() = std::move(file);
}

JsonField::SourceScope::~SourceScope() { CurrentSource() = std::move(previous_); }

} // namespace Nq::Game::Data
