// Every operation of IdleNum on a broad, seeded table of operands, each case's results
// (units, texts, figures, errors logged, JSON and save forms) folded into one digest.
// The digests in IdleNumPinned.inc were taken from a build known to be right: a change
// to any result of any case shows as that case failing, with everything it computed.
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "IdleNumTestSupport.h"
#include "core/num/IdleNumSave.h"
#include "core/save/SaveCodec.h"

using namespace idlenum_test;

namespace {

// splitmix64: fixed across platforms, unlike the standard distributions.
class Seeded {
public:
    explicit Seeded(std::uint64_t seed) : s_(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
    int Digit() { return 1 + Below(999); }

private:
    std::uint64_t s_;
};

constexpr int kCases = 1200;

// Units highest first, in normal form unless the kind says otherwise.
Units Operand(Seeded& r, int kind) {
    Units u;
    const int size = r.Below(100) < 70 ? r.Below(12) : r.Below(56);  // mostly small, some past 40 units
    switch (kind) {
        case 0: {  // consecutive powers
            for (int i = size - 1; i >= 0; --i) u.emplace_back(r.Digit(), i);
            if (!u.empty() && r.Below(4) == 0) u.back().value = 0;  // trailing (0,0)
            break;
        }
        case 1: {  // powers with gaps
            int type = size * 3 + r.Below(6);
            for (int i = 0; i < size && type >= 0; ++i) {
                u.emplace_back(r.Digit(), type);
                type -= 1 + r.Below(4);
            }
            break;
        }
        case 2: {  // carry and borrow chains: runs of 999, or 1 over nothing
            const int top = size + r.Below(3);
            if (r.Below(2) == 0) {
                for (int t = top; t >= 0; --t) u.emplace_back(999, t);
            } else {
                u.emplace_back(1, top);
                if (r.Below(2) == 0) u.emplace_back(1 + r.Below(2), 0);
            }
            break;
        }
        case 3: {  // near the last suffix and near the highest power
            const int top = r.Below(2) == 0 ? 104 + r.Below(8) : NQ::Core::Num::IdleNum::MaxType - r.Below(4);
            for (int t = top; t >= 0 && top - t < 1 + size % 6; --t) u.emplace_back(r.Below(3) == 0 ? 999 : r.Digit(), t);
            break;
        }
        case 4: {  // out of normal form, as hand-built lists and damaged files hold
            for (int i = 0; i < size % 9 + 1; ++i) {
                int value = r.Below(3000);
                int type = r.Below(12);
                if (r.Below(15) == 0) value = -value;
                if (r.Below(20) == 0) type = r.Below(2) == 0 ? -1 : NQ::Core::Num::IdleNum::MaxType + 1;
                u.emplace_back(value, type);
            }
            break;
        }
        default: {  // the forms of zero and single units
            const int pick = r.Below(5);
            if (pick == 1) u.emplace_back(0, 0);
            if (pick == 2) u.emplace_back(0, r.Below(5));
            if (pick == 3) u.emplace_back(r.Digit(), r.Below(6));
            if (pick == 4) u.emplace_back(r.Below(1000), 0);
            break;
        }
    }
    return u;
}

IdleNum FromUnits(const Units& units) {
    IdleNum n;
    n.NumList = units;
    return n;
}

std::string Text(const IdleNum& n) {
    std::string s = "[";
    for (const BaseNum& u : n.NumList) s += fmt::format("{},{} ", u.value, u.type);
    return s + "]";
}

std::uint64_t Digest(const std::string& s) {
    std::uint64_t h = 0xCBF29CE484222325ull;
    for (unsigned char c : s) h = (h ^ c) * 0x100000001B3ull;
    return h;
}

const int kFactors[] = {0, 1, 2, 3, 7, 999, 1000, 123456, std::numeric_limits<int>::max(), -1};
const float kFloatFactors[] = {0.0f,   0.5f,  1.5f,   0.3333f, 1e-3f, 2.5e-7f,
                               1e16f,  1e20f, 3e38f,  std::nanf(""), std::numeric_limits<float>::infinity(),
                               -1.0f,  1.0f,  7.25f,  0.999f};

class IdleNumPinned : public IdleNumLogTest {
protected:
    // Everything case i computes, as text.
    std::string Run(int i) {
        Seeded r(0x1D1E0000ull + static_cast<std::uint64_t>(i));
        const IdleNum a = FromUnits(Operand(r, r.Below(6)));
        const IdleNum b = FromUnits(Operand(r, r.Below(6)));
        const int n = kFactors[r.Below(static_cast<int>(std::size(kFactors)))];
        const float f = kFloatFactors[r.Below(static_cast<int>(std::size(kFloatFactors)))];
        const BaseNum unit(r.Below(8) == 0 ? 1000 + r.Below(2000) : r.Below(1000), r.Below(8) == 0 ? -1 : r.Below(14));
        const std::int64_t wide = static_cast<std::int64_t>(r.Next() >> r.Below(64));
        TakeErrors();

        std::string s = Text(a) + " " + Text(b) + fmt::format(" n={} f={:a} unit={} wide={}\n", n, f, unit.value, wide);
        auto result = [&](const char* what, const IdleNum& x) {
            s += fmt::format("{} {} e{} normal{}\n", what, Text(x), TakeErrors(), IdleNum::IsNormal(x.NumList));
        };
        result("a+b", a + b);
        result("b+a", b + a);
        result("a-b", a - b);
        result("b-a", b - a);
        result("a-unit", a - unit);
        result("a*n", a * n);
        result("a*f", a * f);
        result("f*a", f * a);
        result("a/n", a / n);
        result("a+wide", a + wide);
        result("long", IdleNum::LongToIdleNum(wide, unit.type));
        result("float", IdleNum(f * 37.0f, unit.type));
        result("int", IdleNum(n));
        result("unit", IdleNum(unit.value, unit.type));
        s += fmt::format("cmp {} {}{}{}{}{} e{}\n", IdleNum::Compare(a, b), a == b, a < b, a > b, a <= b, a >= b,
                         TakeErrors());
        for (const IdleNum& x : {a, b, a + b, a * f}) {
            s += fmt::format("show {} {:a} {} e{}\n", x.ToString(), x.Value(), x.Type(), TakeErrors());
        }
        const nlohmann::json j = a;
        const IdleNum back = j.get<IdleNum>();
        s += fmt::format("json {} back{} e{}\n", j.dump(), back.NumList == a.NumList, TakeErrors());
        if (i % 4 == 0) {
            const NrbfWriteResult w = SaveCodec::Write(a);
            std::string bytes(w.bytes.begin(), w.bytes.end());
            const auto read = SaveCodec::Read<IdleNum>(w.bytes);
            s += fmt::format("save {} {:016x} back{} e{}\n", w.ok(), Digest(bytes),
                             read.ok() && read.document->NumList == a.NumList, TakeErrors());
        }
        return s;
    }
};

const std::uint64_t kPinned[kCases] = {
#include "IdleNumPinned.inc"
};

TEST_F(IdleNumPinned, EveryCaseGivesTheResultsItAlwaysGave) {
    for (int i = 0; i < kCases; ++i) {
        const std::string s = Run(i);
        EXPECT_EQ(Digest(s), kPinned[i]) << "case " << i << ":\n" << s;
    }
}

TEST_F(IdleNumPinned, TheTableReachesEveryForm) {
    int big = 0, raw = 0, empty = 0, trailingZero = 0, highest = 0;
    for (int i = 0; i < kCases; ++i) {
        Seeded r(0x1D1E0000ull + static_cast<std::uint64_t>(i));
        for (int k = 0; k < 2; ++k) {  // the two operands, drawn as Run draws them
            const Units u = Operand(r, r.Below(6));
            big += u.size() > 40;
            raw += !IdleNum::IsNormal(u);
            empty += u.empty();
            trailingZero += u.size() > 1 && u.back() == BaseNum(0, 0);
            highest += !u.empty() && u.front().type == IdleNum::MaxType;
        }
    }
    EXPECT_GT(big, 20);
    EXPECT_GT(raw, 100);
    EXPECT_GT(empty, 50);
    EXPECT_GT(trailingZero, 20);
    EXPECT_GT(highest, 10);
}

// Prints the digest table from the current build:
//   core_tests --gtest_also_run_disabled_tests --gtest_filter='*PrintDigests' | grep '^0x' > tests/core/IdleNumPinned.inc
TEST_F(IdleNumPinned, DISABLED_PrintDigests) {
    for (int i = 0; i < kCases; ++i) std::printf("0x%016llxull,\n", static_cast<unsigned long long>(Digest(Run(i))));
}

} // namespace
