#pragma once
// The big-number currency: a non-negative number of any size written in base 1000,
// one BaseNum per non-zero digit, highest power first.
//
// Normal form (what every operation produces and expects): strictly descending types,
// each value 1..999 except that a unit of type 0 may hold 0. Zero is either the empty
// list or the single unit (0, 0). Operations never change their operands.
//
// Lists that are not in normal form (built by hand, loaded from a file) are still
// accepted: operations work on a normalised copy of them. The list knows whether it is
// in normal form (settled where a list comes in: assignment, loading, JSON), so lists
// that are need no checking on every operation.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/num/BaseNum.h"
#include "core/num/BaseNumList.h"

namespace NQ::Core::Num {

class IdleNum {
public:
    // The digits, highest power first. The only persisted member. A vector of BaseNum in
    // all but storage (see BaseNumList).
    BaseNumList NumList;

    // Powers above this are refused; a number that would grow past it is held at 999 there (an error).
    static constexpr int MaxType = BaseNumList::MaxType;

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
    friend bool operator==(const IdleNum& a, const IdleNum& b) { return Compare(a, b) == 0; }
    friend bool operator<(const IdleNum& a, const IdleNum& b) { return Compare(a, b) < 0; }
    friend bool operator>(const IdleNum& a, const IdleNum& b) { return Compare(a, b) > 0; }
    friend bool operator<=(const IdleNum& a, const IdleNum& b) { return Compare(a, b) <= 0; }
    friend bool operator>=(const IdleNum& a, const IdleNum& b) { return Compare(a, b) >= 0; }

    // -1, 0 or 1 as a is below, equal to or above b.
    static int Compare(const IdleNum& a, const IdleNum& b) {
        if (a.NumList.KnownForm() == BaseNumList::Form::Normal && b.NumList.KnownForm() == BaseNumList::Form::Normal)
            [[likely]]
            return CompareNormal(a.NumList.data(), a.NumList.size(), b.NumList.data(), b.NumList.size());
        return CompareChecked(a, b);
    }
    // True if the list is in normal form (the empty list included).
    static bool IsNormal(const std::vector<BaseNum>& units);
    static bool IsNormal(const BaseNumList& units) { return units.IsNormal(); }

    // Numeric comparison of two unit runs in normal form: only the lowest unit may be a 0,
    // and it counts for nothing; the rest is unique, so runs compare like words.
    static int CompareNormal(const BaseNum* a, std::size_t na, const BaseNum* b, std::size_t nb) noexcept {
        if (na > 0 && nb > 0) {
            // Different first units decide (a first unit (0,0) is zero, the smallest word).
            const std::uint64_t ka = Key(a[0]), kb = Key(b[0]);
            if (ka != kb) [[likely]]
                return ka > kb ? 1 : -1;
        }
        if (na > 0 && a[na - 1].value == 0) --na;
        if (nb > 0 && b[nb - 1].value == 0) --nb;
        const std::size_t n = std::min(na, nb);
        for (std::size_t i = 0; i < n; ++i) {
            const std::uint64_t ka = Key(a[i]), kb = Key(b[i]);
            if (ka != kb) return ka > kb ? 1 : -1;
        }
        return na > nb ? 1 : (na < nb ? -1 : 0);
    }

private:
    // A unit of a normal list as one word ordered like (type, value): both are non-negative.
    static std::uint64_t Key(const BaseNum& u) noexcept {
        if constexpr (std::endian::native == std::endian::little) {
            return std::bit_cast<std::uint64_t>(u);  // value in the low half, type in the high
        } else {
            return (std::uint64_t{static_cast<std::uint32_t>(u.type)} << 32) | static_cast<std::uint32_t>(u.value);
        }
    }
    static int CompareChecked(const IdleNum& a, const IdleNum& b);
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
