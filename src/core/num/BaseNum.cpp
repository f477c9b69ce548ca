/*
 * Prints a unit as (value,type), so five thousands appear as (5,1).
 */
#include "core/num/BaseNum.h"

#include <ostream>

namespace NQ::Core::Num {

std::ostream& operator<<(std::ostream& os, const BaseNum& unit) {
    return os << '(' << unit.value << ',' << unit.type << ')';
}

} // namespace NQ::Core::Num
