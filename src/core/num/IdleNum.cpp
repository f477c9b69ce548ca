#include "core/num/IdleNum.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <ostream>

#include "core/num/IdleNumTools.h"
#include "engine/base/Debug.h"

namespace NQ::Core::Num {

// Writes a list's units straight into its storage, for the arithmetic below.
struct BaseNumListWriter {
    // Storage for at least n units; the list's old units are dropped.
    static BaseNum* Start(BaseNumList& list, std::size_t n) {
        list.size_ = 0;
        if (n > list.capacity_) list.Grow(n);
        return list.data_;
    }
    // Storage for at least n units, keeping the first `kept`.
    static BaseNum* Widen(BaseNumList& list, std::size_t kept, std::size_t n) {
        list.size_ = static_cast<std::uint32_t>(kept);
        list.Grow(n);
        return list.data_;
    }
    static void Finish(BaseNumList& list, std::size_t n, BaseNumList::Form form) {
        list.size_ = static_cast<std::uint32_t>(n);
        list.form_ = form;
    }
};

namespace {

using TesselEngine::Debug;
using Form = BaseNumList::Form;

// A run of units in normal form, highest first.
struct Units {
    const BaseNum* p;
    std::size_t n;
    const BaseNum& operator[](std::size_t i) const { return p[i]; }
};

// A unit during a calculation: products and carries may exceed an int before carrying.
struct Wide {
    std::int64_t value;
    int type;
};

// Room for units in a list's storage.
struct Room {
    BaseNum* p;
    std::size_t cap;
};

// More room, keeping the first `kept` units. Out of line and free of the callers' state,
// so that state stays in registers.
[[gnu::noinline]] Room MoreRoom(BaseNumList& list, std::size_t kept, std::size_t need) {
    BaseNum* p = BaseNumListWriter::Widen(list, kept, std::max(need, list.capacity() * 2));
    return {p, list.capacity()};
}

// Units put lowest power first (strictly ascending types) into a list, turned round at
// the end into a list in normal form.
class LowFirst {
public:
    LowFirst(BaseNumList& list, std::size_t expected) : list_(list) {
        p_ = BaseNumListWriter::Start(list, expected);
        cap_ = list.capacity();
    }

    // Puts the unit when `keep`; written either way, so the choice costs no branch.
    void PutIf(int value, int type, bool keep) {
        if (n_ == cap_) [[unlikely]]
            More(n_ + 1);
        p_[n_] = BaseNum(value, type);
        n_ += keep ? 1 : 0;
    }
    void Put(int value, int type) { PutIf(value, type, true); }
    // Puts units highest first from the run [first, last), lowest of them first.
    void PutReversed(const BaseNum* first, const BaseNum* last) {
        const auto count = static_cast<std::size_t>(last - first);
        if (n_ + count > cap_) More(n_ + count);
        std::reverse_copy(first, last, p_ + n_);
        n_ += count;
    }

    void Finish() {
        std::reverse(p_, p_ + n_);
        BaseNumListWriter::Finish(list_, n_, Form::Normal);
    }

private:
    void More(std::size_t need) {
        const Room room = MoreRoom(list_, n_, need);
        p_ = room.p;
        cap_ = room.cap;
    }

    BaseNumList& list_;
    BaseNum* p_;
    std::size_t cap_;
    std::size_t n_ = 0;
};

void LogOverflow() { Debug::LogError("IdleNum overflow: the number is held at the highest power"); }

// Builds a number in normal form from units fed lowest power first (strictly ascending
// types, non-negative values below 2^62), moving every 1000 into the power above as it
// goes. A unit of value 0 is kept only at power 0, as a fed (0, 0) stays.
class Carrier {
public:
    Carrier(BaseNumList& out, std::size_t expected) : out_(out, expected) {}

    void Feed(int type, std::int64_t value) {
        if (carry_ != 0 && carryType_ != type) [[unlikely]]
            Flush(type);
        // What is still carried now belongs to this power.
        Emit(type, static_cast<std::uint64_t>(value) + carry_);
    }

    // Emits what is still carried and turns the list highest power first.
    void Finish() {
        Flush(std::numeric_limits<int>::max());
        out_.Finish();
    }

private:
    void Emit(int type, std::uint64_t value) {
        if (value >= 1000 && type >= IdleNum::MaxType) [[unlikely]] {
            // Nothing above the highest power: hold the largest digit there.
            LogOverflow();
            out_.Put(999, type);
            carry_ = 0;
            return;
        }
        const std::uint64_t above = value / 1000;
        const auto rest = static_cast<int>(value - above * 1000);
        out_.PutIf(rest, type, rest != 0 || (type == 0 && above == 0));
        carry_ = above;
        carryType_ = type + 1;
    }

    // Emits carried digits at the powers below `below`.
    void Flush(int below) {
        while (carry_ != 0 && carryType_ < below) {
            const std::uint64_t value = carry_;
            carry_ = 0;
            Emit(carryType_, value);
        }
    }

