#pragma once
// The big-number currency: a non-negative number of any size written in base 1000,
// one BaseNum per non-zero digit, highest power first.
//
// Normal form (what every operation produces and expects): strictly descending types,
// each value 1..999 except that a unit of type 0 may hold 0. Zero is either the empty
// list or the single unit (0, 0). Operations never change their operands.
//
// Lists that are not in normal form (built by hand, loaded from a file) are still
// accepted: operations work on a normalised copy of them.
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/num/BaseNum.h"

namespace NQ::Core::Num {

class IdleNum {
public:
    // The digits, highest power first. The only persisted member.
    std::vector<BaseNum> NumList;

    // Powers above this are refused; a number that would grow past it is held at 999 there (an error).
    static constexpr int MaxType = 10000;

    static const IdleNum zero;    // (0, 0)
    static const IdleNum one;     // (1, 0)
    static const IdleNum Six;     // (6, 0)
    static const IdleNum Twelve;  // (12, 0)
    static const IdleNum Sixty;   // (60, 0)
    static const IdleNum OneHT;   // (100, 1) = 100 000, the display threshold

    // Empty list (zero).
    IdleNum() = default;
    // The single unit (value, type) as given; a value of 1000 or more is carried.
    // A negative value or a type outside 0..MaxType is an error and gives zero (empty).
    IdleNum(int value, int type);
    // Base-1000 digits of value, zero digits left out; value <= 0 gives the empty list.
    explicit IdleNum(int value);
    // A fractional amount at a power. Types 0 and 1 round up to a whole unit; from type 2
    // the fraction goes one power down, rounded up there. Computed in single precision.
    IdleNum(float value, int type);
    // Same as the float form (the value is first narrowed to single precision).
    IdleNum(double value, int type) : IdleNum(static_cast<float>(value), type) {}

    // Digits of value shifted up by count powers; value <= 0 gives the empty list.
    static IdleNum LongToIdleNum(std::int64_t value, int count);

    IdleNum Clone() const { return *this; }

    // Leading figure of the display (see ToString).
    float Value() const;
    // Power whose suffix the display shows: 0 below 100 000, else the top unit's type.
    int Type() const;
    // Below 100 000 all digits ("99999"); from there the top unit with one decimal of the
    // next unit, ties to even, shortest form, then the suffix ("100.2K", "1000K", "7aa").
    std::string ToString() const;

    // True only for the very same object; numeric equality is operator==.
    bool Equals(const IdleNum& other) const { return this == &other; }

    friend IdleNum operator+(const IdleNum& a, const IdleNum& b);
    friend IdleNum operator+(const IdleNum& a, std::int64_t b);
    // The left operand must not be smaller; if it is, the result is zero (empty) and an
    // error is logged.
    friend IdleNum operator-(const IdleNum& a, const IdleNum& b);
    friend IdleNum operator-(const IdleNum& a, const BaseNum& b);
    // A negative factor is an error and counts as 0.
    friend IdleNum operator*(const IdleNum& a, int n);
    // Fractions spill one power down and are rounded up there. A negative, NaN or
    // infinite factor is an error and counts as 0. Single precision throughout.
    friend IdleNum operator*(const IdleNum& a, float f);
    friend IdleNum operator*(float f, const IdleNum& a) { return a * f; }
    friend IdleNum operator*(const IdleNum& a, double f) { return a * static_cast<float>(f); }
    friend IdleNum operator*(double f, const IdleNum& a) { return a * static_cast<float>(f); }
    // a * (1 / n) in single precision; n <= 0 is an error and gives zero.
    friend IdleNum operator/(const IdleNum& a, int n);

    // Numeric comparisons: units of value 0 count for nothing, so the empty list,
    // `zero` and (5,1)(0,0) vs (5,1) compare as the numbers they stand for.
    friend bool operator==(const IdleNum& a, const IdleNum& b);
    friend bool operator<(const IdleNum& a, const IdleNum& b);
    friend bool operator>(const IdleNum& a, const IdleNum& b);
    friend bool operator<=(const IdleNum& a, const IdleNum& b);
    friend bool operator>=(const IdleNum& a, const IdleNum& b);

    // -1, 0 or 1 as a is below, equal to or above b.
    static int Compare(const IdleNum& a, const IdleNum& b);
    // True if the list is in normal form (the empty list included).
    static bool IsNormal(const std::vector<BaseNum>& units);

private:
    void Display(float& value, int& type) const;
};

inline const IdleNum IdleNum::zero{0, 0};
inline const IdleNum IdleNum::one{1, 0};
inline const IdleNum IdleNum::Six{6, 0};
inline const IdleNum IdleNum::Twelve{12, 0};
inline const IdleNum IdleNum::Sixty{60, 0};
inline const IdleNum IdleNum::OneHT{100, 1};

std::ostream& operator<<(std::ostream& os, const IdleNum& num);

// JSON form {"NumList": [{"value": v, "type": t}, ...]}. An absent or null "NumList"
// is the empty list; a member of the wrong type is logged and gives the empty list.
void to_json(nlohmann::json& j, const IdleNum& num);
void from_json(const nlohmann::json& j, IdleNum& num);
// The same as from_json, reporting whether the document was well formed.
bool IdleNumFromJson(const nlohmann::json& j, IdleNum& num);

} // namespace NQ::Core::Num
