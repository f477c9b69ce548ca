#include "core/num/IdleNum.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <ostream>

#include "core/num/IdleNumTools.h"
#include "engine/base/Debug.h"

namespace NQ::Core::Num {
namespace {

using TesselEngine::Debug;

// A unit during a calculation: products and carries may exceed an int before carrying.
struct Wide {
    std::int64_t value;
    int type;
};

// Builds a number in normal form from units fed lowest power first (strictly ascending
// types, non-negative values of any size), moving every 1000 into the power above as
// it goes. A unit of value 0 is kept only at power 0, as a fed (0, 0) stays.
class Carrier {
public:
    explicit Carrier(std::vector<BaseNum>& out) : out_(out) { out_.clear(); }

    void Feed(int type, std::int64_t value) {
        Flush(type);
        if (carry_ != 0 && carryType_ == type) {
            value += carry_;
            carry_ = 0;
        }
        Emit(type, value);
    }

    // Emits what is still carried and turns the list highest power first.
    void Finish() {
        Flush(std::numeric_limits<int>::max());
        std::reverse(out_.begin(), out_.end());
    }

private:
    void Emit(int type, std::int64_t value) {
        if (value < 1000) [[likely]] {
            if (value != 0 || type == 0) out_.emplace_back(static_cast<int>(value), type);
            return;
        }
        EmitCarrying(type, value);
    }

    [[gnu::noinline]] void EmitCarrying(int type, std::int64_t value) {
        if (type >= IdleNum::MaxType) {
            // Nothing above the highest power: hold the largest digit there.
            Debug::LogError("IdleNum overflow: the number is held at the highest power");
            out_.emplace_back(999, type);
            return;
        }
        const auto rest = static_cast<int>(value % 1000);
        if (rest != 0) out_.emplace_back(rest, type);
        carry_ = value / 1000;
        carryType_ = type + 1;
    }

    // Emits carried digits at the powers below `below`.
    void Flush(int below) {
        while (carry_ != 0 && carryType_ < below) {
            const std::int64_t value = carry_;
            carry_ = 0;
            Emit(carryType_, value);
        }
    }