    LowFirst out_;
    std::uint64_t carry_ = 0;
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

// Normal form of a list of wide units in descending order of type, into out.
void Carried(const std::vector<Wide>& acc, BaseNumList& out) {
    Carrier carrier(out, acc.size() + 2);
    for (auto it = acc.rbegin(); it != acc.rend(); ++it) carrier.Feed(it->type, it->value);
    carrier.Finish();
}

// Normal form of an arbitrary list: units summed per power and carried. Units that
// cannot be part of a non-negative number are left out.
void Normalised(const BaseNumList& in, BaseNumList& out) {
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
    Carried(acc, out);
}

[[gnu::noinline]] Units CheckedOperand(const BaseNumList& list, BaseNumList& scratch) {
    if (list.IsNormal()) return {list.data(), list.size()};
    Normalised(list, scratch);
    return {scratch.data(), scratch.size()};
}

// The operand's own units when they are in normal form, else a normalised copy in scratch.
inline Units Operand(const IdleNum& n, BaseNumList& scratch) {
    if (n.NumList.KnownForm() == Form::Normal) [[likely]]
        return {n.NumList.data(), n.NumList.size()};
    return CheckedOperand(n.NumList, scratch);
}

inline int CompareUnits(Units a, Units b) { return IdleNum::CompareNormal(a.p, a.n, b.p, b.n); }

// Whether a run in normal form holds every power from its lowest to its highest.
inline bool Dense(Units u) { return u.n > 0 && static_cast<std::size_t>(u[0].type - u[u.n - 1].type) == u.n - 1; }

// Copies count units; the few units of the usual cases are copied in place, by two
// copies of 16 bytes that may overlap, rather than through a call.
inline void CopyUnits(BaseNum* to, const BaseNum* from, std::size_t count) {
    if (count > 4) {
        std::memcpy(static_cast<void*>(to), from, count * sizeof(BaseNum));
    } else if (count >= 2) {
        unsigned char head[16], tail[16];
        std::memcpy(head, from, 16);
        std::memcpy(tail, from + count - 2, 16);
        std::memcpy(static_cast<void*>(to), head, 16);
        std::memcpy(static_cast<void*>(to + count - 2), tail, 16);
    } else if (count == 1) {
        to[0] = from[0];
    }
}

// Units as vectors of 32-bit lanes, value in the even lanes and type in the odd, for the
// dense sum below: two units to a 16-byte vector, four to a 32-byte one.
using Lanes4 = std::uint32_t __attribute__((vector_size(16)));
using Signed4 = std::int32_t __attribute__((vector_size(16)));
using Lanes8 = std::uint32_t __attribute__((vector_size(32)));
using Signed8 = std::int32_t __attribute__((vector_size(32)));

// The part of a dense sum where both runs have units: units [lo, hi) of x meet the units
// py[lo..hi) of y, written to o[lo..hi), whole vectors from the lowest power up. Each
// position's carry out is taken to be whether its own two values reach 1000, which is
// the true carry unless a sum of 999 meets a carry; that case, and a unit that comes to
// 0 (left to Add), show as a unit outside 1..999 and make it return false. `carry` is the carry
// into unit hi - 1; on true, `hi` is at the units not done and `carry` the carry into
// the highest of them. With `kMin`, the processor's unsigned lane minimum takes off the
// 1000 and finds the units of 0 (one instruction each); without, comparisons do.
template <class V, class S, bool kMin>
[[gnu::always_inline]] inline bool DenseRun(const BaseNum* x, const BaseNum* py, BaseNum* o, std::size_t lo,
                                            std::size_t& hi, std::uint64_t& carry) {
    constexpr std::size_t kLanes = sizeof(V) / sizeof(std::uint32_t);
    constexpr std::size_t kUnits = kLanes / 2;
    V valueMask, thousand, typeOnes, bias;
    S reach, outside;
    for (std::size_t l = 0; l < kLanes; ++l) {
        const bool value = l % 2 == 0;
        valueMask[l] = value ? 0xFFFFFFFFu : 0u;
        typeOnes[l] = value ? 0u : 0xFFFFFFFFu;
        thousand[l] = value ? 1000u : 0u;
        reach[l] = value ? 999 : 0x7FFFFFFF;  // a value above carries; a type never does
        // value - 1 + 2^31 as a signed lane is above INT_MIN + 998 exactly when the value is 0 or 1000.
        bias[l] = value ? 0x7FFFFFFFu : 0u;
        outside[l] = value ? std::numeric_limits<std::int32_t>::min() + 998 : 0x7FFFFFFF;
    }
    V after{};  // what leaves the unit below the first vector, in its first lane
    after[0] = 0u - static_cast<std::uint32_t>(carry);
    V least = ~V{};  // with kMin, lane by lane the smallest unit written
    V bad{};         // without, all ones in a lane once a value in it is 0 or 1000
    std::size_t k = hi;
    for (; k >= lo + kUnits; k -= kUnits) {
        V xv, yv;
        std::memcpy(&xv, x + k - kUnits, sizeof xv);
        std::memcpy(&yv, py + k - kUnits, sizeof yv);
        const V sum = xv + (yv & valueMask);
        const V out = reinterpret_cast<V>(reinterpret_cast<S>(sum) > reach);  // all ones where a carry leaves
        // Lane by lane what leaves the unit after (one power lower) comes into this one.
        V in;
        if constexpr (kUnits == 2) {
            in = __builtin_shufflevector(out, after, 2, 3, 4, 5);
        } else {
            in = __builtin_shufflevector(out, after, 2, 3, 4, 5, 6, 7, 8, 9);
        }
        const V value = sum - in;  // in is all ones (-1) where a carry comes in
        V unit;
        if constexpr (kMin) {
            // Below 1000, taking 1000 off wraps round to above it.
            const V less = value - thousand;
            unit = value < less ? value : less;
            least = least < unit ? least : unit;
        } else {
            unit = value - (out & thousand);  // 1000 where a sum of 999 met a carry
            bad |= reinterpret_cast<V>(reinterpret_cast<S>(unit + bias) > outside);
        }
        std::memcpy(static_cast<void*>(o + k - kUnits), &unit, sizeof unit);
        after = out;
    }
    // Whether a value lane came to 0, folded in registers.
    V zero = bad;
    if constexpr (kMin) zero = reinterpret_cast<V>((least | typeOnes) == V{});
    Lanes4 folded;
    if constexpr (kUnits == 2) {
        folded = zero;
    } else {
        folded = __builtin_shufflevector(zero, zero, 0, 1, 2, 3) | __builtin_shufflevector(zero, zero, 4, 5, 6, 7);
    }
    folded |= __builtin_shufflevector(folded, folded, 2, 3, 0, 1);
    if ((folded[0] | folded[1]) != 0) return false;
    hi = k;
    carry = after[0] & 1u;
    return true;
}

// The sum of two runs that hold every power from the same lowest one up, below the
// highest power: units meet position by position, so the sum is one carry chain. Each
// unit's place in the result is known beforehand (one more at the top if the sum carries
// out of it). Where both runs have units the chain is taken a vector at a time (see
// DenseRun); the rest one unit at a time, with each sum biased by 2^32 - 1000 so the
// carry out is bit 32. False, with the result unfinished, if a unit came to 0 or a carry
// ran through a sum of 999 inside a vector: those are left to Add.
template <class V, class S, bool kMin>
[[gnu::always_inline]] inline bool AddDenseWith(Units x, Units y, BaseNumList& result) {
    if (x.n < y.n) std::swap(x, y);
    const std::size_t left = x.n - y.n;  // units of x above the top of y
    // Whether the sum carries out of the top: decided by the highest position whose
    // sum is not 999 (a run of 999 passes on what comes from below; nothing comes in).
    std::size_t top = 0;
    for (std::size_t i = 0; i < x.n; ++i) {
        const int sum = x[i].value + (i >= left ? y[i - left].value : 0);
        if (sum != 999) {
            top = sum >= 1000 ? 1 : 0;
            break;
        }
    }
    BaseNum* const out = BaseNumListWriter::Start(result, x.n + top);
    BaseNum* const o = out + top;          // o[i] is the unit at x[i]'s power
    const BaseNum* const py = y.p - left;  // py[i] meets x[i]
    std::uint64_t carry = 0;
    std::size_t i = x.n;
    bool run = DenseRun<V, S, kMin>(x.p, py, o, left, i, carry);
    if constexpr (sizeof(V) > sizeof(Lanes4))
        run = run && DenseRun<Lanes4, Signed4, kMin>(x.p, py, o, left, i, carry);
    if (!run) [[unlikely]]
        return false;
    std::uint32_t zeros = 0;  // bit 31 set once a unit comes to 0
    for (; i > left; --i) {
        std::uint64_t word;  // value in the low half, type in the high
        std::memcpy(&word, x.p + i - 1, sizeof word);
        const std::uint64_t biased = (word & 0xFFFFFFFFu) + static_cast<std::uint32_t>(py[i - 1].value) + carry +
                                     (std::uint64_t{1} << 32) - 1000;
        carry = biased >> 32;
        const auto value = static_cast<std::uint32_t>(biased) + (1000u & static_cast<std::uint32_t>(carry - 1));
        const std::uint64_t unit = (word & ~std::uint64_t{0xFFFFFFFFu}) | value;
        std::memcpy(static_cast<void*>(o + i - 1), &unit, sizeof unit);
        zeros |= value - 1;
    }
    for (; carry != 0 && i > 0; --i) {
        const auto value = static_cast<std::uint32_t>(x[i - 1].value) + 1;
        carry = value == 1000 ? 1 : 0;
        o[i - 1] = BaseNum(static_cast<int>(value - 1000 * static_cast<std::uint32_t>(carry)), x[i - 1].type);
        zeros |= carry != 0 ? 0x80000000u : 0u;
    }
    // What is left of the longer run is unchanged.
    CopyUnits(o, x.p, i);
    if (top != 0) out[0] = BaseNum(1, x[0].type + 1);
    if ((zeros & 0x80000000u) != 0) [[unlikely]]
        return false;
    BaseNumListWriter::Finish(result, x.n + top, Form::Normal);
    return true;
}

bool AddDense(Units x, Units y, BaseNumList& result) { return AddDenseWith<Lanes4, Signed4, false>(x, y, result); }

#if defined(__x86_64__) || defined(__i386__)
// Four units a vector where the processor has 32-byte integer vectors.
[[gnu::target("avx2")]] bool AddDenseAvx2(Units x, Units y, BaseNumList& result) {
    return AddDenseWith<Lanes8, Signed8, true>(x, y, result);
}
const bool kHasAvx2 = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
}();
// Below this many units in common the wider vectors gain nothing.
constexpr std::size_t kAvx2From = 8;
#endif

inline bool AddsDensely(Units x, Units y) {
    if constexpr (std::endian::native != std::endian::little) return false;  // AddDense reads units as words
    return Dense(x) && Dense(y) && x[x.n - 1].type == y[y.n - 1].type &&
           std::max(x[0].type, y[0].type) < IdleNum::MaxType;
}

// The dense sum with the widest vectors the processor has.
inline bool AddDenseFast(Units x, Units y, BaseNumList& result) {
#if defined(__x86_64__) || defined(__i386__)
    if (kHasAvx2 && std::min(x.n, y.n) >= kAvx2From) return AddDenseAvx2(x, y, result);
#endif
    return AddDense(x, y, result);
}

// Sum of two runs in normal form. Values stay below 2000, so a carry is at most 1 and
// lands on the next power: on its unit if there is one, else as a unit of its own.
void Add(Units x, Units y, BaseNumList& result) {
    LowFirst out(result, std::max(x.n, y.n) + 1);  // more only where carries meet gaps
    int carry = 0;
    int due = 0;  // the power a carry belongs to
    auto step = [&](int type, int sum) __attribute__((always_inline)) {
        if (carry != 0 && due != type) [[unlikely]] {
            out.Put(1, due);
            carry = 0;
        }
        sum += carry;
        if (sum >= 1000 && type >= IdleNum::MaxType) [[unlikely]] {
            LogOverflow();
            out.Put(999, type);
            carry = 0;
            return;
        }
        carry = sum >= 1000 ? 1 : 0;
        sum -= 1000 * carry;
        out.PutIf(sum, type, sum != 0 || (type == 0 && carry == 0));  // a fed (0, 0) stays, a carried one goes
        due = type + 1;
    };
    const BaseNum* i = x.p + x.n;  // one past the lowest unit not yet taken
    const BaseNum* j = y.p + y.n;
    while (i != x.p && j != y.p) {
        const BaseNum u = i[-1];
        const BaseNum v = j[-1];
        if (u.type == v.type) {
            step(u.type, u.value + v.value);
            --i;
            --j;
        } else if (u.type < v.type) {
            step(u.type, u.value);
            --i;
        } else {
            step(v.type, v.value);
            --j;
        }
    }
    // One run is left: carried while a carry runs into it, then taken as it is.
    const BaseNum* first = i != x.p ? x.p : y.p;
    const BaseNum* rest = i != x.p ? i : j;
    while (carry != 0 && rest != first) {
        --rest;
        step(rest->type, rest->value);
    }
    out.PutReversed(first, rest);
    if (carry != 0) out.Put(1, due);
    out.Finish();
}

// x - y for runs in normal form with x >= y, y not empty: one pass from the lowest
// power up with borrow. Powers that x lacks while a borrow runs become 999; units that
// come to 0 are left out, so an exact difference of zero is the empty list.
void Subtract(Units x, Units y, BaseNumList& result) {
    LowFirst out(result, x.n);  // more only where borrows fill gaps
    std::size_t i = x.n, j = y.n;
    int borrow = 0;
    int last = -1;  // the power done last
    while (j > 0 || borrow != 0) {
        const int tx = i > 0 ? x[i - 1].type : std::numeric_limits<int>::max();
        const int ty = j > 0 ? y[j - 1].type : std::numeric_limits<int>::max();
        const int type = std::min(tx, ty);
        if (type == std::numeric_limits<int>::max()) break;  // only if x < y, which callers rule out
        if (borrow != 0)
            for (int t = last + 1; t < type; ++t) out.Put(999, t);
        int d = -borrow;
        if (tx == type) d += x[--i].value;
        if (ty == type) d -= y[--j].value;
        borrow = d < 0 ? 1 : 0;
        d += 1000 * borrow;
        if (d != 0) out.Put(d, type);
        last = type;
    }
    // The rest of x, above everything taken, is unchanged (and has no 0 units).
    for (; i > 0; --i) out.Put(x[i - 1].value, x[i - 1].type);
    out.Finish();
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

// Below this factor a unit's product stays under 2^31 (999 x 2^21 < 2.1e9), so its parts
// convert as 32-bit integers and a power's sum with what comes in stays below 2^32.
constexpr float kSmallFactorLimit = 0x1p21f;
// Below this factor a unit's whole part and the spill from above stay below 10^6
// (999 x 999 + 1000), and so every carry below 1000.
constexpr float kTinyFactorLimit = 999.0f;

// A unit times a small factor, as Multiply computes it, in 32-bit integers.
inline std::uint32_t CeilTo32(float x) {
    const auto t = static_cast<std::int32_t>(x);
    return static_cast<std::uint32_t>(t) + (static_cast<float>(t) < x ? 1u : 0u);
}

using Floats4 = float __attribute__((vector_size(16)));
using Ints4 = std::int32_t __attribute__((vector_size(16)));

// The parts of units above power 0 times a small factor, as Multiply computes them: the
// whole part of each product and its fraction in thousandths, rounded up. Four units at
// a time (the last four may overlap the four before), in the same single-precision steps.
void SmallProductParts(const BaseNum* u, std::size_t count, float f, std::uint32_t* wholes, std::uint32_t* spills) {
    if (count < 4) {
        for (std::size_t k = 0; k < count; ++k) {
            const float product = static_cast<float>(u[k].value) * f;
            const auto t = static_cast<std::int32_t>(product);
            wholes[k] = static_cast<std::uint32_t>(t);
            spills[k] = CeilTo32((product - static_cast<float>(t)) * 1000.0f);
        }
        return;
    }
    const Floats4 factor = {f, f, f, f};
    const Floats4 thousand = {1000.0f, 1000.0f, 1000.0f, 1000.0f};
    for (std::size_t k = 0;; k += 4) {
        if (k + 4 > count) k = count - 4;
        Ints4 first, second;
        std::memcpy(&first, u + k, sizeof first);
        std::memcpy(&second, u + k + 2, sizeof second);
        const Ints4 values = __builtin_shufflevector(first, second, 0, 2, 4, 6);
        const Floats4 product = __builtin_convertvector(values, Floats4) * factor;
        const Ints4 whole = __builtin_convertvector(product, Ints4);  // truncated, as a cast is
        const Floats4 fraction = (product - __builtin_convertvector(whole, Floats4)) * thousand;
        Ints4 spill = __builtin_convertvector(fraction, Ints4);
        spill -= __builtin_convertvector(spill, Floats4) < fraction;  // all ones (-1) where it rounds up
        std::memcpy(wholes + k, &whole, sizeof whole);
        std::memcpy(spills + k, &spill, sizeof spill);
        if (k + 4 >= count) break;
    }
}

// The product of a run in normal form that holds every power from its lowest to its
// highest, the highest at least 4 powers below MaxType, and a factor 0 <= f < 2^21: the
// same units, in the same order, as fed to a Carrier, but with the products' parts taken
// several units at a time beforehand, each unit's whole part and the spill of the unit
// above meeting at fixed places, the carry kept in a register and the result's size
// bounded beforehand (the run, a spill below it, three carried powers).
void MultiplyDense(Units x, float f, BaseNumList& result) {
    const std::size_t n = x.n;
    BaseNum* const p = BaseNumListWriter::Start(result, n + 4);
    std::size_t w = 0;
    std::uint32_t carry = 0;
    // value (with what is carried in) at a power above 0, lowest power first; a unit of 0 goes.
    auto put = [&](std::uint32_t value, int type) __attribute__((always_inline)) {
        const std::uint32_t above = value / 1000;
        const std::uint32_t rest = value - above * 1000;
        const std::uint64_t unit = (std::uint64_t{static_cast<std::uint32_t>(type)} << 32) | rest;
        std::memcpy(static_cast<void*>(p + w), &unit, sizeof unit);
        w += rest != 0 ? 1 : 0;
        carry = above;
    };
    // The same for a part below 10^6 while the carry is below 1000 (as it then stays): the
    // part's own thousands are split off beforehand, so what is carried on depends on the
    // carry only through one comparison.
    auto putSmall = [&](std::uint32_t part, int type) __attribute__((always_inline)) {
        const std::uint32_t thousands = part / 1000;
        const std::uint32_t sum = part - thousands * 1000 + carry;
        const std::uint32_t over = sum >= 1000 ? 1u : 0u;
        const std::uint32_t rest = sum - 1000 * over;
        const std::uint64_t unit = (std::uint64_t{static_cast<std::uint32_t>(type)} << 32) | rest;
        std::memcpy(static_cast<void*>(p + w), &unit, sizeof unit);
        w += rest != 0 ? 1 : 0;
        carry = thousands + over;
    };
    // The same at any power: a unit of 0 is kept only at power 0 with nothing carried out,
    // as the Carrier keeps a fed (0, 0).
    auto putAny = [&](std::uint32_t value, int type) {
        const std::uint32_t above = value / 1000;
        const std::uint32_t rest = value - above * 1000;
        p[w] = BaseNum(static_cast<int>(rest), type);
        w += (rest != 0 || (type == 0 && above == 0)) ? 1 : 0;
        carry = above;
    };
    // A unit above power 0: the whole part of its product, and the fraction in thousandths
    // for the power below, rounded up.
    auto parts = [f](const BaseNum& u, std::uint32_t& whole, std::uint32_t& spill) {
        const float product = static_cast<float>(u.value) * f;
        const auto t = static_cast<std::int32_t>(product);
        whole = static_cast<std::uint32_t>(t);
        spill = CeilTo32((product - static_cast<float>(t)) * 1000.0f);
    };
    std::uint32_t whole = 0;  // of the unit the next put is for
    const int lowType = x[n - 1].type;
    if (n == 1) {
        // At power 0 the product is rounded up, above it the fraction spills one power down.
        if (lowType == 0) {
            whole = CeilTo32(static_cast<float>(x[0].value) * f);
        } else {
            std::uint32_t spill;
            parts(x[0], whole, spill);
            if (spill > 0) putAny(spill, lowType - 1);
        }
        putAny(whole + carry, lowType);
    } else {
        // Parts are taken for a stretch of units [b, e) at a time, the lowest unit with the
        // first, then each unit's whole part meets what the unit above spills.
        constexpr std::size_t kStretch = 32;
        alignas(16) std::uint32_t wholes[kStretch];
        alignas(16) std::uint32_t spills[kStretch];
        for (std::size_t e = n; e > 0;) {
            const std::size_t b = e > kStretch ? e - kStretch : 0;
            SmallProductParts(x.p + b, e - b, f, wholes, spills);
            std::size_t i = e - 1;  // the unit the next put is for
            if (e == n) {
                // The lowest unit: at power 0 its product is rounded up (the fraction is above
                // 0 exactly when its thousandths are), above it the fraction spills one power
                // down. Then what the unit above spills onto it.
                const std::uint32_t lowSpill = spills[i - b];
                if (lowType == 0) {
                    whole = wholes[i - b] + (lowSpill > 0 ? 1u : 0u);
                } else {
                    whole = wholes[i - b];
                    if (lowSpill > 0) putAny(lowSpill, lowType - 1);
                }
                putAny(whole + spills[i - 1 - b] + carry, lowType);
                whole = wholes[i - 1 - b];
                --i;
            } else {
                ++i;  // the unit above the stretch before, still waiting for its spill
            }
            if (f < kTinyFactorLimit) {
                for (; i > b; --i) {
                    putSmall(whole + spills[i - 1 - b], x[i].type);
                    whole = wholes[i - 1 - b];
                }
            } else {
                for (; i > b; --i) {
                    put(whole + spills[i - 1 - b] + carry, x[i].type);
                    whole = wholes[i - 1 - b];
                }
            }
            e = b;
        }
        put(whole + carry, x[0].type);
    }
    // What is still carried, at the powers above (put takes it on).
    int above = x[0].type + 1;
    while (carry != 0) put(carry, above++);
    std::reverse(p, p + w);
    BaseNumListWriter::Finish(result, w, Form::Normal);
}

float SanitisedFactor(float f) {
    if (std::isfinite(f) && f >= 0.0f) return f;
    Debug::LogFormat(TesselEngine::LogKind::Error, "IdleNum: factor {0} is not a non-negative number; using 0", f);
    return 0.0f;
}

// Tenths of a unit that a next-lower unit of value v shows as: v / 1000 in single
// precision, widened to double, rounded to one decimal with ties to even; 10 when it
// rounds up to a whole unit. Round-to-nearest-even done by hand, so it holds in
// constant evaluation as nearbyint does at run time.
constexpr int TenthsOf(int v) {
    const double x = static_cast<double>(static_cast<float>(v) / 1000.0f) * 10.0;
    const auto whole = static_cast<int>(x);
    const double rest = x - whole;
    if (rest > 0.5 || (rest == 0.5 && whole % 2 != 0)) return whole + 1;
    return whole;
}

constexpr std::array<std::uint8_t, 1000> MakeTenths() {
    std::array<std::uint8_t, 1000> t{};
    for (int v = 0; v < 1000; ++v) t[static_cast<std::size_t>(v)] = static_cast<std::uint8_t>(TenthsOf(v));
    return t;
}

constexpr std::array<std::uint8_t, 1000> kTenths = MakeTenths();

// Whether a run in normal form is below 100 000 (OneHT): only its first unit decides.
inline bool BelowOneHT(Units u) {
    if (u.n > 0 && u[u.n - 1].value == 0) --u.n;
    return u.n == 0 || u[0].type < 1 || (u[0].type == 1 && u[0].value < 100);
}

// The exact value of a run below 100 000 (powers 0 and 1 only).
inline int SmallValue(Units u) {
    int sum = 0;
    for (std::size_t k = 0; k < u.n; ++k) sum += u[k].value * (u[k].type == 1 ? 1000 : 1);
    return sum;
}

// A display text of at most 8 characters built in one word, first character in the low
// byte, so it is written out with a single store (no byte-wise copying).
struct TextWord {
    std::uint64_t chars = 0;
    unsigned len = 0;
    void Add(std::uint64_t bytes, unsigned n) {
        chars |= bytes << (8 * len);
        len += n;
    }
};

// The digits of 0..1000 as a character word, the first digit in the low byte.
constexpr std::array<std::uint32_t, 1001> MakeFigures() {
    std::array<std::uint32_t, 1001> t{};
    for (int v = 0; v <= 1000; ++v) {
        std::uint32_t word = 0;
        int x = v;
        do {
            word = (word << 8) | static_cast<std::uint32_t>('0' + x % 10);
            x /= 10;
        } while (x != 0);
        t[static_cast<std::size_t>(v)] = word;
    }
    return t;
}

constexpr std::array<std::uint32_t, 1001> kFigures = MakeFigures();

inline unsigned FigureLength(int v) { return 1u + (v >= 10) + (v >= 100) + (v >= 1000); }

// The digits of a value below 100 000.
inline TextWord SmallText(int v) {
    TextWord t;
    do {
        t.chars = (t.chars << 8) | static_cast<std::uint64_t>('0' + v % 10);
        ++t.len;
        v /= 10;
    } while (v != 0);
    return t;
}

// Room for a display text: at most 7 characters ("99999", "999.9dz", "1000K").
constexpr std::size_t kTextRoom = 8;

// The text as a string: the whole room is copied (a copy of a known size, done in
// place) and the string cut to its length.
[[gnu::always_inline]] inline std::string Finished(const TextWord& t) {
    char text[kTextRoom];
    std::memcpy(text, &t.chars, kTextRoom);
    std::string s(text, kTextRoom);
    s.resize(t.len);
    return s;
}

// The display text of a run in normal form (see IdleNum::ToString).
[[gnu::always_inline]] inline std::string Text(Units u) {
    if (BelowOneHT(u)) return Finished(SmallText(SmallValue(u)));
    const int type = u[0].type;
    int whole = u[0].value;
    int tenths = 0;
    if (u.n >= 2 && u[1].type == type - 1) {
        tenths = kTenths[static_cast<std::size_t>(u[1].value)];
        if (tenths == 10) {
            ++whole;
            tenths = 0;
        }
    }
    TextWord t;
    t.Add(kFigures[static_cast<std::size_t>(whole)], FigureLength(whole));
    if (tenths != 0) t.Add(std::uint64_t{'.'} | (static_cast<std::uint64_t>('0' + tenths) << 8), 2);
    if (type < IdleNumTools::UnitCount) {
        const std::uint32_t name = IdleNumTools::PackedUnitNames[static_cast<std::size_t>(type)];
        t.Add(name & 0xFFFFu, name >> 24);
    }
    return Finished(t);
}

} // namespace

IdleNum::IdleNum(int value, int type) {
    if (value < 0 || type < 0 || type > MaxType) {
        Debug::LogFormat(TesselEngine::LogKind::Error, "IdleNum: unit ({0},{1}) is out of range; using 0", value, type);
        return;
    }
    if (value < 1000) {
        NumList.push_back(BaseNum(value, type));
        return;
    }
    Carrier carrier(NumList, 4);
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
    Carried(acc, NumList);
}

IdleNum IdleNum::LongToIdleNum(std::int64_t value, int count) {
    IdleNum result;
    if (count < 0 || count > MaxType) {
        Debug::LogFormat(TesselEngine::LogKind::Error, "IdleNum: power {0} is out of range; using 0", count);
        return result;
    }
    // Digits collected lowest first, then turned round.
    BaseNum digits[8];
    int n = 0;
    for (int type = count; value > 0; value /= 1000, ++type) {
        const int digit = static_cast<int>(value % 1000);
        if (digit == 0) continue;
        if (type > MaxType) {
            LogOverflow();
            if (n > 0 && digits[n - 1].type == MaxType) --n;
            digits[n++] = BaseNum(999, MaxType);
            break;
        }
        digits[n++] = BaseNum(digit, type);
    }
    BaseNum* p = BaseNumListWriter::Start(result.NumList, static_cast<std::size_t>(n));
    std::reverse_copy(digits, digits + n, p);
    BaseNumListWriter::Finish(result.NumList, static_cast<std::size_t>(n), Form::Normal);
    return result;
}

bool IdleNum::IsNormal(const std::vector<BaseNum>& units) { return BaseNumList::Check(units.data(), units.size()); }

int IdleNum::CompareChecked(const IdleNum& a, const IdleNum& b) {
    BaseNumList sa, sb;
    return CompareUnits(Operand(a, sa), Operand(b, sb));
}

IdleNum operator+(const IdleNum& a, const IdleNum& b) {
    IdleNum r;
    if (a.NumList.KnownForm() == Form::Normal && b.NumList.KnownForm() == Form::Normal) [[likely]] {
        const Units x{a.NumList.data(), a.NumList.size()};
        const Units y{b.NumList.data(), b.NumList.size()};
        if (!AddsDensely(x, y) || !AddDenseFast(x, y, r.NumList)) Add(x, y, r.NumList);
        return r;
    }
    BaseNumList sa, sb;
    Add(Operand(a, sa), Operand(b, sb), r.NumList);
    return r;
}

IdleNum operator+(const IdleNum& a, std::int64_t b) { return a + IdleNum::LongToIdleNum(b, 0); }

IdleNum operator-(const IdleNum& a, const IdleNum& b) {
    BaseNumList sa, sb;
    const Units x = Operand(a, sa);
    const Units y = Operand(b, sb);
    IdleNum r;
    if (CompareUnits(x, y) < 0) {
        Debug::LogError("IdleNum: subtracting a larger number; the result is 0");
        return r;
    }
    if (y.n == 0) {
        // Nothing taken: the left operand as it is.
        BaseNum* p = BaseNumListWriter::Start(r.NumList, x.n);
        std::copy(x.p, x.p + x.n, p);
        BaseNumListWriter::Finish(r.NumList, x.n, Form::Normal);
        return r;
    }
    Subtract(x, y, r.NumList);
    return r;
}

IdleNum operator-(const IdleNum& a, const BaseNum& b) {
    if (b.value < 0 || b.type < 0 || b.type > IdleNum::MaxType) {
        Debug::LogFormat(TesselEngine::LogKind::Error, "IdleNum: cannot subtract unit ({0},{1}); nothing subtracted",
                         b.value, b.type);
        return a;
    }
    if (b.value >= 1000) return a - IdleNum(b.value, b.type);
    BaseNumList sa;
    const Units x = Operand(a, sa);
    IdleNum r;
    if (b.value == 0) {
        // Nothing taken, but units of 0 go, as after any subtraction.
        const std::size_t n = x.n > 0 && x[x.n - 1].value == 0 ? x.n - 1 : x.n;
        BaseNum* p = BaseNumListWriter::Start(r.NumList, n);
        std::copy(x.p, x.p + n, p);
        BaseNumListWriter::Finish(r.NumList, n, Form::Normal);
        return r;
    }
    if (IdleNum::CompareNormal(x.p, x.n, &b, 1) < 0) {
        Debug::LogError("IdleNum: subtracting a larger number; the result is 0");
        return r;
    }
    Subtract(x, Units{&b, 1}, r.NumList);
    return r;
}

IdleNum operator*(const IdleNum& a, int n) {
    if (n < 0) {
        Debug::LogFormat(TesselEngine::LogKind::Error, "IdleNum: factor {0} is negative; using 0", n);
        n = 0;
    }
    BaseNumList sa;
    const Units x = Operand(a, sa);
    IdleNum r;
    Carrier carrier(r.NumList, x.n + 4);
    for (std::size_t i = x.n; i > 0; --i) carrier.Feed(x[i - 1].type, std::int64_t{x[i - 1].value} * n);
    carrier.Finish();
    return r;
}

IdleNum operator*(const IdleNum& a, float f) {
    f = SanitisedFactor(f);
    BaseNumList sa;
    const Units x = Operand(a, sa);
    IdleNum r;
    if (f < kSmallFactorLimit && Dense(x) && x[0].type <= IdleNum::MaxType - 4) {
        MultiplyDense(x, f, r.NumList);
        return r;
    }
    if (f <= kFastFactorLimit) {
        Carrier carrier(r.NumList, x.n + 4);
        // From the lowest unit up. A unit's spill lands on the unit below when that is
        // one power lower, else it is a unit of its own just below.
        const auto n = static_cast<std::ptrdiff_t>(x.n);
        if (n > 0) {
            UnitProduct here = Multiply(x.p[n - 1], f);
            for (std::ptrdiff_t i = n - 1; i >= 0; --i) {
                const int t = x.p[i].type;
                const UnitProduct above = i > 0 ? Multiply(x.p[i - 1], f) : UnitProduct{};
                if (here.spill > 0 && (i == n - 1 || x.p[i + 1].type < t - 1)) carrier.Feed(t - 1, here.spill);
                const bool aboveSpillsHere = i > 0 && x.p[i - 1].type == t + 1;
                carrier.Feed(t, here.whole + (aboveSpillsHere ? above.spill : 0));
                here = above;
            }
        }
        carrier.Finish();
        return r;
    }
    // Products may pass 2^62 or overflow single precision: sum them unit by unit.
    std::vector<Wide> acc;
    acc.reserve(x.n + 16);
    for (std::size_t i = 0; i < x.n; ++i) {
        const BaseNum& u = x[i];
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
    Carried(acc, r.NumList);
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
    BaseNumList scratch;
    const Units u = Operand(*this, scratch);
    if (BelowOneHT(u)) {
        value = static_cast<float>(SmallValue(u));
        type = 0;
        return;
    }
    type = u[0].type;
    value = static_cast<float>(u[0].value);
    if (u.n < 2 || u[1].type != u[0].type - 1) return;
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
    BaseNumList scratch;
    const Units u = Operand(*this, scratch);
    return BelowOneHT(u) ? 0 : u[0].type;
}

std::string IdleNum::ToString() const {
    // The figure of Value() as the general single-precision format prints it (at most
    // seven significant digits, no trailing zeros): below 100 000 a whole number, else at
    // most 1000 with one decimal, which single precision holds to far better than seven
    // digits, so the digits are written directly.
    if (NumList.KnownForm() == Form::Normal) [[likely]]
        return Text(Units{NumList.data(), NumList.size()});
    BaseNumList scratch;
    return Text(Operand(*this, scratch));
}

std::ostream& operator<<(std::ostream& os, const IdleNum& num) {
    os << '[';
    for (std::size_t i = 0; i < num.NumList.size(); ++i) os << (i ? " " : "") << num.NumList[i];
    return os << "] " << num.ToString();
}

} // namespace NQ::Core::Num
