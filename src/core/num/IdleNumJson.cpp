// JSON form of BaseNum and IdleNum, as configuration documents write them.
#include <cmath>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "core/num/IdleNum.h"
#include "engine/base/Debug.h"

namespace NQ::Core::Num {
namespace {

using nlohmann::json;
using TesselEngine::Debug;

// Reads an int member; absent or null keeps the default. Integral numbers only.
bool ReadInt(const json& obj, const char* key, int& out, std::string& error) {
    const auto it = obj.find(key);
    if (it == obj.end() || it->is_null()) return true;
    if (it->is_number_integer()) {
        // The unsigned case is tested apart because is_number_integer() is true for it too. Read
        // as int64_t, 18446744073709551615 would wrap to -1 and pass the range check below.
        if (it->is_number_unsigned()) {
            const auto v = it->get<std::uint64_t>();
            if (v <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
                out = static_cast<int>(v);
                return true;
            }
        } else {
            const auto v = it->get<std::int64_t>();
            if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
                out = static_cast<int>(v);
                return true;
            }
        }
        error = std::string("\"") + key + "\" is out of range";
        return false;
    }
    if (it->is_number_float()) {
        const double v = it->get<double>();
        // Accepts 3.0 and refuses 3.5. The range is tested before the cast because converting an
        // out-of-range double to int is undefined.
        if (std::isfinite(v) && v == std::trunc(v) && v >= std::numeric_limits<int>::min() &&
            v <= std::numeric_limits<int>::max()) {
            out = static_cast<int>(v);
            return true;
        }
        error = std::string("\"") + key + "\" is not a whole number in range";
        return false;
    }
    error = std::string("\"") + key + "\" is not a number";
    return false;
}

// Members that are absent keep the BaseNum defaults set here. On failure the unit can be half
// filled, with value read and type refused, so callers must not use it.
bool ReadUnit(const json& j, BaseNum& unit, std::string& error) {
    unit = BaseNum();
    if (!j.is_object()) {
        error = "a unit is not an object";
        return false;
    }
    return ReadInt(j, "value", unit.value, error) && ReadInt(j, "type", unit.type, error);
}

} // namespace

void to_json(json& j, const BaseNum& unit) { j = json{{"value", unit.value}, {"type", unit.type}}; }

void from_json(const json& j, BaseNum& unit) {
    std::string error;
    if (!ReadUnit(j, unit, error)) {
        Debug::LogError("BaseNum: bad JSON (" + error + "); using (0,0)");
        // Drops a value that was stored before type failed.
        unit = BaseNum();
    }
}

void to_json(json& j, const IdleNum& num) {
    // Starts as an array so that an empty number is written as [] and not null.
    json list = json::array();
    for (const BaseNum& u : num.NumList) list.push_back(u);
    j = json{{"NumList", std::move(list)}};
}

bool IdleNumFromJson(const json& j, IdleNum& num) {
    // Cleared first, so every early return and every failure leaves the empty list.
    num.NumList.clear();
    // A null document counts as well formed and logs nothing.
    if (j.is_null()) return true;
    std::string error;
    std::vector<BaseNum> units;
    if (!j.is_object()) {
        error = "not an object";
    } else if (const auto it = j.find("NumList"); it == j.end() || it->is_null()) {
        return true;
    } else if (!it->is_array()) {
        error = "\"NumList\" is not a list";
    } else {
        units.reserve(it->size());
        for (const json& e : *it) {
            BaseNum u;
            // One bad unit rejects the whole list: units is local, so those already read never
            // reach num.
            if (!ReadUnit(e, u, error)) break;
            units.push_back(u);
        }
        // ReadUnit sets error whenever it fails, so an empty error means the loop ran to its end.
        if (error.empty()) {
            num.NumList = std::move(units);
            return true;
        }
    }
    Debug::LogError("IdleNum: bad JSON (" + error + "); using the empty list");
    return false;
}

// The result is dropped, so callers of this form see a failure only as a logged error and an empty
// list.
void from_json(const json& j, IdleNum& num) { IdleNumFromJson(j, num); }

} // namespace NQ::Core::Num