    std::vector<BaseNum>& out_;
    std::int64_t carry_ = 0;
    int carryType_ = 0;
};

// Adds value at a power to a list kept in descending order of type.
void AddAt(std::vector<Wide>& acc, int type, std::int64_t value) {
    std::size_t pos = acc.size();
    while (pos > 0 && acc[pos - 1].type < type) --pos;
    if (pos > 0 && acc[pos - 1].type == type) {
        acc[pos - 1].value += value;
    } else {
        acc.insert(acc.begin() + static_cast<std::ptrdiff_t>(pos), Wide{value, type});
    }
}

// Adds a whole non-negative single-precision amount at a power. Beyond 2^62 the float is
// split into its exact base-1000 digits; an amount that overflowed single precision
// (infinity) is taken from the double product instead.
void AddWhole(std::vector<Wide>& acc, int type, float whole, double product) {
    if (whole < 0x1p62f) {
        AddAt(acc, type, static_cast<std::int64_t>(whole));
        return;
    }
    if (std::isfinite(whole)) {
        // A finite float is below 2^128, so the conversion is exact.
        auto n = static_cast<unsigned __int128>(whole);
        for (int k = 0; n != 0; ++k, n /= 1000) {
            const auto digit = static_cast<std::int64_t>(n % 1000);
            if (digit == 0) continue;
            if (type + k > IdleNum::MaxType) {
                AddAt(acc, IdleNum::MaxType, 1000);  // saturates when carried
                return;
            }
            AddAt(acc, type + k, digit);
        }
        return;
    }
    int k = 0;
    while (product >= 0x1p62) {
        product /= 1000.0;
        ++k;
    }
    if (type + k > IdleNum::MaxType) {
        AddAt(acc, IdleNum::MaxType, 1000);  // saturates when carried
        return;
    }
    AddAt(acc, type + k, static_cast<std::int64_t>(product));
}

// Normal form of a list of wide units in descending order of type.
std::vector<BaseNum> Carried(const std::vector<Wide>& acc) {
    std::vector<BaseNum> out;
    out.reserve(acc.size() + 2);
    Carrier carrier(out);
    for (auto it = acc.rbegin(); it != acc.rend(); ++it) carrier.Feed(it->type, it->value);
    carrier.Finish();
    return out;
}

// Normal form of an arbitrary list: units summed per power and carried. Units that
// cannot be part of a non-negative number are left out.
std::vector<BaseNum> Normalised(const std::vector<BaseNum>& in) {
    std::vector<BaseNum> valid;
    valid.reserve(in.size());
    bool dropped = false;
    for (const BaseNum& u : in) {
        if (u.value < 0 || u.type < 0 || u.type > IdleNum::MaxType) {
            dropped = true;
        } else {
            valid.push_back(u);
        }
    }
    if (dropped) Debug::LogError("IdleNum: units with a negative value or a power out of range were ignored");
    std::stable_sort(valid.begin(), valid.end(), [](const BaseNum& a, const BaseNum& b) { return a.type > b.type; });
    std::vector<Wide> acc;
    acc.reserve(valid.size());
    for (const BaseNum& u : valid) {
        if (!acc.empty() && acc.back().type == u.type) {
            acc.back().value += u.value;
        } else {
            acc.push_back(Wide{u.value, u.type});
        }
    }
    return Carried(acc);
}

// The operand's own list when it is in normal form, else a normalised copy in scratch.
const std::vector<BaseNum>& Operand(const IdleNum& n, std::vector<BaseNum>& scratch) {
    if (IdleNum::IsNormal(n.NumList)) return n.NumList;
    scratch = Normalised(n.NumList);
    return scratch;
}

// Numeric comparison of two lists in normal form: only the lowest unit may be a 0,
// and it counts for nothing; the rest is unique, so lists compare like words.
int CompareNormal(const BaseNum* a, std::size_t na, const BaseNum* b, std::size_t nb) {
    if (na > 0 && a[na - 1].value == 0) --na;
    if (nb > 0 && b[nb - 1].value == 0) --nb;
    const std::size_t n = std::min(na, nb);
    for (std::size_t i = 0; i < n; ++i) {
        if (a[i].type != b[i].type) return a[i].type > b[i].type ? 1 : -1;
        if (a[i].value != b[i].value) return a[i].value > b[i].value ? 1 : -1;
    }
    return na > nb ? 1 : (na < nb ? -1 : 0);
}

int CompareNormal(const std::vector<BaseNum>& a, const std::vector<BaseNum>& b) {
    return CompareNormal(a.data(), a.size(), b.data(), b.size());
}

// Borrows 1 from the unit above position p into p, filling skipped powers with 999.
// Returns the new position of the borrowing unit, or -1 when there is nothing above.
std::ptrdiff_t Borrow(std::vector<BaseNum>& units, std::ptrdiff_t p) {
    if (p <= 0) {
        Debug::LogError("IdleNum: nothing to borrow from");
        return -1;
    }
    const int above = units[p - 1].type;
    const int below = units[p].type;
    const int gap = above - below - 1;
    units[p].value += 1000;
    units.insert(units.begin() + p, static_cast<std::size_t>(gap), BaseNum(999, 0));
    for (int i = 0; i < gap; ++i) units[p + i].type = above - 1 - i;
    units[p - 1].value -= 1;
    return p + gap;
}

// Subtracts value at power type (value 0..999) from a list in normal form that is not
// smaller; then drops every unit of value 0.
void SubtractUnit(std::vector<BaseNum>& units, int value, int type) {
    if (value != 0) {  // nothing to take; borrowing for it would leave a unit of 1000
        for (std::ptrdiff_t p = static_cast<std::ptrdiff_t>(units.size()) - 1; p >= 0; --p) {
            if (units[p].type < type) continue;
            std::ptrdiff_t at = -1;
            if (units[p].type == type) {
                if (units[p].value > value) {
                    units[p].value -= value;
                } else if (units[p].value == value) {
                    units.erase(units.begin() + p);
                } else {
                    at = Borrow(units, p);
                }
            } else {
                units.insert(units.begin() + p + 1, BaseNum(0, type));
                at = Borrow(units, p + 1);
            }
            if (at >= 0) units[at].value -= value;
            break;
        }
    }
    std::erase_if(units, [](const BaseNum& u) { return u.value == 0; });
}

// Below this factor every unit product stays under 2^62 (999 x 4e15 < 4.6e18).
constexpr float kFastFactorLimit = 4e15f;

// A unit times a factor in single precision: the whole part at the unit's power (rounded
// up at power 0) and, above power 0, the fraction in units of the power below, rounded up.
struct UnitProduct {
    std::int64_t whole = 0;
    std::int64_t spill = 0;
};

// For 0 <= x < 2^62; exact, as a float of that size converts to an integer exactly.
inline std::int64_t CeilToInt(float x) {
    const auto t = static_cast<std::int64_t>(x);
    return t + (static_cast<float>(t) < x ? 1 : 0);
}

inline UnitProduct Multiply(const BaseNum& u, float f) {
    const float product = static_cast<float>(u.value) * f;
    if (u.type == 0) return {CeilToInt(product), 0};
    const auto whole = static_cast<std::int64_t>(product);
    const float fraction = product - static_cast<float>(whole);
    return {whole, CeilToInt(fraction * 1000.0f)};
}

float SanitisedFactor(float f) {
    if (std::isfinite(f) && f >= 0.0f) return f;
    Debug::LogFormat(TesselEngine::LogKind::Error, "IdleNum: factor {0} is not a non-negative number; using 0", f);
    return 0.0f;
}

} // namespace

IdleNum::IdleNum(int value, int type) {
    if (value < 0 || type < 0 || type > MaxType) {
        Debug::LogFormat(TesselEngine::LogKind::Error, "IdleNum: unit ({0},{1}) is out of range; using 0", value, type);
        return;
    }
    if (value < 1000) {
        NumList.emplace_back(value, type);
        return;
    }
    Carrier carrier(NumList);
    carrier.Feed(type, value);
    carrier.Finish();
}

IdleNum::IdleNum(int value) : IdleNum(LongToIdleNum(value, 0)) {}

IdleNum::IdleNum(float value, int type) {
    if (!std::isfinite(value) || type < 0 || type > MaxType) {
        Debug::LogFormat(TesselEngine::LogKind::Error, "IdleNum: amount {0} at power {1} is out of range; using 0",
                         value, type);
        return;
    }
    std::vector<Wide> acc;
    if (type <= 1) {
        // Fractions of a thousand are rounded up to a whole thousand, not spilled.
        const float whole = std::ceil(value);
        if (whole > 0.0f) AddWhole(acc, type, whole, whole);
    } else {
        const float whole = std::trunc(value);
        if (whole > 0.0f) AddWhole(acc, type, whole, whole);
        const float fraction = value - whole;
        const float spill = std::ceil(fraction * 1000.0f);
        if (spill > 0.0f) AddAt(acc, type - 1, static_cast<std::int64_t>(spill));
    }
    NumList = Carried(acc);
}

IdleNum IdleNum::LongToIdleNum(std::int64_t value, int count) {
    IdleNum result;
    if (count < 0 || count > MaxType) {
        Debug::LogFormat(TesselEngine::LogKind::Error, "IdleNum: power {0} is out of range; using 0", count);
        return result;
    }
    // Digits collected lowest first, then turned round.
    for (int type = count; value > 0; value /= 1000, ++type) {
        const int digit = static_cast<int>(value % 1000);
        if (digit == 0) continue;
        if (type > MaxType) {
            Debug::LogError("IdleNum overflow: the number is held at the highest power");
            if (!result.NumList.empty() && result.NumList.back().type == MaxType) result.NumList.pop_back();
            result.NumList.emplace_back(999, MaxType);
            break;
        }
        result.NumList.emplace_back(digit, type);
    }
    std::reverse(result.NumList.begin(), result.NumList.end());
    return result;
}

bool IdleNum::IsNormal(const std::vector<BaseNum>& units) {
    // One pass without early exits: the lists are short and this runs on every operand.
    bool bad = false;
    std::int64_t above = std::int64_t{MaxType} + 1;
    for (const BaseNum& u : units) {
        bad |= static_cast<unsigned>(u.value) > 999u;
        bad |= static_cast<unsigned>(u.type) > static_cast<unsigned>(MaxType);
        bad |= (u.value == 0) & (u.type != 0);
        bad |= u.type >= above;
        above = u.type;
    }
    return !bad;
}

int IdleNum::Compare(const IdleNum& a, const IdleNum& b) {
    std::vector<BaseNum> sa, sb;
    return CompareNormal(Operand(a, sa), Operand(b, sb));
}

bool operator==(const IdleNum& a, const IdleNum& b) { return IdleNum::Compare(a, b) == 0; }
bool operator<(const IdleNum& a, const IdleNum& b) { return IdleNum::Compare(a, b) < 0; }
bool operator>(const IdleNum& a, const IdleNum& b) { return IdleNum::Compare(a, b) > 0; }
bool operator<=(const IdleNum& a, const IdleNum& b) { return IdleNum::Compare(a, b) <= 0; }
bool operator>=(const IdleNum& a, const IdleNum& b) { return IdleNum::Compare(a, b) >= 0; }

IdleNum operator+(const IdleNum& a, const IdleNum& b) {
    std::vector<BaseNum> sa, sb;
    const std::vector<BaseNum>& x = Operand(a, sa);
    const std::vector<BaseNum>& y = Operand(b, sb);
    IdleNum r;
    r.NumList.reserve(x.size() + y.size() + 1);
    Carrier carrier(r.NumList);
    // Merge of the two descending lists, taken from their lowest units.
    std::size_t i = x.size(), j = y.size();
    while (i > 0 && j > 0) {
        const BaseNum& u = x[i - 1];
        const BaseNum& v = y[j - 1];
        if (u.type < v.type) {
            carrier.Feed(u.type, u.value);
            --i;
        } else if (u.type > v.type) {
            carrier.Feed(v.type, v.value);
            --j;
        } else {
            carrier.Feed(u.type, std::int64_t{u.value} + v.value);
            --i;
            --j;
        }
    }
    for (; i > 0; --i) carrier.Feed(x[i - 1].type, x[i - 1].value);
    for (; j > 0; --j) carrier.Feed(y[j - 1].type, y[j - 1].value);
    carrier.Finish();
    return r;
}

IdleNum operator+(const IdleNum& a, std::int64_t b) { return a + IdleNum::LongToIdleNum(b, 0); }

IdleNum operator-(const IdleNum& a, const IdleNum& b) {
    std::vector<BaseNum> sa, sb;
    const std::vector<BaseNum>& x = Operand(a, sa);
    const std::vector<BaseNum>& y = Operand(b, sb);
    if (CompareNormal(x, y) < 0) {
        Debug::LogError("IdleNum: subtracting a larger number; the result is 0");
        return IdleNum();
    }
    IdleNum r;
    r.NumList = x;
    for (const BaseNum& u : y) SubtractUnit(r.NumList, u.value, u.type);
    return r;
}

IdleNum operator-(const IdleNum& a, const BaseNum& b) {
    if (b.value < 0 || b.type < 0 || b.type > IdleNum::MaxType) {
        Debug::LogFormat(TesselEngine::LogKind::Error, "IdleNum: cannot subtract unit ({0},{1}); nothing subtracted",
                         b.value, b.type);
        return a;
    }
    if (b.value >= 1000) return a - IdleNum(b.value, b.type);
    std::vector<BaseNum> sa;
    const std::vector<BaseNum>& x = Operand(a, sa);
    if (CompareNormal(x.data(), x.size(), &b, 1) < 0) {
        Debug::LogError("IdleNum: subtracting a larger number; the result is 0");
        return IdleNum();
    }
    IdleNum r;
    r.NumList = x;
    SubtractUnit(r.NumList, b.value, b.type);
    return r;
}

IdleNum operator*(const IdleNum& a, int n) {
    if (n < 0) {
        Debug::LogFormat(TesselEngine::LogKind::Error, "IdleNum: factor {0} is negative; using 0", n);
        n = 0;
    }
    std::vector<BaseNum> sa;
    const std::vector<BaseNum>& x = Operand(a, sa);
    IdleNum r;
    r.NumList.reserve(x.size() + 4);
    Carrier carrier(r.NumList);
    for (auto it = x.rbegin(); it != x.rend(); ++it) carrier.Feed(it->type, std::int64_t{it->value} * n);
    carrier.Finish();
    return r;
}

IdleNum operator*(const IdleNum& a, float f) {
    f = SanitisedFactor(f);
    std::vector<BaseNum> sa;
    const std::vector<BaseNum>& x = Operand(a, sa);
    IdleNum r;
    if (f <= kFastFactorLimit) {
        r.NumList.reserve(x.size() + 4);
        Carrier carrier(r.NumList);
        // From the lowest unit up. A unit's spill lands on the unit below when that is
        // one power lower, else it is a unit of its own just below.
        const std::ptrdiff_t n = static_cast<std::ptrdiff_t>(x.size());
        if (n > 0) {
            UnitProduct here = Multiply(x[n - 1], f);
            for (std::ptrdiff_t i = n - 1; i >= 0; --i) {
                const int t = x[i].type;
                const UnitProduct above = i > 0 ? Multiply(x[i - 1], f) : UnitProduct{};
                if (here.spill > 0 && (i == n - 1 || x[i + 1].type < t - 1)) carrier.Feed(t - 1, here.spill);
                const bool aboveSpillsHere = i > 0 && x[i - 1].type == t + 1;
                carrier.Feed(t, here.whole + (aboveSpillsHere ? above.spill : 0));
                here = above;
            }
        }
        carrier.Finish();
        return r;
    }
    // Products may pass 2^62 or overflow single precision: sum them unit by unit.
    std::vector<Wide> acc;
    acc.reserve(x.size() + 16);
    for (const BaseNum& u : x) {
        const float product = static_cast<float>(u.value) * f;
        const double exact = static_cast<double>(u.value) * static_cast<double>(f);
        if (u.type == 0) {
            AddWhole(acc, 0, std::ceil(product), exact);
            continue;
        }
        const float whole = std::trunc(product);
        AddWhole(acc, u.type, whole, exact);
        if (!std::isfinite(product)) continue;
        const float spill = std::ceil((product - whole) * 1000.0f);
        if (spill > 0.0f) AddAt(acc, u.type - 1, static_cast<std::int64_t>(spill));
    }
    r.NumList = Carried(acc);
    return r;
}

IdleNum operator/(const IdleNum& a, int n) {
    if (n <= 0) {
        Debug::LogFormat(TesselEngine::LogKind::Error, "IdleNum: division by {0}; the result is 0", n);
        return IdleNum();
    }
    return a * (1.0f / static_cast<float>(n));
}

void IdleNum::Display(float& value, int& type) const {
    std::vector<BaseNum> scratch;
    const std::vector<BaseNum>& u = Operand(*this, scratch);
    if (CompareNormal(u, OneHT.NumList) < 0) {
        // Below 100 000 only powers 0 and 1 occur.
        std::int64_t sum = 0;
        for (const BaseNum& b : u) sum += std::int64_t{b.value} * (b.type == 1 ? 1000 : 1);
        value = static_cast<float>(sum);
        type = 0;
        return;
    }
    type = u[0].type;
    value = static_cast<float>(u[0].value);
    if (u.size() < 2 || u[1].type != u[0].type - 1) return;
    const float next = static_cast<float>(u[1].value) / 1000.0f;
    // One decimal, ties to even, decided on the widened single-precision quotient.
    const double rounded = std::nearbyint(static_cast<double>(next) * 10.0) / 10.0;
    value += static_cast<float>(rounded);
}

float IdleNum::Value() const {
    float value;
    int type;
    Display(value, type);
    return value;
}

int IdleNum::Type() const {
    float value;
    int type;
    Display(value, type);
    return type;
}

std::string IdleNum::ToString() const {
    float value;
    int type;
    Display(value, type);
    // At most seven significant digits, no trailing zeros, no point for whole values.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 7).ptr;
    std::string out(text, end);
    if (auto name = IdleNumTools::GetName(type)) out.append(*name);
    return out;
}

std::ostream& operator<<(std::ostream& os, const IdleNum& num) {
    os << '[';
    for (std::size_t i = 0; i < num.NumList.size(); ++i) os << (i ? " " : "") << num.NumList[i];
    return os << "] " << num.ToString();
}

} // namespace NQ::Core::Num
