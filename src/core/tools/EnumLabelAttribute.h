#pragma once
// The label of an enumeration member: a design-time caption, the id of the member's
// display text, and a number tied to the member (`vaule`, spelled as stored).
#include <string_view>

namespace Nq::Tools {

struct EnumLabelAttribute {
    constexpr EnumLabelAttribute() = default;
    constexpr explicit EnumLabelAttribute(std::string_view label_) : label(label_) {}
    constexpr EnumLabelAttribute(std::string_view label_, int langIndex_, int vaule_)
        : label(label_), langIndex(langIndex_), vaule(vaule_) {}

    std::string_view label;
    int langIndex = 0;
    int vaule = 0;
};

} // namespace Nq::Tools
