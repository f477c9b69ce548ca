#pragma once
// One digit of an IdleNum: `value` x 1000^`type` (type 0 = ones, 1 = thousands, ...).
#include <iosfwd>

#include <nlohmann/json_fwd.hpp>

namespace NQ::Core::Num {

struct BaseNum {
    int value = 0;
    int type = 0;

    BaseNum() = default;
    BaseNum(int _value, int _type) : value(_value), type(_type) {}

    // Unit-wise equality (same value at the same power); numbers compare through IdleNum.
    friend bool operator==(const BaseNum&, const BaseNum&) = default;
};

std::ostream& operator<<(std::ostream& os, const BaseNum& unit);

// JSON form {"value": v, "type": t}. Absent members stay 0; a member of the wrong
// type is logged and the unit becomes (0, 0). Never throws.
void to_json(nlohmann::json& j, const BaseNum& unit);
void from_json(const nlohmann::json& j, BaseNum& unit);

} // namespace NQ::Core::Num
